/*
 * Switches the graph panel between the walk-test window and the whole recording. The caption of
 * SSCommand6(4) names the view on show and decides which way Span_Switch goes, while
 * g_Full_Span_View tells other code the same. Span_To_Whole stores the walk window in the
 * m_Span_Walk members before widening it; Span_To_Walk reloads the test file, or falls back on
 * that stored window when there is no file. Steps are wrapped in skipOnFailure one by one, so that
 * a failing one does not end the switch halfway.
 */
#include <QFileInfo>

#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/CompareGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/Module1_Time.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/ComparePanelView.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

using shell::skipOnFailure;

namespace {

// Both captions are labels and state at once. Span_Switch compares the text exactly, blanks
// included, so the button should be given its caption from these constants.
const QString kSpanWalkCaption = QStringLiteral("歩行テスト グラフ");
const QString kSpanWholeCaption = QStringLiteral("全スパン グラフ");

void spanButtonsEnabled(graphs::GraphPanel& g, graphs::GraphFrame& f, bool on) {
    for (platform::SSCommand* button : {g.SSCommand4, g.SSCommand7, g.SSCommand11}) {
        button->setEnabled(on);
    }
    for (int i = 0; i <= 3; ++i) {
        skipOnFailure([&] { g.Option1[i].setEnabled(on); });
    }
    skipOnFailure([&] { f.Label46()[7].setEnabled(on); });
}

}  // namespace

// A test is shown in its walk-test view; the window kept for the way back was the last test's.
void graphs::GraphPanel::spanViewReset() {
    f.SSCommand6()[4].setCaption(kSpanWalkCaption);
    g_Full_Span_View = 0;
    m_Span_Walk_Kept = false;
    m_Span_Walk_First = 0;
    m_Span_Walk_Samples = 0;
    m_Span_Walk_Shortfall = 0;
}

// The view button of the walk-test graph: the whole recording with the test found in it, or
// back to the walk-test window of the open test.
void graphs::GraphPanel::Span_Switch() {
    g_Borg_Prompt_Minutes.fill(0);
    if (List2->visible()) {
        // Opening the sample list hid these two strips if the Borg labels were visible.
        // Sample_List_Hide does not bring them back, so it is done here.
        if (Label35[0].visible()) {
            f.VSDraw7()[3].setVisible(true);
            f.VSDraw7()[4].setVisible(true);
        }
        Sample_List_Hide();
    }
    if (f.SSCommand6()[4].caption() == kSpanWalkCaption) {
        Span_To_Whole();
    } else {
        Span_To_Walk();
    }
}

void graphs::GraphPanel::Span_To_Whole() {
    f.SSCommand6()[4].setCaption(kSpanWholeCaption);
    g_Full_Span_View = 1;
    skipOnFailure([this] { f.Label65()[0].setEnabled(false); });
    f.SSPanel6()[3].setEnabled(true);
    f.SSFrame2()->setEnabled(true);
    f.SSFrame4()->setEnabled(true);
    platform::DoEvents();
    spanButtonsEnabled(*this, f, false);
    // Kept for a recording that has no test file to reload the window from.
    m_Span_Walk_Kept = true;
    // Stored before the window is overwritten below. The shortfall comes from the Keep copy, but
    // goes back into g_Pre_Rest_Shortfall.
    m_Span_Walk_First = g_Window_First;
    m_Span_Walk_Samples = g_Window_Samples;
    m_Span_Walk_Shortfall = g_Pre_Rest_Shortfall_Keep;
    g_Window_First = 0;
    g_Window_Samples = g_Window_Samples_Kept;
    // The sample-to-position maps are made again for the whole recording.
    g_Plot_X_Built = 0;
    g_Range_End_Sample = 0;
    skipOnFailure([] { Module1::Sample_Count_Calc(); });
    // Set to 0 again here and before the drawing, so that each stage starts at the beginning of
    // the recording whatever the calls before it left there.
    g_Window_First = 0;
    skipOnFailure(Module1::MinMax_Header_Show);
    skipOnFailure(Module1::Time_Axis_Labels);
    if (store::trimBlanks(f.SSCommand6()[0].caption()) == QStringLiteral("自動 スケール")) {
        // The standard limits go in first, so the captions hold usable numbers even if Auto_Seigen
        // fails.
        Label2->setCaption(QString::number(g_Std_Scale_Spo2_High));
        Label1->setCaption(QString::number(g_Std_Scale_Spo2_Low));
        Label9->setCaption(QString::number(g_Std_Scale_Pulse_High));
        Label10->setCaption(QString::number(g_Std_Scale_Pulse_Low));
        skipOnFailure([this] { Auto_Seigen(); });
    }
    g_Window_First = 0;
    skipOnFailure(Module1::Trend_Graph_Draw);
    skipOnFailure([this] { All_Spn_6mw_Show(); });
    // The analysis walks the whole recording from now on.
    g_Span_Samples = g_Window_Samples;
    // The first pass ran with the old g_Span_Samples; this one draws with the whole span in it.
    skipOnFailure(Module1::Trend_Graph_Draw);
    skipOnFailure([this] { All_Spn_6mw_Show(); });
}

