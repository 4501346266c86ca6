/*
 * Turns a press on a trend graph into one of three actions, chosen by the button that is armed:
 * placing the walk stop, fixing the walk start and rebuilding the graph from it, or handing on one
 * point of a rest range. The press is converted once into a plot position and left in shared
 * globals. After a new walk start has cut the window, the helpers settle which rests, ratings,
 * walk stop and comments survive. That order matters: cut first, then drop or keep, then analyse
 * and draw from what is left.
 */
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/WalkWindowCut.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/GraphPick.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/PastGraphGlobals.h"
#include "graphs/RestRangeGlobals.h"
#include "graphs/TestDataFields.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

constexpr std::uint32_t kGraphClickArmed = 255;
constexpr int kGraphClickSlots = 75;

// Only the answer 1 keeps the data; with every other result the callers delete it.
bool graphClickKeep(const QString& caption, const QString& question) {
    return storemessages::ask(caption, question, QString()) == 1;
}

// The rest and walk-stop texts go with their markers: the reports print what the graph has.
void graphClickDropRests(graphs::GraphFrame& f2) {
    for (int i = 0; i <= 9; ++i) {
        shell::skipOnFailure([&] { f2.testData().Label38()[i].setCaption(QString()); });
    }
    g_Rest_Marker_Count = 0;
    // Stops at the smaller limit: with a count and an array size of 100 the last index is 99,
    // while a longer array also has the element at g_Sample_Count cleared.
    for (qint64 i = 0; i <= g_Sample_Count && i < qint64(g_Sample_Spo2_Marked.size()); ++i) {
        g_Sample_Spo2_Marked[std::size_t(i)] = 0;
    }
    // The marker slots run from 1 to 10, unlike the captions above, which run from 0 to 9.
    for (int i = 1; i <= 10; ++i) {
        g_Rest_Marker_Start[std::size_t(i)] = 0;
        g_Rest_Marker_End[std::size_t(i)] = 0;
    }
}

void graphClickDropWalkStop(graphs::GraphFrame& f2) {
    // Sample 0 stands for "no walk stop", which is what the tests against 0 rely on.
    g_Walk_Stop_Sample = 0;
    shell::skipOnFailure([&] { f2.Label42()[1].setCaption(QString()); });
}

// A dropped rating leaves its minute unrated: a 0 would be a rating that enters the results.
void graphClickDropBorg(graphs::GraphFrame& f2) {
    for (int i = 0; i < kGraphClickSlots; ++i) {
        shell::skipOnFailure([&] { f2.testData().Text10()[i].setText(QString()); });
        shell::skipOnFailure([&] { f2.testData().Text14()[i].setText(QString()); });
        // The arrays are cleared together with the boxes; graphClickHasBorg looks at the boxes
        // alone.
        g_Borg_Chest_Values[std::size_t(i)] = 0;
        g_Borg_Leg_Values[std::size_t(i)] = 0;
    }
}

// True at the first box that holds something other than blanks or exactly "0". Indexes without a
// box are passed over before they are accessed.
bool graphClickHasBorg(graphs::GraphFrame& f2) {
    for (int i = 0; i < kGraphClickSlots; ++i) {
        for (platform::ControlArray<platform::TextBox>* boxes :
             {&f2.testData().Text10(), &f2.testData().Text14()}) {
            if (!boxes->contains(i)) {
                continue;
            }
            const QString text = (*boxes)[i].text().trimmed();
            if (!text.isEmpty() && text != QStringLiteral("0")) {
                return true;
            }
        }
    }
    return false;
}

