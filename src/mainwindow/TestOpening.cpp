/*
 * Opens a stored test from the history list and clears what the test before it left in the window
 * and the globals. The row opening checks the press, resets the state, takes the row's key and
 * base name into the identity globals, asks when a brought-in patient file or recording is shown,
 * and then reads the files and fills the page. The identity globals are written before that
 * question, so a refusal may have to put the former ones back. Stack objects end the temporary
 * holds on the early returns as well.
 */
#include "mainwindow/TestOpening.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/CompareValues.h"
#include "common/GraphCreateGlobals.h"
#include "common/HistoryGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "device/Form12.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/PastGraphGlobals.h"
#include "live/LivePanel.h"
#include "live/RtImportPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "patients/PatientFileChange.h"
#include "platform/Beep.h"
#include "platform/EventPumps.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestSave.h"
#include "store/TimeText.h"

using shell::skipOnFailure;
using store::ShownKind;
using store::trimBlanks;

namespace {

// An index the array lacks gives a null pointer, and such a label is passed over.
void openEmptyCaption(const platform::ControlArray<platform::Label>& labels, int index) {
    if (platform::Label* label = labels.at(index)) {
        label->setCaption(QString());
    }
}

// Whichever way the opening ends, the Borg boxes it has not written are emptied.
class BorgTablesHold {
public:
    // The release can run twice: the row opening releases before its question, and the destructor
    // then releases again. Borg_Tables_Release has to bear the second call.
    explicit BorgTablesHold(Form2& f) : m_f(f) { f.testData().Borg_Tables_Hold(); }
    ~BorgTablesHold() { m_f.testData().Borg_Tables_Release(); }
    BorgTablesHold(const BorgTablesHold&) = delete;
    BorgTablesHold& operator=(const BorgTablesHold&) = delete;

private:
    Form2& m_f;
};

// What names the shown test, as the opening found it: the opening names the chosen test before
// the take-over question, and a brought-in patient file that stays shown takes its
// own name back, so that a delete, a reload or a save after it never reaches the chosen test.
class ShownIdentity {
public:
    ShownIdentity()
        : m_testFile(g_Test_File),
          m_openedTestFile(g_Opened_Test_File),
          m_openedPatientName(g_Opened_Patient_Name),
          m_openedKeyText(g_Opened_Key_Text),
          m_openedFileKey(g_Opened_File_Key) {}

    void putBack() const {
        g_Test_File = m_testFile;
        g_Opened_Test_File = m_openedTestFile;
        g_Opened_Patient_Name = m_openedPatientName;
        g_Opened_Key_Text = m_openedKeyText;
        g_Opened_File_Key = m_openedFileKey;
    }

private:
    QString m_testFile;
    QString m_openedTestFile;
    QString m_openedPatientName;
    QString m_openedKeyText;
    double m_openedFileKey;
};

}  // namespace

