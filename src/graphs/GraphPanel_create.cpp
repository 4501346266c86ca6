/*
 * Runs the creation button: it starts a walk-start pick, cancels it, or makes a finished graph
 * again. The caption decides what the next press does, while the button's colour tells the graph
 * handlers that a pick is armed. For the graph and list sources, beginning only prepares the panel
 * and the operator then supplies the start; the capture source builds its graph at once. Remaking
 * strips the old graph's markers and results, shows the recording from its start and presses the
 * button again itself, which leads back into the begin step. The steps share g_Walk_Graph_Source,
 * Pick_By_Hand and Remake_Confirmed.
 */
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/EventFlags.h"
#include "common/GraphCreateGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphCreateTexts.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/GraphPick.h"
#include "graphs/Module1_ResultLabels.h"
#include "graphs/Module1_TrendGraph.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "platform/WindowRoom.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

// The mouse and cursor handlers compare the button's colour with this same number to see that a
// pick is armed, so a change here has to be made there too.
constexpr std::uint32_t kCreatePickColour = 255;
// Lies behind both graphs while a start is awaited on them; cancelling puts white back.
constexpr std::uint32_t kCreatePickTint = 12640511;
// Upper limit for the window after a remake: a recording of 40000 samples is shown up to its first
// 32767.
constexpr int kCreateMaxWindow = 32767;
constexpr int kCreateListHeightTwips = 10;
// Value that stands in g_Sample_Spo2_Marked in place of the SpO2 of a sample within a rest range.
constexpr int kCreateRestMark = 355;

// Trimmed because the minutes are compared as text: "6 " must equal "6". A different spelling such
// as "06" would still count as a difference.
graphs::CreatePhases createPhases() {
    return {store::trimBlanks(g_Pre_Rest_Minutes), store::trimBlanks(g_Walk_Minutes),
            store::trimBlanks(g_Post_Rest_Minutes)};
}

// The settings' phase minutes against those of the test last opened from the history list;
// false when the operator stops the press. With no test opened from the list there is nothing to
// compare, and a downloaded recording is made with the settings' minutes without a warning.
bool createMinutesAgree(const graphs::GraphFrame& f2) {
    const graphs::CreatePhases p = createPhases();
    // Only three empty texts mean that nothing was opened; with even one filled, all three have to
    // agree.
    const bool nothingOpened = f2.Opened_Pre_Rest_Minutes().isEmpty() &&
                               f2.Opened_Walk_Minutes().isEmpty() &&
                               f2.Opened_Post_Rest_Minutes().isEmpty();
    if (nothingOpened ||
        (p.pre == f2.Opened_Pre_Rest_Minutes() && p.walk == f2.Opened_Walk_Minutes() &&
         p.post == f2.Opened_Post_Rest_Minutes())) {
        return true;
    }
    storemessages::showFourLines(
        QStringLiteral("歩行解析グラフの作成"),
        {QStringLiteral("システムの歩行時間：") + p.pre + u'-' + p.walk + u'-' + p.post +
             QStringLiteral(" 分が設定されています。"),
         QStringLiteral("歩行テスト時間：") + f2.Opened_Pre_Rest_Minutes() + u'-' +
             f2.Opened_Walk_Minutes() + u'-' + f2.Opened_Post_Rest_Minutes() +
             QStringLiteral(" 分での作成は患者履歴リストの"),
         QStringLiteral("項目名「テストグラフ」よりグラフ表示して下さい。"),
         QStringLiteral("キャンセル の選択時、不正グラフ表示となる場合があります。")},
        true);
    platform::DoEvents();
    // Here 1 stops the press, the reverse of storemessages::ask, where callers take 1 as consent.
    // Any other result beeps and goes on.
    if (g_Ms_Result == 1) {
        return false;
    }
    platform::Beep();
    return true;
}

void createRefuse(const QString& text) {
    storemessages::notify(QStringLiteral(" 歩行グラフの作成"), text);
    platform::DoEvents();
}

// Either trace is enough: a start time text that is not blank, or a stop second other than 0.
bool createHasRtData() {
    return !store::trimBlanks(g_Walk_Start_Time_Text).isEmpty() || g_RT_Stop_Sec != 0;
}

void createSourcesEnabled(graphs::GraphPanel& g, graphs::GraphFrame& f2, bool enabled) {
    for (const auto& [index, option] : g.Option1) {
        option->setEnabled(enabled);
    }
    f2.Label46()[7].setEnabled(enabled);
}

void createGraphsBack(graphs::GraphPanel& g, std::uint32_t colour) {
    g.VSDraw1->setBackColor(colour);
    g.VSDraw2->setBackColor(colour);
}

}  // namespace