// Which of the walk data already known for the file a new walk start keeps, by the setting.
void graphClickWalkData(graphs::GraphFrame& f2) {
    // Mode 0 drops stop, rests and ratings without asking and does not touch the comment text.
    // Mode 2 asks about each kind that is present. Any other value keeps everything as it stands.
    if (g_Walk_Data_Import_Mode == 0) {
        graphClickDropWalkStop(f2);
        graphClickDropRests(f2);
        graphClickDropBorg(f2);
        return;
    }
    if (g_Walk_Data_Import_Mode != 2) {
        return;
    }
    if (g_Rest_Marker_Count != 0 &&
        !graphClickKeep(QStringLiteral(" 休憩マーカー取込"),
                        QStringLiteral("休憩マーカー  を取込みますか？  "))) {
        graphClickDropRests(f2);
    }
    if (graphClickHasBorg(f2) &&
        !graphClickKeep(QStringLiteral(" ボルグデータ 取込"),
                        QStringLiteral("ボルグデータ を取込みますか？       "))) {
        graphClickDropBorg(f2);
    }
    if (g_Walk_Stop_Sample != 0 &&
        !graphClickKeep(QStringLiteral(" 歩行中止マーカー取込"),
                        QStringLiteral("歩行中止マーカーを取り込みますか？  "))) {
        graphClickDropWalkStop(f2);
    }
    // The comment and its ten times are loaded before the question, because the question is asked
    // only when the box has text. A refusal clears the box and the times but leaves Test_Record as
    // it is.
    shell::skipOnFailure([&] { f2.testData().Text3()[0].setText(Test_Record.Comment); });
    for (int i = 1; i <= 10; ++i) {
        g_Comment_Time[std::size_t(i)] = Test_Record.Mark_Samples[std::size_t(i)];
    }
    if (!f2.testData().Text3()[0].text().trimmed().isEmpty() &&
        !graphClickKeep(QStringLiteral(" コメント文 取込"),
                        QStringLiteral("コメント文 を取込みますか？          "))) {
        for (int i = 1; i <= 10; ++i) {
            g_Comment_Time[std::size_t(i)] = 0;
        }
        f2.testData().Text3()[0].setText(QString());
    }
}

}  // namespace

