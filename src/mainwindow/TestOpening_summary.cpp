/*
 * Readies the main window and the launcher for a test chosen in the list, and decides whether the
 * opening ends on its saved walk-test graph. Open_Summary copies values already shown in the
 * controls into the launcher's labels, then reads the test's file into Test_Record and returns the
 * decision. Row_Open_Restore calls Open_Saved_Graph_Items only after a true result, so that method
 * can rely on the record read here. Its result starts as false there, so a summary that does not
 * reach its end leads to the plain path.
 */
#include <optional>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/FieldNumbers.h"
#include "common/LauncherRequests.h"
#include "common/ListFileCaption.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "common/WalkWindowCut.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_ResultLabels.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "platform/VSDraw.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

using shell::skipOnFailure;
using store::trimBlanks;

namespace {

// Stands for a blank item, so that an empty field still shows as a gap to be filled on the
// launcher.
const QString kOpenSummaryBlank = QStringLiteral("___");

// The summary item of the launcher: the source's text, or "___" when it holds only blanks.
QString openSummaryItem(const QString& source) {
    const QString text = trimBlanks(source);
    return text.isEmpty() ? kOpenSummaryBlank : text;
}

}  // namespace

namespace mainwindow {

// The shown axis kept as scale, view and limit; the controls of a shown test opened; the
// launcher's summary of this test; the file caption; the test's own phase lengths. Returns true
// when the test opens on its saved walk-test graph.
bool TestOpening::Open_Summary() {
    // One end of one axis: the label that shows it and the three globals that take its number, so
    // that a single loop can serve the four ends.
    struct AxisSets {
        platform::Label* label;
        int* scale;
        int* view;
        int* axis;
    };
    const AxisSets axes[] = {
        {f.graph().Label2, &g_Scale_Spo2_Top, &g_View_Spo2_Top, &g_Axis_Spo2_Top},
        {f.graph().Label9, &g_Scale_Pulse_Top, &g_View_Pulse_Top, &g_Axis_Pulse_Top},
        {f.graph().Label1, &g_Scale_Spo2_Bottom, &g_View_Spo2_Bottom, &g_Axis_Spo2_Bottom},
        {f.graph().Label10, &g_Scale_Pulse_Bottom, &g_View_Pulse_Bottom, &g_Axis_Pulse_Bottom},
    };
    for (const AxisSets& a : axes) {
        // A caption that gives no whole number leaves the three globals of that axis end as they
        // were. A caption read as 90 sets scale, view and axis to 90 together, so the three cannot
        // differ after this step.
        if (const std::optional<int> v = mainwindow::wholeNumber16(a.label->caption())) {
            *a.scale = *a.view = *a.axis = *v;
        }
    }
    f.graph().Command6->setEnabled(true);
    f.testData().Command4[1].setEnabled(true);
    f.testData().SSPanel4->setEnabled(true);
    f.SSPanel7->setEnabled(true);
    skipOnFailure([] { Forms::Form12().Command1[0].setEnabled(true); });

    platform::ControlArray<platform::Label>& labels17 = launcher::Label17();
    platform::ControlArray<platform::Label>& labels15 = launcher::Label15();
    // Has to come before the captions below are set, so that whatever it clears cannot be one of
    // the new values.
    skipOnFailure([] { Module1::Result_Labels_Clear(); });
    for (const int i : {41, 47, 87, 88, 89, 90}) {
        labels17[i].setVisible(false);
    }
    labels15[12].setVisible(false);
    labels15[10].setVisible(false);
    labels17[46].setVisible(false);
    labels17[40].setCaption(openSummaryItem(f.testData().Text9[3].text()));
    labels17[85].setCaption(openSummaryItem(f.testData().Label40[2].caption()));
    labels17[86].setCaption(openSummaryItem(f.testData().Label40[3].caption()));
    // The oxygen field decides the heading and the item together: with "2" the heading says oxygen
    // is used and the item shows 2, while blanks give the heading without oxygen and "___".
    const bool oxygen = !trimBlanks(f.testData().Text11[1].text()).isEmpty();
    labels15[8].setCaption(oxygen ? QStringLiteral("酸素使用( L/min)")
                                  : QStringLiteral("酸素なし( L/min)"));
    labels17[22].setCaption(openSummaryItem(f.testData().Text11[1].text()));

    skipOnFailure([this] { f.graph().Option1[g_Walk_Graph_Source].setValue(true); });
    g_Cmp_Selection.clear();
    // The loop starts at 1, so element 0 of VSDraw6 is not cleared here.
    for (int k = 1; k <= 5; ++k) {
        f.evaluation().VSDraw6[k].clear();
    }
    f.SSCommand6[0].setEnabled(true);
    f.graph().SSPanel13->setVisible(false);
    f.graph().SSPanel14->setVisible(false);

    // The same list row serves the file caption here and the check of column 10 that decides the
    // result at the end.
    const int row = f.history().vsFlexGrid2->row();
    const QString fileCaption = mainwindow::listFileCaption(row, g_File_Patient_Name);
    for (const int i : {7, 8}) {
        f.Label59[i].setForeColor(platform::syscolor::kButtonText);
        f.Label59[i].setCaption(fileCaption);
    }
    g_Test_Opened_From_List = 1;
    f.graph().SSPanel9[0].setEnabled(true);
    f.graph().SSPanel9[2].setEnabled(true);

    // g_Test_File and g_Data_Folder must already name the chosen test. The launcher items above
    // came from the controls; the phase lengths below come from this record.
    store::readTestRecordFile(store::recordFilePath(g_Data_Folder, trimBlanks(g_Test_File)),
                              Test_Record);
    Opened_Pre_Rest_Minutes = trimBlanks(Test_Record.Pre_Rest_Minutes);
    Opened_Walk_Minutes = trimBlanks(Test_Record.Walk_Minutes);
    Opened_Post_Rest_Minutes = trimBlanks(Test_Record.Post_Rest_Minutes);

    // A filled cell in column 10 counts only when that column was the one chosen and
    // g_Long_Rec_Entry is not 1. With a filled cell, g_List_Col 10 and g_Long_Rec_Entry 0 the
    // result is true; with g_Long_Rec_Entry 1 it is false. A g_List_Col of 100 gives true whatever
    // the cell holds.
    const bool graphCell = !trimBlanks(f.history().vsFlexGrid2->textMatrix(row, 10)).isEmpty() &&
                           g_List_Col == 10 && g_Long_Rec_Entry != 1;
    return graphCell || g_List_Col == 100;
}

// The saved-graph path's items: every result tab, the legs read-outs, the lap caption, the
// past-test list, the recovery marks and the walk-stop label.
void TestOpening::Open_Saved_Graph_Items() {
    // Tab_Koumoku_On_Off takes no argument, so the code has to be in place before the call.
    f.Tab_Item_Code = QStringLiteral("1111");
    skipOnFailure([this] { f.Tab_Koumoku_On_Off(); });
    // Open_Summary hid both panels; they come back only for a test with leg values.
    f.graph().SSPanel13->setVisible(m_Open_Leg_Values);
    f.graph().SSPanel14->setVisible(m_Open_Leg_Values);
    // The dual display is asked first: when both settings are 1, the caption names lap time and
    // speed. Speed alone is what remains when neither is 1.
    f.evaluation().Command17[25].setCaption(
        g_Lap_Dual_Display == 1   ? QStringLiteral("ﾗｯﾌﾟﾀｲﾑと速度")
        : g_Lap_Display_Mode == 1 ? QStringLiteral("ラップタイム")
                                  : QStringLiteral("速 度"));
    f.compare().vsFlexGrid1->clearCells();
    f.compare().vsFlexGrid1->setVisible(true);
    f.compare().vsFlexGrid1->setEnabled(false);
    // The count of one, g_Multi_Select at 0 and the single-selection caption below describe the
    // same state and have to change together.
    f.Label65[5].setCaption(QStringLiteral("選択数 [  1 / 10　]"));
    g_Area_Alt_Mode = 0;
    g_Pulse_Recovery_Index = 0;
    g_Spo2_Recovery_Index = 0;
    g_Multi_Select = 0;
    f.compare().Command9[1].setCaption(QStringLiteral("単数選択"));
    // Sample 0 stands for a test without a walk stop, and both labels are then hidden. Otherwise
    // the label and g_Walk_Stop_Time come from the same trimmed text, so the time shown and the
    // time kept agree.
    if (g_Walk_Stop_Sample != 0) {
        const QString stopText = trimBlanks(Test_Record.Walk_Stop_Text);
        f.Label42[1].setCaption(stopText);
        f.Label42[1].setVisible(true);
        g_Walk_Stop_Time = analysis::walkStopTimeFromCaption(stopText);
        f.Label42[0].setVisible(false);
    } else {
        f.Label42[1].setVisible(false);
        f.Label42[0].setVisible(false);
    }
}

}  // namespace mainwindow
