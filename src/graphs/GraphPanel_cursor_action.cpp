/*
 * Carries out the armed marking step at the cursor instead of at a mouse press. Cursor_Action
 * looks at the buttons and hands over to one step: walk stop, rebuild for a new walk start, or
 * rest point. The walk-stop step fills in the press fields and goes through MUS_Down_GF_sakusei,
 * while the rebuild has its own path that first reloads ratings and markers from Test_Record. The
 * input is g_Mouse_Plot_Pos, so the cursor position must be set before the call.
 */
#include <cmath>

#include "analysis/AnalysisGlobals.h"
#include "analysis/BorgPhases.h"
#include "analysis/Module1_Analysis.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/RtLogReset.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/WalkWindowCut.h"
#include "graphs/CursorStep.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/RestRangeGlobals.h"
#include "graphs/TestDataFields.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

constexpr std::uint32_t kActionArmed = 255;
constexpr std::uint32_t kActionPreregColour = 0x0000C0;
constexpr std::uint32_t kActionRtColour = 0x008000;

const QString kActionPreregKind = QStringLiteral("〔 検査前登録 ・ 患者情報 File 〕");
const QString kActionRtKind = QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕");

// A position outside the series reads as 0 instead of running past its end.
int actionSampleAt(const store::PlotArray<int>& series, int p) {
    return p >= 0 && p < int(series.size()) ? series[std::size_t(p)] : 0;
}

// Clears count, sample marks and slots 1 to 10 together, so no rest is left half described. The
// sample loop ends at the smaller of g_Sample_Count and the array's last index.
void actionDropRests() {
    g_Rest_Marker_Count = 0;
    for (qint64 i = 0; i <= g_Sample_Count && i < qint64(g_Sample_Spo2_Marked.size()); ++i) {
        g_Sample_Spo2_Marked[std::size_t(i)] = 0;
    }
    for (std::size_t n = 1; n <= 10; ++n) {
        g_Rest_Marker_Start[n] = 0;
        g_Rest_Marker_End[n] = 0;
    }
}

// The markers found for the new walk start are taken over or dropped as the operator answers.
void actionAskMarkers() {
    // Bit 1 stands for a walk stop and bit 2 for rests, and the questions are ordered to match. No
    // stop but three rests gives kind 2, so entry 1, the rest question, is asked.
    const int kind = (g_Walk_Stop_Sample != 0 ? 1 : 0) + (g_Rest_Marker_Count != 0 ? 2 : 0);
    if (kind == 0) {
        return;
    }
    static const std::pair<QString, QString> questions[] = {
        {QStringLiteral(" 歩行中止マーカー取込"),
         QStringLiteral("歩行中止マーカー  を取り込みますか？     ")},
        {QStringLiteral(" 休憩マーカー取込"),
         QStringLiteral("休憩マーカー  を取り込みますか？     ")},
        {QStringLiteral(" 歩行データ取込"),
         QStringLiteral("  休憩マーカー  及び　歩行中止マーカー  を取り込みますか？     ")},
    };
    const auto& [caption, question] = questions[kind - 1];
    // One answer covers everything asked about: a refusal at kind 3 drops the stop and the rests
    // alike.
    if (storemessages::ask(caption, question, QString()) == 1) {
        return;
    }
    if ((kind & 1) != 0) {
        g_Walk_Stop_Sample = 0;
    }
    if ((kind & 2) != 0) {
        actionDropRests();
    }
}

}  // namespace