// Has to run once per panel: a second run would connect the button again, and one click would run
// its handler twice. Of a press on a graph only x is passed on.
void graphs::GraphPanel::wireGraphCreate() {
    connect(SSCommand11, &platform::SSCommand::Click, this, &graphs::GraphPanel::SSCommand11_Click);
    Option1.connectEach(&platform::OptionButton::Click, [this](int i) { Option1_Click(i); });
    for (platform::VSDraw* graph : {VSDraw1, VSDraw2}) {
        connect(graph, &platform::VSDraw::MouseDown, this,
                [this](int, int, double x, double) { Graph_Mouse_Down(x); });
    }
    connect(List4, &platform::ListBox::DblClick, this, &graphs::GraphPanel::List4_DblClick);
}

void graphs::GraphPanel::Option1_Click(int Index) {
    for (int i : {0, 3, 1}) {
        Option1[i].setForeColor(platform::colour::kBlack);
    }
    Option1[Index].setForeColor(0xC0);
    // The index itself is the source: 0 picks on the graph, 1 in the list, 3 uses the captured
    // data. Only 3 sets the capture source to 2, the value Cursor_Action_Reload tests before it
    // clears capture state.
    g_Walk_Graph_Source = Index;
    g_RT_Capture_Source = Index == 3 ? 2 : 0;
}

// The creation button: its caption carries the state between the handlers that pick the walk
// start ("開 始" begins a pick, "選 択" cancels it, "作 成" offers to make the graph again).
void graphs::GraphPanel::SSCommand11_Click() {
    // Tested before anything else, so a press stopped by the operator changes no state here.
    if (!createMinutesAgree(f)) {
        return;
    }
    g_Spo2_Recovery_Index = 0;
    g_Pulse_Recovery_Index = 0;
    f.Frame15()->setVisible(false);
    // Compared without outer blanks but with the inner space. A caption other than these three
    // does nothing beyond the resets above.
    const QString caption = SSCommand11->caption().trimmed();
    if (caption == QStringLiteral("開 始")) {
        graphCreateBegin();
    } else if (caption == QStringLiteral("選 択")) {
        graphCreateCancel();
    } else if (caption == QStringLiteral("作 成")) {
        graphCreateRemake();
    }
}

void graphs::GraphPanel::graphCreateBegin() {
    const bool rtData = createHasRtData();
    const int source = g_Walk_Graph_Source;
    // Cleared before the question is built, so its marker phrase does not mention a walk stop for
    // a capture file.
    if (store::trimBlanks(f.Label23()[5].caption()) ==
        QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕")) {
        g_Walk_Stop_Sample = 0;
    }
    if (source == 0 || source == 1) {
        Pick_By_Hand = 1;
        // Locks the sources that were not chosen: 1, 2 and 3 for a pick on the graph, 0, 2 and 3
        // for a pick in the list.
        for (int i : {source == 0 ? 1 : 0, 2, 3}) {
            Option1[i].setEnabled(false);
        }
        f.Label46()[7].setEnabled(false);
        f.Label50()[46].setForeColor(platform::colour::kBlack);
        f.Label50()[46].setCaption(
            source == 0
                ? QStringLiteral("== グラフ上から 歩行開始時刻 をクリックして選択します ==")
                : QStringLiteral("== リストから 歩行開始時刻 をＷクリックして選択します =="));
        f.Label50()[46].setVisible(true);
        SSPanel13->setVisible(false);
        SSPanel14->setVisible(false);
    } else if (source == 3) {
        Pick_By_Hand = 0;
        // Both refusals return before any control is disabled, so the caption still offers a fresh
        // start.
        if (!rtData) {
            createRefuse(QStringLiteral("RT_キャプチャ を使用していないデータファイルです。"));
            g_RT_Capture_Source = 0;
            return;
        }
        if (g_Window_Samples < 5) {
            createRefuse(QStringLiteral("測定データを取り込んで下さい。"));
            return;
        }
        for (int i : {0, 1, 2}) {
            Option1[i].setEnabled(false);
        }
        f.Label46()[7].setEnabled(false);
    }
    // Asked only when captured data exists but the start is to be picked by hand. A remake that
    // was just confirmed has already put its own question, so it is not asked twice.
    if (rtData && Pick_By_Hand == 1 && Remake_Confirmed == 0) {
        const QString question = graphs::createRtQuestion(
            createPhases(), graphs::createSourcePhrase(source),
            graphs::createMarkerPhrase(rtData, g_Walk_Stop_Sample != 0, g_Rest_Marker_Count != 0));
        // "No" is the default button. Anything but Yes frees the sources again and leaves the pick
        // unarmed.
        if (platform::MsgBox(question,
                             platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                             QStringLiteral("歩行テストグラフ作成")) != platform::vbYes) {
            createSourcesEnabled(*this, f, true);
            return;
        }
    }
    // From here the pick is armed: the caption turns the next press into a cancel, and the colour
    // turns a graph press into a pick.
    SSCommand11->setCaption(QStringLiteral("選 択"));
    SSCommand11->setForeColor(kCreatePickColour);
    if (!Option1[1].value()) {
        createGraphsBack(*this, kCreatePickTint);
    }
    // Held disabled during the pick so that no other marking step can be started from them;
    // graphCreateCancel is the counterpart.
    for (QWidget* w : std::initializer_list<QWidget*>{&f.SSPanel6()[3], SSCommand7, SSCommand4,
                                                      Command6, f.SSFrame2(), f.SSFrame4()}) {
        w->setEnabled(false);
    }
    if (source == 1) {
        Sample_List_Close();
        List4->setVisible(true);
        List4->clear();
        // Asks for 2.46 times the second graph's height, about 4920 twips for a height of 2000.
        // The rows that follow cover the shown window only.
        platform::setHeightTwipsWithinWindow(*List4, int(VSDraw2->heightTwips() * 2.46));
        for (const QString& row : graphs::walkStartListRows(
                 g_Sample_Spo2.asVector(), g_Sample_Pulse.asVector(), g_Sample_Time.asVector(),
                 g_Window_First, g_Window_Samples)) {
            List4->addItem(row);
        }
        f.window().setMousePointer(platform::Form::DefaultPointer);
    } else if (source == 3) {
        // No press is awaited for this source, so the tint goes and the graphs stop taking input.
        // The old capture markers and rests are cleared before the graph is built.
        createGraphsBack(*this, platform::colour::kWhite);
        VSDraw1->setEnabled(false);
        VSDraw2->setEnabled(false);
        RT_Data_Reset();
        f.WT_Make_RT_Graph();
        f.window().setMousePointer(platform::Form::DefaultPointer);
    }
}

