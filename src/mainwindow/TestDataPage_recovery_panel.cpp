#include "analysis/AnalysisGlobals.h"
#include "analysis/EditedRecovery.h"
#include "analysis/Module1_Analysis.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// The switch's text colour tells the quantity being edited.
constexpr std::uint32_t kRecoveryPanelSpo2 = 192;
constexpr std::uint32_t kRecoveryPanelPulse = 128;
// The graph of the quantity being edited.
constexpr std::uint32_t kRecoveryPanelGraph = 0xC0E0FF;

// The panel shows SpO2 while its quantity caption reads "SpO", the pulse rate while it reads
// "PR".
bool recoveryPanelOnSpo2(const Form2& f) {
    return f.Label46[0].caption().startsWith(u'S');
}

// The result cells the panel loads from and copies back into: the recovery time, the reference
// and the value reached.
struct recoveryPanelCells {
    int time;
    int reference;
    int value;
};

recoveryPanelCells recoveryPanelCellsOf(bool spo2) {
    return spo2 ? recoveryPanelCells{19, 42, 43} : recoveryPanelCells{20, 44, 45};
}

}  // namespace

namespace mainwindow {

void TestDataPage::CSSpin1_SpinUp() {
    Ref_Spin_Step(1);
}

void TestDataPage::CSSpin1_SpinDown() {
    Ref_Spin_Step(-1);
}

// One step of the edited reference, held to the quantity's limits with a beep; the recovery
// against it goes into the result cells and the graph markers follow.
void TestDataPage::Ref_Spin_Step(int step) {
    const int next = g_Ref_Spin_Value + step;
    if (next > Ref_Spin_Max || next < Ref_Spin_Min) {
        g_Ref_Spin_Value = next > Ref_Spin_Max ? Ref_Spin_Max : Ref_Spin_Min;
        platform::Beep();
    } else {
        g_Ref_Spin_Value = next;
    }
    // The spin button writes its value as a number does, after a blank for the sign.
    f.Label40[5].setCaption(QStringLiteral(" %1").arg(g_Ref_Spin_Value));
    Ref_Edit_Recompute(g_Ref_Spin_Value);
    const recoveryPanelCells cells = recoveryPanelCellsOf(recoveryPanelOnSpo2(f));
    f.Label17[cells.time].setCaption(Combo19[0].text());
    f.Label17[cells.reference].setCaption(QString::number(g_Ref_Spin_Value));
    f.Label17[cells.value].setCaption(f.Label40[4].caption());
    Module1::Borg_Graph_Draw();
    Module1::Trend_Marker_Draw();
    f.Label40[10].setCaption(Combo19[0].text());
    if (Combo19[0].text() == QStringLiteral("*******")) {
        f.Label40[4].setCaption(QStringLiteral("****"));
    }
}

// The recovery of the quantity shown, against reference, with its edit flag raised for the
// computation only; a manual recovery time no longer stands.
void TestDataPage::Ref_Edit_Recompute(int reference) {
    const bool spo2 = recoveryPanelOnSpo2(f);
    int& edited = spo2 ? g_Spo2_Ref_Edited : g_Pulse_Ref_Edited;
    (spo2 ? g_Spo2_Recovery_Ref : g_Pulse_Recovery_Ref) = reference;
    (spo2 ? g_Spo2_Recovery_Time_Text : g_Pulse_Recovery_Time_Text).clear();
    edited = 1;
    Module1::Baseline_Select();
    edited = 0;
}

// The reference list (1) and the value list (2) recompute against their number; a caption
// without one ("****") leaves everything as it is.
void TestDataPage::Combo19_Click(int Index) {
    if (Index == 0) {
        Recovery_List_Choice();
        return;
    }
    if (Index != 1 && Index != 2) {
        return;
    }
    const std::optional<int> reference =
        analysis::captionNumber(f.Label40[Index == 1 ? 5 : 4].caption());
    if (!reference) {
        return;
    }
    Ref_Edit_Recompute(*reference);
}

// Switches the panel between SpO2 and the pulse rate, refills the recovery-time list and loads
// the panel from the result cells. The quantity lives in the switch's text colour; the spin
// button steps on from the loaded reference, and the time loaded is the one shown before the
// next step. Nothing to edit while nothing is loaded, while a point is being placed on the graph
// or while a past test is compared.
void TestDataPage::SSCommand3_Click(int /*Index*/) {
    if (g_Window_Samples == 0 || !f.graph().SSCommand4->enabled() || g_Past_Test_State == 1) {
        platform::Beep();
        return;
    }
    Combo19[0].clear();
    for (const QString& time :
         analysis::recoveryTimeList(analysis::recoveryPhaseSeconds(g_Post_Rest_Minutes))) {
        Combo19[0].addItem(time);
    }
    Combo19[1].clear();
    f.Label40[4].setCaption(QString());

    const bool spo2 = f.SSCommand3[0].foreColor() == kRecoveryPanelPulse;
    f.SSCommand3[0].setForeColor(spo2 ? kRecoveryPanelSpo2 : kRecoveryPanelPulse);
    f.Label46[10].setCaption(spo2 ? QStringLiteral("(%)") : QStringLiteral("(bpm)"));
    f.Label46[4].setCaption(spo2 ? QStringLiteral("回復値 (%)") : QStringLiteral("回復値 (bpm)"));
    f.graph().VSDraw1->setBackColor(spo2 ? kRecoveryPanelGraph : platform::colour::kWhite);
    f.graph().VSDraw2->setBackColor(spo2 ? platform::colour::kWhite : kRecoveryPanelGraph);
    f.Label46[0].setCaption(spo2 ? QStringLiteral("SpO") : QStringLiteral("PR"));
    f.Label46[3].setCaption(spo2 ? QStringLiteral("2") : QString());
    f.Label46[0].setForeColor(kRecoveryPanelSpo2);
    Ref_Spin_Max = spo2 ? 100 : 250;
    Ref_Spin_Min = 20;
    f.Frame23[8].setEnabled(true);
    const recoveryPanelCells cells = recoveryPanelCellsOf(spo2);
    Combo19[0].setText(f.Label17[cells.time].caption());
    f.Label40[5].setCaption(f.Label17[cells.reference].caption());
    f.Label40[4].setCaption(f.Label17[cells.value].caption());
    if (const std::optional<int> reference = analysis::captionNumber(f.Label40[5].caption())) {
        g_Ref_Spin_Value = *reference;
    }
    f.Label40[10].setCaption(Combo19[0].text());
    Recovery_Time_Kept = Combo19[0].text();
    if (Combo19[0].text() == QStringLiteral("*******")) {
        f.Label40[4].setCaption(QStringLiteral("****"));
    }
}

void TestDataPage::connectRecoveryPanel() {
    connect(CSSpin1, &platform::CSSpin::SpinUp, this, &TestDataPage::CSSpin1_SpinUp);
    connect(CSSpin1, &platform::CSSpin::SpinDown, this, &TestDataPage::CSSpin1_SpinDown);
    Combo19.connectEach(&platform::ComboBox::Click, [this](int i) { Combo19_Click(i); });
    f.SSCommand3.connectEach(&platform::SSCommand::Click, [this](int i) { SSCommand3_Click(i); });
    connectRecoveryEdit();
}

}  // namespace mainwindow