// "*" and Enter act at the cursor by the armed marking step; the walk-stop test comes first.
void graphs::GraphPanel::Cursor_Action() {
    // Taken over even when no step is armed; the walk-stop step works from this copy.
    g_Walk_Start_Sample = g_Mouse_Plot_Pos;
    if (store::trimBlanks(SSCommand7->caption()) == QStringLiteral("設 定")) {
        Cursor_Action_Walk_Stop();
        return;
    }
    if (SSCommand11->foreColor() == kActionArmed) {
        Cursor_Action_Reload();
        return;
    }
    if (SSCommand4->foreColor() == kActionArmed) {
        Cursor_Action_Rest_Point();
        return;
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// The graphs are drawn again without a walk-stop marker and the cursor's sample taken as the
// walk stop before the read-out is tested: a cursor inside a walk-stop fill places no marker and
// changes no caption.
void graphs::GraphPanel::Cursor_Action_Walk_Stop() {
    g_Walk_Stop_Sample = 0;
    Module1::Trend_Graph_Draw();
    shell::skipOnFailure(Module1::Borg_Graph_Draw);
    // Cursor 80 in a window starting at 200 gives 280. If the press handler accepts the point, it
    // sets the sample anew with the kept shortfall subtracted.
    g_Walk_Stop_Sample = int(std::nearbyint(g_Walk_Start_Sample + g_Window_First));
    const QString time = store::trimBlanks(Label19[0].caption());
    const QString phase = store::trimBlanks(Label19[1].caption());
    // The press handler builds its caption from the stored phase text, so the read-outs are copied
    // before it is called.
    MUS_Down_Time_Text = time;
    MUS_Down_Phase_Text = phase;
    if (time.endsWith(QStringLiteral("---")) || phase.endsWith(QStringLiteral("---"))) {
        return;
    }
    // Hands the cursor in as if it were the x of a press; the handler then applies its own
    // read-out tests.
    MUS_Down_X = g_Walk_Start_Sample;
    MUS_Down_GF_sakusei();
    Module1::Trend_Marker_Draw();
}

// The cursor's counterpart of picking a walk start with a press: reload the stored data, cut the
// window, settle the markers, then analyse and draw.
void graphs::GraphPanel::Cursor_Action_Reload() {
    List4->setVisible(false);
    List4->setHeightTwips(10);
    // The Borg values and markers of the shown test as it stands in memory, edits included.
    for (int i = 0; i <= 74; ++i) {
        shell::skipOnFailure([&] {
            f.testData().Text10()[i].setText(
                analysis::storedBorgBoxText(Test_Record.Borg_Chest, i));
        });
        shell::skipOnFailure([&] {
            f.testData().Text14()[i].setText(analysis::storedBorgBoxText(Test_Record.Borg_Legs, i));
        });
        // Boxes and number arrays are filled from the same record entries, so both hold the same
        // ratings when the cut runs.
        g_Borg_Chest_Values[std::size_t(i)] = Test_Record.Borg_Chest[std::size_t(i)];
        g_Borg_Leg_Values[std::size_t(i)] = Test_Record.Borg_Legs[std::size_t(i)];
    }
    for (std::size_t n = 1; n <= 10; ++n) {
        g_Rest_Marker_Start[n] = Test_Record.Rest_Marker_Start[n];
        g_Rest_Marker_End[n] = Test_Record.Rest_Marker_End[n];
    }
    g_Walk_Stop_Sample = Test_Record.Walk_Stop_Sample;
    // Runs only when a capture start time is present and the capture is not itself the chosen
    // source. It clears the rests as well, so after the second call below actionAskMarkers finds
    // none to ask about.
    const auto rtReset = [this] {
        if (!g_Walk_Start_Time_Text.simplified().remove(QLatin1Char(' ')).isEmpty() &&
            g_RT_Capture_Source != 2) {
            RT_Data_Reset();
        }
    };
    rtReset();
    // The Borg boxes just filled from the file are kept by the cut, as after a press on the graph.
    MUS_Down_Cut_Flag = 1;
    WT_6mw_Graph();
    MUS_Down_Cut_Flag = 0;
    Module1::Walk_Test_Analysis();
    // The abandon flag is used up here. Unlike the press handler, this path also resets the
    // button's colour after an abandoned cut.
    if (g_Window_Abandoned == 1) {
        g_Window_Abandoned = 0;
    } else {
        // With the flag at 0 the break data is fetched and no marker question is asked; the other
        // branch settles markers and the walk stop too.
        if (g_BT_Adapter_Off == 0) {
            shell::skipOnFailure([this] { Break_Data_Get(); });
            Module1::Walk_Test_Analysis();
            Module1::Trend_Marker_Draw();
        } else {
            const QString kind = f.Label23()[5].caption();
            // These two kinds only get their label coloured; for any other kind the break data is
            // fetched.
            if (kind == kActionPreregKind || kind == kActionRtKind) {
                f.Label23()[5].setForeColor(store::trimBlanks(kind) ==
                                                    store::trimBlanks(kActionPreregKind)
                                                ? kActionPreregColour
                                                : kActionRtColour);
            } else {
                shell::skipOnFailure([this] { Break_Data_Get(); });
            }
            rtReset();
            // The question belongs to a start picked by hand; otherwise the markers stay as they
            // are.
            if (Pick_By_Hand == 1) {
                actionAskMarkers();
            }
            // Comes after the question, so a walk stop the operator has just dropped makes no walk
            // window.
            if (g_Walk_Stop_Mode == 1) {
                Module1::Walk_Stop_Fill_Undo();
                if (g_Walk_Stop_Sample != 0) {
                    // Stored first, because both times are parsed from these record texts.
                    Test_Record.Walk_Stop_Text = store::trimBlanks(f.Label42()[1].caption());
                    Test_Record.Walk_Start_Text = store::trimBlanks(f.Label50()[45].caption());
                    g_Walk_Stop_Time =
                        analysis::walkStopTimeFromCaption(Test_Record.Walk_Stop_Text);
                    g_Walk_Start_Time =
                        analysis::walkStartTimeFromCaption(Test_Record.Walk_Start_Text);
                    Module1::Walk_Window_Make();
                }
            }
            shell::skipOnFailure(Module1::Borg_Graph_Draw);
            Module1::Walk_Test_Analysis();
            Module1::Trend_Marker_Draw();
        }
        VSDraw1->setAction(platform::Drawing::EndDrawing);
        VSDraw2->setAction(platform::Drawing::EndDrawing);
    }
    SSCommand11->setForeColor(platform::syscolor::kButtonText);
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

void graphs::GraphPanel::Cursor_Action_Rest_Point() {
    const int p = g_Mouse_Plot_Pos;
    // A point outside the walk is refused with a beep, whereas one without a measured value is
    // passed over silently below.
    if (!graphs::step::restPointInWalk(p, g_Pre_Rest_Steps, g_Walk_Steps, g_Sample_Interval)) {
        platform::Beep();
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    // Both series need a value here, since a rest point is set for SpO2 and pulse together.
    if (actionSampleAt(g_Plot_Spo2, p) != analysis::kEmptySample &&
        actionSampleAt(g_Plot_Pulse, p) != analysis::kEmptySample) {
        g_Marker_Click = 1;
        g_Marker_Click_Pos = p;
        Break_Haba_Set();
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// The RT-capture working state is cleared before a walk-test graph is rebuilt; the rest
// markers of the shown recording go with it.
void graphs::GraphPanel::RT_Data_Reset() {
    live::resetRtMarkers();
    // Drops the rests without asking, so callers that want to keep them must not come through
    // here.
    actionDropRests();
}