void graphs::GraphPanel::Span_To_Walk() {
    g_Plot_Window_Offset = 0;
    f.SSCommand6()[4].setCaption(kSpanWalkCaption);
    g_Live_Start_Flag = Test_Record.Live_Start_Flag;
    g_Full_Span_View = 0;
    skipOnFailure([this] {
        // Row 0 and below name no test, so the date is then left as it is.
        if (f.vsFlexGrid2()->row() > 0) {
            g_Test_Date =
                store::trimBlanks(f.vsFlexGrid2()->textMatrix(f.vsFlexGrid2()->row(), 10));
        }
    });
    g_Walk_Graph_Made = 1;
    spanButtonsEnabled(*this, f, true);
    skipOnFailure([this] { f.Label65()[0].setEnabled(true); });
    g_Past_Test_State = 0;
    f.window().setMousePointer(platform::Form::Hourglass);
    // The load sees 0 for a stored kind of 1, and 1 for any other kind. A 0 still there after the
    // load is raised to 1 below, before the analysis and the drawing.
    g_Graph_Kind = Test_Record.Graph_Kind == 1 ? 0 : 1;
    const QString testFile = store::trimBlanks(g_Test_File);
    // With neither a test file nor a stored window, the window globals stay as they are and the
    // drawing goes on with them.
    if (!testFile.isEmpty() && QFileInfo::exists(store::recordFilePath(g_Data_Folder, testFile))) {
        skipOnFailure([this] { f.Test_File_Load(); });
    } else if (m_Span_Walk_Kept) {
        g_Window_First = m_Span_Walk_First;
        g_Window_Samples = m_Span_Walk_Samples;
        g_Pre_Rest_Shortfall = m_Span_Walk_Shortfall;
        g_Plot_X_Built = 0;
        skipOnFailure(Module1::MinMax_Header_Show);
        skipOnFailure(Module1::Time_Axis_Labels);
    }
    // The stored window serves one way back; the next needs Span_To_Whole to store it again.
    m_Span_Walk_Kept = false;
    if (g_Graph_Kind == 0) {
        g_Graph_Kind = 1;
    }
    // The analysis runs before any drawing. The Borg marks and markers are repeated after the
    // trend graph so that they end up on top of it.
    skipOnFailure(Module1::Walk_Test_Analysis);
    skipOnFailure(Module1::Trend_Marker_Draw);
    skipOnFailure(Module1::Borg_Graph_Draw);
    skipOnFailure(Module1::Trend_Graph_Draw);
    skipOnFailure(Module1::Borg_Graph_Draw);
    skipOnFailure(Module1::Trend_Marker_Draw);
    // The reloaded test was saved with a comparison: its compared tests are loaded again.
    const bool compared = Test_Record.Past_Test_State == 1;
    // The state was set to 0 before the load and becomes 2 only for a test stored with a
    // comparison. The compared rows are also opened when g_Cmp_Count is not 0, but the state then
    // stays as it was.
    if (compared) {
        g_Past_Test_State = 2;
    }
    if (compared || g_Cmp_Count != 0) {
        skipOnFailure([this] { f.compare().vsFlexGrid1_Row_Open(); });
    }
    if (compared) {
        skipOnFailure([this] { f.Label65()[0].setEnabled(true); });
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}