namespace mainwindow {

TestOpening::TestOpening(Form2& form) : f(form) {}

// The state a test shown before leaves behind is cleared before the row is read, so that an
// opening that stops early never mixes two tests.
void TestOpening::Open_Reset_State() {
    skipOnFailure([] {
        // The flag is raised inside the guarded call and lowered outside it, so it is back at 0
        // even when the list selection fails.
        g_Dl_List_Quiet = 1;
        Forms::Form12().List1->setListIndex(-1);
    });
    g_Dl_List_Quiet = 0;
    Shown_Test_Reset();
}

void TestOpening::Shown_Test_Reset() {
    g_After_Test_Phase = 0;
    g_Window_First_Kept = 0;
    Data_Taken_In = 0;
    f.graph().SSCommand4->setEnabled(false);
    f.graph().SSCommand7->setEnabled(false);
    // The name of the taken-in recording is kept while the caption still shows such a recording.
    if (store::shownKind(f.Label23[5].caption()) != ShownKind::RtCapture) {
        g_RT_Taken_File.clear();
    }
    for (const int i : {0, 1}) {
        f.graph().Label35[i].setVisible(false);
    }
    for (const int i : {3, 4}) {
        f.VSDraw7[i].setVisible(false);
    }
    f.evaluation().SSTab2->setTab(0);
    g_Diagnosis_Text.clear();
    g_Band_Rest_Start = 0;
    g_Band_Walk_Start = 0;
    g_Band_Walk_End = 0;
    g_Band_Rest_End = 0;
    for (QString* text :
         {&g_Cmp_Rest1_Start, &g_Cmp_Rest1_Length, &g_Cmp_Rest2_Start, &g_Cmp_Rest2_Length,
          &g_Cmp_Rest3_Start, &g_Cmp_Rest3_Length, &g_Cmp_Rest4_Start, &g_Cmp_Rest4_Length,
          &g_Cmp_Rest5_Start, &g_Cmp_Rest5_Length, &g_Cmp_MRC, &g_Cmp_GOLD, &g_Cmp_BP_Dia_After,
          &g_Cmp_BP_Sys_Before, &g_Cmp_BP_Dia_Before, &g_Cmp_BP_Sys_After}) {
        text->clear();
    }
    for (const int i : {49, 57, 65, 50, 58, 67}) {
        openEmptyCaption(f.Label17, i);
    }
    f.Frame23[8].setEnabled(false);
    g_Trend_X_Extent = 0;
    g_Window_Pad_Kind = 0;
    g_Stop_Fill_Done = 0;
    g_Walk_Start_Sample = 0;
    g_Click_Pos = 0;
    g_RT_Capture_Source = 0;
    g_Orig_Copied = 0;
    g_Walk_Stop_Sample = 0;
    g_Pre_Rest_Shortfall = 0;
    g_Pre_Rest_Shortfall_Keep = 0;
    g_Walk_Graph_Made = 0;
    g_Code260_Found = 0;
    f.testData().Text9[3].setText(QString());
    for (const int i : {12, 13}) {
        openEmptyCaption(f.Label46, i);
    }
    Opened_Recording_Controls();
    // A failure in the screen reset is skipped, so the tables and comparison values below are
    // cleared in any case.
    skipOnFailure(Module1::Analysis_Screen_Reset);
    for (auto& slot : g_Lap_Time_Table) {
        // Laps 0 to 30 make 31 texts, so a slot must hold at least that many.
        for (int lap = 0; lap <= 30; ++lap) {
            slot[lap].clear();
        }
    }
    for (auto* table : {&g_Hist_Spo2_Recovery, &g_Hist_Pulse_Recovery, &g_Hist_Spo2_Ref_Pair,
                        &g_Hist_Pulse_Ref_Pair, &g_Hist_Test_Date}) {
        table->fill(QString());
    }
    for (auto* table : {&g_Hist_Walk_Dist, &g_Hist_Ref_Dist, &g_Hist_Achievement}) {
        table->fill(QString());
    }
    g_Cmp_Load_Index = 0;
    g_Cmp_Load_Index_Graph = 0;
    g_Cmp_Count = 0;
    g_Cmp_Row_Selected.fill(0);
    // A stored test brings its own comparison back; a recording has none.
    g_Past_Test_State = 0;
    g_Past_File_Key = 0;
    g_Past_File_Name.clear();
    g_Max_Sample_Count = 0;
}

// Otherwise a save or a reload would take the last test's file, and a graph made on the recording
// that test's comment, marks and Borg values.
void TestOpening::New_Recording_Start() {
    // Either flag keeps the names and the record as they are; otherwise the whole record is
    // replaced by a default one, not emptied field by field.
    if (g_File_Is_Pretest == 1 || g_File_Is_Rt_Capture == 1) {
        return;
    }
    for (QString* identity :
         {&g_Test_File, &g_Opened_Test_File, &g_Opened_Patient_Name, &g_Opened_Key_Text}) {
        identity->clear();
    }
    ::Test_Record = store::Test_Record{};
}

void TestOpening::Opened_Recording_Controls() {
    for (const int i : {0, 1, 2, 3}) {
        f.graph().Option1[i].setEnabled(true);
        f.graph().CSSpin3[i].setEnabled(true);
    }
    f.Label46[7].setEnabled(true);
    f.SSCommand6[0].setEnabled(true);
    f.graph().SSPanel9[0].setEnabled(true);
    f.graph().SSPanel9[2].setEnabled(true);
    g_Live_Start_Flag = 0;
}

// Opens the stored test of the history list's current row into the window, in one fixed order.
void TestOpening::vsFlexGrid2_Row_Open() {
    platform::VSFlexGrid& grid = *f.history().vsFlexGrid2;
    // The header band is told by the pointer's height at its last move, not by the grid's current
    // row.
    if (f.Grid_Mouse_Y < grid.rowHeight(0)) {
        platform::Beep();
        f.setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    // With either flag at 1 the press goes to the import's own row opening, and nothing below
    // runs.
    if (g_File_Is_Rt_Capture == 1 || g_File_Is_Pretest == 1) {
        f.rtImport().Row_Open_Import();
        return;
    }
    // The window catches up once, with the opened test in place.
    const platform::pumps::YieldsHeld oneYield;
    g_File_Patient_Name.clear();
    if (f.Frame4->visible()) {
        return;
    }
    const BorgTablesHold borgTables(f);
    // The former names are copied here, before the row's names are written below. Locals end in
    // reverse order, so on leaving, the Borg boxes are released while the yields are still held.
    const ShownIdentity shownBefore;
    Open_Reset_State();
    // The opening goes on only while the live button shows its start caption.
    if (trimBlanks(f.live().SSCommand2->caption()) != QStringLiteral("開 始")) {
        f.setMousePointer(platform::Form::DefaultPointer);
        platform::Beep();
        return;
    }
    g_Live_Start_Flag = 0;
    f.SSCommand6[4].setEnabled(false);
    f.Label50[45].setVisible(false);
    f.graph().SSCommand11->setEnabled(true);
    g_Full_Span_View = 0;
    g_Walk_Start_Clock.clear();
    g_Run_Mode = 0;
    g_Live_Stopped = 0;
    if (grid.rows() <= 1) {
        return;
    }
    if (g_Borg_Chest_Mode == 1 && g_Borg_Legs_Mode == 2) {
        f.live().Timer28->setEnabled(true);
    }
    f.setMousePointer(platform::Form::Hourglass);
    g_Opened_Window_Samples = 0;
    g_Rest_Marker_Count = 0;
    openEmptyCaption(f.graph().Label19, 1);
    f.Label50[45].setCaption(QString());
    f.Label42[0].setCaption(QString());
    f.Label42[1].setCaption(QString());
    f.Label50[46].setCaption(QString());

    const int row = grid.row();
    g_Refresh_Row = row;
    if (trimBlanks(grid.textMatrix(row, 0)).isEmpty()) {
        platform::Beep();
        f.setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    const QString keyText = trimBlanks(grid.textMatrix(row, 11));
    // A row without a number was refused with a beep above; row 0 or a row without a key ends here
    // without one.
    if (row == 0 || keyText.isEmpty()) {
        grid.setEnabled(true);
        f.setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    bool keyIsNumber = false;
    keyText.toDouble(&keyIsNumber);
    // A key text that is no number becomes 0, and the test for 0 below ends the opening before any
    // file is read.
    g_File_Key = keyIsNumber ? store::fileKeyNumber(keyText) : 0.0;
    g_Opened_File_Key = g_File_Key;
    g_File_Patient_Name = trimBlanks(grid.textMatrix(row, 2));
    // Grid row 3 takes History_Base_Names[2], because row 0 is the header. A row beyond the list
    // gives an empty name, which leaves chosenTestBaseName with the patient name and the key to go
    // by.
    const QString listed = row <= int(f.history().History_Base_Names.size())
                               ? f.history().History_Base_Names[row - 1]
                               : QString();
    g_Test_File = patients::chosenTestBaseName(g_File_Patient_Name, g_File_Key, listed);
    if (g_File_Key == 0) {
        grid.setEnabled(true);
        f.setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    g_File_Base_Name = g_Test_File;
    g_Opened_Key_Text = keyText;
    g_Opened_Patient_Name = g_File_Patient_Name;
    g_Opened_Test_File = g_Test_File;
    f.testData().Frame3[0].setEnabled(true);
    for (const int i : {0, 1, 2, 3}) {
        f.testData().Label24[i].setEnabled(true);
    }
    f.testData().Combo2->setEnabled(true);
    f.testData().Combo3->setEnabled(true);

    // A press on a filled cell of column 10 passes over the take-over question, whatever kind of
    // file is shown.
    const bool byGraphCell = !trimBlanks(grid.textMatrix(row, 10)).isEmpty() && g_List_Col == 10;
    const ShownKind shown = store::shownKind(f.Label23[5].caption());
    if (!byGraphCell && (shown == ShownKind::PreRegistered || shown == ShownKind::RtCapture)) {
        // The hold ends before the question, so the Borg boxes not written by then are emptied
        // before the operator answers.
        f.testData().Borg_Tables_Release();
        const int answer = Row_Open_Take_Over();
        // Answer 2 goes on to open the chosen test. Another answer ends the opening, and the
        // former names come back unless Data_Taken_In is 1. Answer 1 with Data_Taken_In at 0, for
        // example, restores them and returns at once, while an answer other than 1 or 2 also
        // enables the grid and its frame again.
        if (answer != 2 && Data_Taken_In != 1) {
            shownBefore.putBack();
        }
        if (answer == 1) {
            return;
        }
        Data_Taken_In = 0;
        if (answer != 2) {
            grid.setEnabled(true);
            f.history().Frame10->setEnabled(true);
            f.setMousePointer(platform::Form::DefaultPointer);
            return;
        }
    }
    // A failed read ends the opening before the fields below are filled. After a good read the
    // patient fields come first and Row_Open_Restore runs last, with the page's fields already
    // handled.
    if (!Open_Read_Files()) {
        return;
    }
    Open_Patient_Fields();
    Open_Lung_Distance_Fields();
    Open_Rests_Laps();
    Open_Markers_Items();
    Row_Open_Restore();
}

}  // namespace mainwindow
