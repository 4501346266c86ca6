/*
 * Puts the state kept in Test_Record back into the globals and controls, then shows the header,
 * the time axis and the trend in that order. Test_File_Load reads the record file first and takes
 * the window from it; Shown_Test_Reload works on the record in memory and keeps the window on
 * screen. Both share testStateRestore and differ in the window rule they pass to it. The two
 * Module1 functions forward to the opening object of Form2, so callers need no access to that
 * object.
 */
#include "graphs/GraphPanel.h"
#include "mainwindow/Module1_TestLoad.h"

#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestOpening.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestLoad.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace {

// Sets controls only as far as restoreTestState got. The stages are compared with "<", so their
// order in the enum is part of the rule: a restore that ends before GraphSettings changes the lap
// captions and leaves the graph source, phases and axes as they were.
void testStateRestore(Form2& f, store::RestoredWindow window) {
    g_Test_Date = store::trimBlanks(Test_Record.Test_Date);
    const store::TestRestore restored = store::restoreTestState(Test_Record, window);
    for (int i = 0; i <= 29; ++i) {
        f.evaluation().Label76[i].setCaption(restored.lapLengthCaption);
    }
    if (restored.reached < store::TestRestore::GraphSettings) {
        return;
    }
    f.graph().Option1[restored.graphSource].setValue(true);
    if (restored.reached < store::TestRestore::PhaseMinutes) {
        return;
    }
    f.Frame23[0].setCaption(restored.phaseFrameCaption);
    // The flag is written again after the option is set, so it holds this value even if setting
    // the option changes it. A value other than 0 or 1 leaves the options alone.
    if (g_Start_By_Time == 0) {
        Forms::Form10().Option6[0].setValue(true);
        g_Start_By_Time = 0;
        f.Label46[7].setCaption(QStringLiteral("自動 （センサー）"));
    } else if (g_Start_By_Time == 1) {
        Forms::Form10().Option6[1].setValue(true);
        g_Start_By_Time = 1;
        g_Walk_Start_Clock = store::trimBlanks(g_Walk_Start_Clock);
    }
    // The three phase captions go to elements 0, 1 and 3; element 2 is not part of this set.
    f.Label15[0].setCaption(restored.phaseCaptions[0]);
    f.Label15[1].setCaption(restored.phaseCaptions[1]);
    f.Label15[3].setCaption(restored.phaseCaptions[2]);
    // Without axis captions the four labels keep their text. The order is SpO2 top, pulse top,
    // SpO2 bottom, pulse bottom, the same as in the axis table of Open_Summary.
    if (restored.axisCaptions) {
        f.graph().Label2->setCaption((*restored.axisCaptions)[0]);
        f.graph().Label9->setCaption((*restored.axisCaptions)[1]);
        f.graph().Label1->setCaption((*restored.axisCaptions)[2]);
        f.graph().Label10->setCaption((*restored.axisCaptions)[3]);
    }
}

}  // namespace

namespace mainwindow {

// The restored window gets its own time axis and extremes, not those of a view shown before
// (the whole recording).
void TestOpening::Test_File_Load() {
    // The restore below works on Test_Record, so the file has to be read before it.
    store::readTestRecordFile(store::recordFilePath(g_Data_Folder, store::trimBlanks(g_Test_File)),
                              Test_Record);
    testStateRestore(f, store::RestoredWindow::FromRecord);
    shell::skipOnFailure(Module1::MinMax_Header_Show);
    shell::skipOnFailure(Module1::Time_Axis_Labels);
    shell::skipOnFailure(Module1::Trend_Graph_Draw);
}

// The record's window may differ from the one shown (a walk start found again from its time), so
// a reload keeps the shown window and its cut.
void TestOpening::Shown_Test_Reload() {
    testStateRestore(f, store::RestoredWindow::KeepShown);
    shell::skipOnFailure(Module1::MinMax_Header_Show);
    shell::skipOnFailure(Module1::Time_Axis_Labels);
    shell::skipOnFailure(Module1::Trend_Graph_Draw);
}

}  // namespace mainwindow

void Module1::Test_File_Load() {
    Forms::Form2().opening().Test_File_Load();
}

void Module1::Shown_Test_Reload() {
    Forms::Form2().opening().Shown_Test_Reload();
}
