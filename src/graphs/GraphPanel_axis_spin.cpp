#include "common/CompareGlobals.h"
#include "common/FieldNumbers.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/AxisSpin.h"
#include "graphs/ComparePanelView.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/LivePageView.h"
#include "graphs/Module1_TrendGraph.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

// Each spinner stands inside its graph's left edge, in the top or bottom corner beside the
// axis strip, so that neither the strip's numbers nor its captions are covered. The graphs lie
// in the graph panel under the page's other controls, so the spinners stay in sight.
constexpr int kAxisSpinLeft = 630;
constexpr int kAxisSpinWidth = 300;
constexpr int kAxisSpinHeight = 420;
constexpr int kAxisSpinTops[4] = {450, 2850, 3390, 5790};

}  // namespace

void graphs::GraphPanel::makeScalesAndListsControls() {
    CSSpin3 = platform::makeControls<platform::CSSpin>(f.SSTab1()->page(1), 0, 3);
}

// The spinners, and the sample and walk-start lists read back under the graph cursor.
void graphs::GraphPanel::wireScalesAndLists() {
    for (int i = 0; i <= 3; ++i) {
        CSSpin3[i].setGeometryTwips(kAxisSpinLeft, kAxisSpinTops[i], kAxisSpinWidth,
                                    kAxisSpinHeight);
        connect(&CSSpin3[i], &platform::CSSpin::SpinUp, this, [this, i] { CSSpin3_SpinUp(i); });
        connect(&CSSpin3[i], &platform::CSSpin::SpinDown, this, [this, i] { CSSpin3_SpinDown(i); });
    }
    connect(List2, &platform::ListBox::Click, this, &graphs::GraphPanel::List2_Click);
    connect(List4, &platform::ListBox::Click, this, &graphs::GraphPanel::List4_Click);
    connect(List2, &platform::ListBox::KeyDown, this,
            [this](int& keyCode, int) { List2_KeyDown(keyCode); });
    connect(List4, &platform::ListBox::KeyDown, this,
            [this](int& keyCode, int) { List4_KeyDown(keyCode); });
    wireGraphKind();
}

void graphs::GraphPanel::CSSpin3_SpinUp(int Index) {
    axisSpinPress(Index, true);
}

void graphs::GraphPanel::CSSpin3_SpinDown(int Index) {
    axisSpinPress(Index, false);
}

void graphs::GraphPanel::axisSpinPress(int Index, bool up) {
    if (g_Window_Samples == 0 || Index < 0 || Index > 3) {
        return;
    }
    const bool spo2 = Index <= 1;
    platform::Label* top = spo2 ? Label2 : Label9;
    platform::Label* bottom = spo2 ? Label1 : Label10;
    const graphs::AxisSpinStep step = graphs::axisSpinStep(
        graphs::AxisSpinner(Index), up, mainwindow::wholeNumber16(top->caption()).value_or(0),
        mainwindow::wholeNumber16(bottom->caption()).value_or(0));
    if (step.beep) {
        platform::Beep();
    }
    if (!step.taken) {
        return;
    }
    int* kept[4] = {&g_Axis_Spo2_Top, &g_Axis_Spo2_Bottom, &g_Axis_Pulse_Top, &g_Axis_Pulse_Bottom};
    *kept[Index] = step.value;
    (Index % 2 == 0 ? top : bottom)->setCaption(QString::number(step.value));
    g_Plot_X_Built = 1;
    g_Pre_Rest_Shortfall = g_Loaded_Pre_Rest_Shortfall;
    if (g_BT_Adapter_Off == 0 &&
        store::trimBlanks(f.live().SSCommand2()->caption()) != QStringLiteral("開 始")) {
        f.live().Blu_Make_Graph();
    }
    Module1::Trend_Graph_Draw();
    if (g_Full_Span_View == 1) {
        All_Spn_6mw_Show();
    } else if (store::trimBlanks(SSCommand11->caption()) == QStringLiteral("作 成")) {
        VSDraw1->setBackColor(platform::colour::kWhite);
        VSDraw2->setBackColor(platform::colour::kWhite);
        Module1::Borg_Graph_Draw();
        Module1::Trend_Marker_Draw();
        if (g_Past_Test_State == 1) {
            f.compare().Compare_6mw_GF2();
            Compare_Break_Show();
            WT_Make_Graph2();
        }
    }
    // The compared tests are drawn again on the new scale.
    if (g_Cmp_Count != 0) {
        f.compare().vsFlexGrid1_Row_Open();
    }
}