void graphs::GraphPanel::graphCreateCancel() {
    // The two marking buttons come back only if this button is enabled. A remake disables all
    // three, so cancelling the pick that follows leaves marking switched off.
    if (f.SSCommand6()[4].enabled()) {
        SSCommand4->setEnabled(true);
        SSCommand7->setEnabled(true);
    }
    f.SSPanel6()[3].setEnabled(true);
    Command6->setEnabled(true);
    createSourcesEnabled(*this, f, true);
    List4->setVisible(false);
    List4->setHeightTwips(kCreateListHeightTwips);
    VSDraw1->setEnabled(true);
    VSDraw2->setEnabled(true);
    f.Label50()[46].setVisible(false);
    Label19[1].setVisible(false);
    // Caption and colour go back together: with the armed colour left on, a press on the graph
    // would still count as a pick.
    SSCommand11->setCaption(QStringLiteral("開 始"));
    SSCommand11->setForeColor(platform::syscolor::kButtonText);
    createGraphsBack(*this, platform::colour::kWhite);
    for (QWidget* w : std::initializer_list<QWidget*>{SSCommand11, &f.SSPanel6()[3], f.SSFrame2(),
                                                      f.SSFrame4()}) {
        w->setEnabled(true);
    }
}

void graphs::GraphPanel::graphCreateRemake() {
    const int source = g_Walk_Graph_Source;
    if (source == 0 || source == 1) {
        Pick_By_Hand = 1;
    } else if (source == 3) {
        Pick_By_Hand = 0;
        if (store::trimBlanks(g_Walk_Start_Time_Text).isEmpty() && g_RT_Pre_Rest_Min == 0) {
            createRefuse(QStringLiteral("RT_キャプチャ を使用していないデータファイルです。"));
            return;
        }
        if (g_Window_Samples < 5) {
            createRefuse(QStringLiteral("測定データを取り込んで下さい。"));
            return;
        }
    }
    createSourcesEnabled(*this, f, true);
    createGraphsBack(*this, platform::colour::kWhite);
    const bool rtData = createHasRtData();
    bool again = false;
    // With captured data and a hand pick, the question also names the source and the markers.
    // Otherwise the shorter question is asked, where only the answer 1 means yes.
    if (rtData && Pick_By_Hand == 1) {
        const QString question = graphs::createRtRemakeQuestion(
            createPhases(), graphs::createSourcePhrase(source),
            graphs::createMarkerPhrase(rtData, g_Walk_Stop_Sample != 0, g_Rest_Marker_Count != 0));
        again = platform::MsgBox(
                    question, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                    QStringLiteral("歩行テストグラフ作成")) == platform::vbYes;
    } else {
        again = storemessages::ask(QStringLiteral("  歩行テストグラフ作成"),
                                   graphs::createRemakeQuestion(createPhases()), QString()) == 1;
    }
    // Nothing of the old graph has been removed yet. Clearing the flag lets a later begin ask its
    // own question again.
    if (!again) {
        VSDraw1->setEnabled(true);
        VSDraw2->setEnabled(true);
        Remake_Confirmed = 0;
        return;
    }

    SSPanel13->setVisible(false);
    SSPanel14->setVisible(false);
    // Set ahead of the press at the end of this method, which reads it to skip the second
    // question.
    Remake_Confirmed = 1;
    Module1::Walk_Stop_Fill_Undo();
    for (int i : {0, 1}) {
        shell::skipOnFailure([&] { Label35[i].setVisible(false); });
        shell::skipOnFailure([&] { f.Label42()[i].setVisible(false); });
    }
    for (int i : {3, 4}) {
        shell::skipOnFailure([&] { f.VSDraw7()[i].setVisible(false); });
    }
    f.Label50()[45].setVisible(false);
    g_Walk_Graph_Made = 0;
    SSCommand4->setEnabled(false);
    SSCommand7->setEnabled(false);
    f.SSCommand6()[4].setEnabled(false);
    shell::skipOnFailure([this] { f.Label65()[0].setEnabled(false); });
    Graph_Make_Reset();
    g_Pre_Rest_Shortfall_Keep = 0;
    g_Past_Test_State = 0;
    f.Tab_Item_Code() = QStringLiteral("1011");
    shell::skipOnFailure([this] { f.Tab_Koumoku_On_Off(); });

    // The rest ranges of the old graph go with it; a marked sample gets its SpO2 back.
    g_Rest_Marker_Count = 0;
    g_Rest_Draw_Count = 0;
    // Only samples holding the mark are restored; a marked sample 50 with a measured 96 becomes 96
    // again. Where the measured series is shorter, 0 is written.
    for (std::size_t i = 0; i < g_Sample_Spo2_Marked.size(); ++i) {
        if (g_Sample_Spo2_Marked[i] == kCreateRestMark) {
            g_Sample_Spo2_Marked[i] = i < g_Sample_Spo2.size() ? g_Sample_Spo2[i] : 0;
        }
    }
    shell::skipOnFailure(Module1::Result_Labels_Clear);
    // Must be set before the closing press: with the old caption that press would enter this
    // method again instead of the begin step.
    SSCommand11->setCaption(QStringLiteral("開 始"));
    createGraphsBack(*this, platform::colour::kWhite);
    f.SSPanel6()[3].setEnabled(true);
    f.SSFrame2()->setEnabled(true);
    f.SSFrame4()->setEnabled(true);
    platform::DoEvents();
    Label2->setCaption(QString::number(g_Scale_Spo2_Top));
    Label9->setCaption(QString::number(g_Scale_Pulse_Top));
    Label1->setCaption(QString::number(g_Scale_Spo2_Bottom));
    Label10->setCaption(QString::number(g_Scale_Pulse_Bottom));
    // The window returns to the start of the recording before the header, axis labels and drawing
    // below run.
    g_Range_End_Sample = 0;
    g_Window_First = 0;
    g_Window_Samples = std::min(g_Sample_Count, kCreateMaxWindow);
    shell::skipOnFailure(Module1::MinMax_Header_Show);
    shell::skipOnFailure(Module1::Time_Axis_Labels);
    // In this state the standard limits replace the four scale captions just written, and
    // Auto_Seigen runs after them.
    if (f.SSCommand6()[0].caption().trimmed() == QStringLiteral("自動 スケール")) {
        Label2->setCaption(QString::number(g_Std_Scale_Spo2_High));
        Label1->setCaption(QString::number(g_Std_Scale_Spo2_Low));
        Label9->setCaption(QString::number(g_Std_Scale_Pulse_High));
        Label10->setCaption(QString::number(g_Std_Scale_Pulse_Low));
        shell::skipOnFailure([this] { Auto_Seigen(); });
    }
    // Raised for this one drawing and lowered straight after, so later drawings are unaffected.
    g_No_Break_Draw = 1;
    Module1::Trend_Graph_Draw();
    g_No_Break_Draw = 0;
    // A full press, so the check of the phase minutes runs again and can still stop it before the
    // pick begins.
    SSCommand11_Click();
}