// A click on a trend graph, by the armed mode: the walk stop first, then the walk-start pick,
// then a rest-range point.
void graphs::GraphPanel::MUS_Down_GF_sakusei() {
    // The button's text colour is the state flag for an armed pick, so the colour must be put back
    // to end the pick.
    const bool pickArmed = SSCommand11->foreColor() == kGraphClickArmed;
    // With the list chosen as the source, the start comes from a list row and a press on the graph
    // is ignored.
    if (pickArmed && Option1[1].value()) {
        return;
    }
    f.Label50()[46].setCaption(QString());
    f.Label50()[46].setVisible(false);
    // The position counts from the left edge of the shown window, not from the start of the
    // recording.
    const int p = graphs::plotPosition(MUS_Down_X);
    g_Click_Pos = p;
    g_Walk_Start_Sample = p;
    g_Mouse_Plot_Pos = p;

    if (SSCommand7->caption().trimmed() == QStringLiteral("設 定")) {
        // A stop is accepted only where the read-outs show a value and a walking phase. The test
        // comes before the redraw, so a refused press leaves the stop sample alone.
        if (Label19[2].caption() == QStringLiteral(" _ ---") ||
            !Label19[1].caption().trimmed().startsWith(QStringLiteral("歩行中"))) {
            platform::Beep();
            return;
        }
        if (g_Pre_Rest_Shortfall_Keep != 0) {
            g_Pre_Rest_Shortfall = g_Pre_Rest_Shortfall_Keep;
        }
        platform::DoEvents();
        // Cleared for the redraw, so the previous stop is gone from the graph before the new one
        // is set and marked.
        g_Walk_Stop_Sample = 0;
        Module1::Trend_Graph_Draw();
        shell::skipOnFailure(Module1::Borg_Graph_Draw);
        // Plot position to recording sample: position 120 in a window starting at 300, with a kept
        // shortfall of 20, gives 400.
        g_Walk_Stop_Sample = p + g_Window_First - g_Pre_Rest_Shortfall_Keep;
        f.Label42()[1].setCaption(graphs::walkStopCaption(MUS_Down_Phase_Text));
        f.Label42()[1].setVisible(true);
        f.Label42()[0].setVisible(false);
        Module1::Trend_Marker_Draw();
        return;
    }

    if (pickArmed) {
        List4->setVisible(false);
        List4->setHeightTwips(10);
        // Raised only around the cut and lowered before the abandon test, so the early return
        // cannot leave it set.
        MUS_Down_Cut_Flag = 1;
        WT_6mw_Graph();
        MUS_Down_Cut_Flag = 0;
        // The abandon flag is used up here. This exit does not reset the button's colour.
        if (g_Window_Abandoned == 1) {
            g_Window_Abandoned = 0;
            return;
        }
        Picked_Walk_Clock();
        for (int i : {0, 1}) {
            shell::skipOnFailure([&] { Label35[i].setVisible(true); });
        }
        for (int i : {3, 4}) {
            shell::skipOnFailure([&] { f.VSDraw7()[i].setVisible(true); });
        }
        g_Borg_Scale_Max = Param_Record.Borg_Scale_Max;
        Module1::Walk_Test_Analysis();
        const QString kind = store::trimBlanks(f.Label23()[5].caption());
        // The file kind is recognised by its caption, so these texts must match the label exactly,
        // half-width kana included.
        if (kind != QStringLiteral("〔 検査前登録 ・ 患者情報 File 〕") &&
            kind != QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕")) {
            shell::skipOnFailure([this] { Break_Data_Get(); });
        }
        graphClickWalkData(f);
        if (g_Walk_Stop_Mode == 1) {
            Module1::Walk_Stop_Fill_Undo();
            if (g_Walk_Stop_Sample != 0) {
                // The texts go into the record first, because both times are read back from them
                // and the walk window is made afterwards.
                Test_Record.Walk_Stop_Text = store::trimBlanks(f.Label42()[1].caption());
                Test_Record.Walk_Start_Text = store::trimBlanks(f.Label50()[45].caption());
                g_Walk_Stop_Time = analysis::walkStopTimeFromCaption(Test_Record.Walk_Stop_Text);
                g_Walk_Start_Time = analysis::walkStartTimeFromCaption(Test_Record.Walk_Start_Text);
                Module1::Walk_Window_Make();
            }
        }
        shell::skipOnFailure(Module1::Borg_Graph_Draw);
        // Analysed a second time, since the stop, rests and ratings may have changed since the
        // first run.
        Module1::Walk_Test_Analysis();
        Module1::Trend_Marker_Draw();
        Module1::Trend_Graph_Draw();
        VSDraw1->setAction(platform::Drawing::EndDrawing);
        VSDraw2->setAction(platform::Drawing::EndDrawing);
        const QString scale = f.SSCommand6()[0].caption().trimmed();
        // The scale is applied again through the button's own handler, one press or two depending
        // on the caption. Other captions trigger none.
        if (scale == QStringLiteral("自動 スケール")) {
            shell::skipOnFailure([this] { f.SSCommand6_Click(0); });
        } else if (scale == QStringLiteral("標準 スケール")) {
            shell::skipOnFailure([this] { f.SSCommand6_Click(0); });
            shell::skipOnFailure([this] { f.SSCommand6_Click(0); });
        }
        SSCommand11->setForeColor(platform::syscolor::kButtonText);
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }

    if (SSCommand4->foreColor() == kGraphClickArmed) {
        // The point must lie strictly inside the walk. With 2 pre-rest steps, 6 walk steps and an
        // interval of 3, the limits are 40 and 160, so 41 to 159 pass.
        const double walkStart = double(g_Pre_Rest_Steps) * 60 / g_Sample_Interval;
        const double walkEnd = walkStart + double(g_Walk_Steps) * 60 / g_Sample_Interval;
        if (p <= walkStart || p >= walkEnd) {
            platform::Beep();
            f.window().setMousePointer(platform::Form::DefaultPointer);
            return;
        }
        // A position outside the array reads as 0 instead of running past its end.
        const auto at = [p](const store::PlotArray<int>& v) {
            return p >= 0 && p < int(v.size()) ? v[std::size_t(p)] : 0;
        };
        // A point lacking either SpO2 or pulse is ignored without a beep.
        if (at(g_Plot_Spo2) == analysis::kEmptySample ||
            at(g_Plot_Pulse) == analysis::kEmptySample) {
            f.window().setMousePointer(platform::Form::DefaultPointer);
            return;
        }
        // Break_Haba_Set takes no arguments, so the flag and position must be set before the call.
        g_Marker_Click = 1;
        g_Marker_Click_Pos = p;
        Break_Haba_Set();
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}
