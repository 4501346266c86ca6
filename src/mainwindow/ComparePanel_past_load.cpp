/*
 * Turns presses and keys on the past-test list into ticked rows, and loads the ticked tests into
 * the comparison graphs and tables. A click checks the row's files, changes its tick and calls
 * vsFlexGrid1_Row_Open, which drops the earlier comparison and loads the ticked rows afresh from
 * top to bottom, using Past_Test_Take_In and then Past_Test_Draw. The loader goes by the row
 * colour, so a tick must be painted before it runs; the row flags, the ticked file names and the
 * selection text are kept beside it.
 */
#include <QFileInfo>

#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/CompareGlobals.h"
#include "common/FieldNumbers.h"
#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_CompareGraphs.h"
#include "graphs/Module1_LapPage.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/CompareFrame.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/PastTestList.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

namespace {

// The row's files: the name and key of columns 2 and 7.
QString pastLoadBaseName(const platform::VSFlexGrid& grid, int row) {
    return store::testBaseName(store::trimBlanks(grid.textMatrix(row, 2)),
                               store::trimBlanks(grid.textMatrix(row, 7)));
}

// The colour of column 1 is the tick itself, not just its display: the loader finds the tests to
// compare through this check, and repainting a row changes the choice.
bool pastLoadTicked(const platform::VSFlexGrid& grid, int row) {
    return grid.cellBackColorAt(row, 1) == mainwindow::kPastRowTickColour;
}

// The last data row: the scans stop at the first row without a number.
int pastLoadLastRow(const platform::VSFlexGrid& grid) {
    int r = 1;
    while (r < grid.rows() && !store::trimBlanks(grid.textMatrix(r, 0)).isEmpty()) {
        ++r;
    }
    // An empty list gives 0, so loops from 1 to the last row do nothing. With rows 1 to 4
    // numbered, r stops at 5 and the result is 4.
    return r - 1;
}

// Rows beyond the flags' 500 keep their tick by the test's file alone.
void pastLoadFlag(int row, int value) {
    if (row >= 0 && row < int(g_Cmp_Row_Selected.size())) {
        g_Cmp_Row_Selected[std::size_t(row)] = value;
    }
}

}  // namespace

namespace mainwindow {

// Column 1 has to be among the painted cells because pastLoadTicked reads it. An unticked row
// returns to its band by number: row 5 to the window background, row 6 to light grey. The flags
// and the ticked file names are left to the caller.
void ComparePanel::Past_Row_Colour(int row, bool ticked) {
    const std::uint32_t colour = ticked         ? mainwindow::kPastRowTickColour
                                 : row % 2 == 1 ? platform::syscolor::kWindowBackground
                                                : platform::colour::kLightGrey;
    for (int c = 7; c >= 1; --c) {
        vsFlexGrid1->setCellBackColorAt(row, c, colour);
    }
}

// Compares the last pointer height stored by vsFlexGrid1_MouseMove with the header's height, so
// that a press on the header neither ticks nor loads a row.
bool ComparePanel::Past_Row_Above_Header() const {
    return f.Grid_Mouse_Y() < vsFlexGrid1->rowHeight(0);
}

// Puts back the pointer and the grid, which a row press had set to the hourglass and disabled. It
// does not end the load: the caller must return, and clear g_Cmp_Loading first if it had set it.
void ComparePanel::Past_Load_Refused(const QString& caption, const QString& text) {
    f.window().setMousePointer(platform::Form::DefaultPointer);
    storemessages::notify(caption, text);
    vsFlexGrid1->setEnabled(true);
}

void ComparePanel::vsFlexGrid1_MouseMove(int, int, double, double Y) {
    f.Grid_Mouse_Y() = int(std::lround(Y));
}

void ComparePanel::vsFlexGrid1_LostFocus() {
    vsFlexGrid1->setCol(0);
}

// Enter acts as a click on the current row. Up and Down move the painted tick to a single
// neighbouring row without loading a test or touching the flags and the ticked file names.
void ComparePanel::vsFlexGrid1_KeyDown(int& KeyCode, int) {
    platform::VSFlexGrid& grid = *vsFlexGrid1;
    if (KeyCode == platform::keys::kEnter) {
        g_List_Col = grid.col();
        vsFlexGrid1_Row_Click();
        return;
    }
    if (KeyCode != platform::keys::kUp && KeyCode != platform::keys::kDown) {
        return;
    }
    const int r = grid.row();
    const int step = KeyCode == platform::keys::kUp ? -1 : 1;
    const int last = pastLoadLastRow(grid);
    for (int row = 1; row <= last; ++row) {
        if (pastLoadTicked(grid, row)) {
            Past_Row_Colour(row, false);
        }
    }
    // The tick stops at both ends: Up in row 1 would give 0 and Down in row 5 of 5 would give 6,
    // so both keep r. Row 0, the header, is not painted.
    const int target = (r + step > last || r + step <= 0) ? r : r + step;
    if (target >= 1) {
        Past_Row_Colour(target, true);
    }
    grid.setRow(r);
}

void ComparePanel::vsFlexGrid1_Row_Click() {
    if (Past_Row_Above_Header()) {
        return;
    }
    platform::VSFlexGrid& grid = *vsFlexGrid1;
    f.window().setMousePointer(platform::Form::Hourglass);
    grid.setEnabled(false);
    Cmp_List_Pressed = 1;
    const int pressed = grid.row();
    // The token's last three characters are the row number; the end of this method reads the row
    // back from them.
    g_Cmp_Token = mainwindow::pastRowToken(pressed);
    g_Past_File_Key = store::fileKeyNumber(store::trimBlanks(grid.textMatrix(pressed, 7)));
    g_Past_File_Name = store::trimBlanks(grid.textMatrix(pressed, 2));
    const QString base = pastLoadBaseName(grid, pressed);
    // Both files must exist before a tick is changed, so a refused row leaves the earlier choice
    // and its drawing in place.
    if (!QFileInfo::exists(store::sampleFilePath(g_Data_Folder, base)) ||
        !QFileInfo::exists(store::recordFilePath(g_Data_Folder, base))) {
        Past_Load_Refused(QStringLiteral(" 選択データファイル"),
                          QStringLiteral("無効データファイル  "));
        return;
    }
    g_List_Col = grid.col();
    g_Pressed_List_Row = pressed;
    g_List_Number = store::trimBlanks(grid.textMatrix(pressed, 0)).toInt();
    const bool multiple = Command9[1].caption() == QStringLiteral("複数選択");
    // Single choice first takes away the ticks in all three places, flag, file name and colour.
    // The pressed row is then always ticked below, even if it had been ticked before.
    if (!multiple) {
        for (int r = 1; r <= pastLoadLastRow(grid); ++r) {
            if (pastLoadTicked(grid, r)) {
                pastLoadFlag(r, 0);
                g_Cmp_Ticked_Files.remove(pastLoadBaseName(grid, r));
                Past_Row_Colour(r, false);
            }
        }
    }
    if (pressed > 0 && pressed < grid.rows()) {
        // The flag is set ahead of the decision, so the branches that end without a tick must take
        // it back.
        pastLoadFlag(pressed, 1);
        if (multiple && pastLoadTicked(grid, pressed)) {
            // A second press unticks a row only while more than one test is compared. With two
            // loaded the pressed one goes; with one loaded it stays, and is simply loaded again.
            if (g_Cmp_Count > 1) {
                pastLoadFlag(pressed, 0);
                g_Cmp_Ticked_Files.remove(base);
                Past_Row_Colour(pressed, false);
                g_Cmp_Selection = mainwindow::pastSelectionWithout(g_Cmp_Selection, g_Cmp_Token);
            }
        } else if (multiple && g_Cmp_Count >= 9) {
            // Nine compared tests and the shown one make the ten that the message allows. The
            // count is that of the last load, and the refusal comes before the row is painted.
            g_Cmp_Selection = mainwindow::pastSelectionWithout(g_Cmp_Selection, g_Cmp_Token);
            pastLoadFlag(pressed, 0);
            Past_Load_Refused(QStringLiteral(" 選択数"),
                              QStringLiteral("選択数は 10 までです。  "));
            return;
        } else {
            g_Cmp_Ticked_Files.insert(base);
            Past_Row_Colour(pressed, true);
            g_Cmp_Selection += g_Cmp_Token;
        }
    }
    f.SSPanel6()[3].setEnabled(true);
    f.SSCommand6()[0].setEnabled(true);
    f.SSCommand6()[4].setEnabled(true);
    vsFlexGrid1_Row_Open();
    grid.setFocus();
    // The loader moves the current row through the whole grid, so the pressed row must be set
    // again after it.
    grid.setRow(g_Cmp_Token.right(3).toInt());
}

// Draws the shown test alone again, empties the comparison tables and reloads the ticked tests.
// Nothing is added to an earlier comparison, so unticking a row needs no removal of its curve or
// table entries. It runs both from a click and from a double click.
void ComparePanel::vsFlexGrid1_Row_Open() {
    using shell::skipOnFailure;
    if (Past_Row_Above_Header()) {
        return;
    }
    platform::VSFlexGrid& grid = *vsFlexGrid1;
    f.window().setMousePointer(platform::Form::Hourglass);
    for (const auto& [i, spin] : f.graph().CSSpin3) {
        spin->setEnabled(true);
    }
    g_Cmp_Loading = 1;
    if (f.graph().SSCommand9->visible()) {
        skipOnFailure([this] { f.SSCommand4_Click(); });
        // The labels work in pairs, 0 with 1 up to 8 with 9: where the odd one is blank, its even
        // partner is blanked too.
        for (int i = 0; i <= 8; i += 2) {
            if (store::trimBlanks(f.testData().Label38[i + 1].caption()).isEmpty()) {
                f.testData().Label38[i].setCaption(QString());
            }
        }
    }
    if (g_Multi_Select == 0) {
        g_Max_Sample_Count = 0;
    }
    g_Past_List_Redraw = 1;
    skipOnFailure([] { Module1::Walk_Test_Analysis(); });
    // A longer past test loaded before must not stretch the shown test's window.
    g_Window_Samples = f.Protocol_Samples();
    skipOnFailure([] { Module1::Trend_Graph_Draw(); });
    skipOnFailure([] { Module1::Trend_Marker_Draw(); });
    skipOnFailure([] { Module1::Borg_Graph_Draw(); });
    g_Past_List_Redraw = 0;

    // Slots are filled from 1 upwards, so those beyond the new count must be emptied here. After
    // five tests and then two, slots 3 to 5 would otherwise still hold the old laps.
    for (int slot = 1; slot <= 10; ++slot) {
        for (int lap = 0; lap <= 30; ++lap) {
            g_Lap_Time_Table[std::size_t(slot)][std::size_t(lap)].clear();
        }
        g_Lap_Length_Table[std::size_t(slot)].clear();
    }
    for (int i = 0; i <= 10; ++i) {
        g_Hist_Spo2_Recovery[std::size_t(i)].clear();
        g_Hist_Pulse_Recovery[std::size_t(i)].clear();
        g_Hist_Walk_Dist[std::size_t(i)].clear();
        g_Hist_Ref_Dist[std::size_t(i)].clear();
        g_Hist_Achievement[std::size_t(i)].clear();
    }
    for (QString& date : g_Hist_Test_Date) {
        date.clear();
    }
    g_Cmp_Load_Index = 0;
    g_Cmp_Load_Index_Graph = 0;
    g_Cmp_Count = 0;
    bool legs = false;

    // Slots follow the order in the list, not the order of the presses: with rows 2, 5 and 7
    // ticked, row 5 becomes slot 2.
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setRow(r);
        grid.setCol(1);
        if (!pastLoadTicked(grid, r)) {
            continue;
        }
        ++g_Cmp_Count;
        // The count has already gone up for this row, so the tenth ticked row arrives as 10 and is
        // set back to 9, the number of tests loaded.
        if (g_Cmp_Count >= 10) {
            g_Cmp_Selection = mainwindow::pastSelectionWithout(g_Cmp_Selection, g_Cmp_Token);
            g_Cmp_Count = 9;
            // The comparison drawn so far stays; the trend drawing must not stay in its
            // loading path after the refusal.
            g_Cmp_Loading = 0;
            Past_Load_Refused(QStringLiteral(" 選択数"),
                              QStringLiteral("選択数は 10 までです。  "));
            return;
        }
        g_Cmp_Load_Index = g_Cmp_Count;
        g_Cmp_Load_Index_Graph = g_Cmp_Count;
        // In state 2 the first ticked row loads the test already named in g_Past_File_Key and
        // g_Past_File_Name. The state then drops to 1, so later rows use their own name and key.
        if (g_Past_Test_State == 2) {
            g_Past_Test_State = 1;
        } else {
            g_Past_File_Key = store::fileKeyNumber(store::trimBlanks(grid.textMatrix(r, 7)));
            g_Past_File_Name = store::trimBlanks(grid.textMatrix(r, 2));
        }
        platform::DoEvents();
        store::Test_Record record;
        // The limit of 10 refuses a last index of 10 and accepts 11, so a test needs at least
        // twelve samples. A missing file and a short one give the same message, and the remaining
        // ticked rows are not loaded.
        if (Past_Test_Take_In(10, record) != PastLoad::Loaded) {
            g_Cmp_Loading = 0;
            Past_Load_Refused(QStringLiteral(" 無効"), QStringLiteral("無効データファイル  "));
            return;
        }
        const std::size_t k = std::size_t(g_Cmp_Count);
        g_Hist_Test_Date[k] = store::trimBlanks(record.Test_Date);
        // g_Cmp_Lap_Time holds one test at a time and the next pass overwrites it, so its laps are
        // copied to this test's slot now.
        for (int lap = 1; lap <= 30; ++lap) {
            g_Lap_Time_Table[k][std::size_t(lap)] = g_Cmp_Lap_Time[std::size_t(lap)];
        }
        g_Lap_Length_Table[k] = store::trimBlanks(record.Lap_Length);
        g_Cmp_Lap_Form = QString::number(record.Lap_Form);
        // One compared test with a leg value is enough, and a later test without any does not
        // switch it off.
        legs = legs || std::any_of(g_Cmp_Borg_Legs.begin(), g_Cmp_Borg_Legs.end(),
                                   [](double v) { return v != 0; });
        Past_Test_Draw();
    }

    g_Cmp_Loading = 0;
    Cmp_Readouts_Show(legs);
    if (g_Cmp_Count < 1) {
        for (const auto& [i, spin] : f.graph().CSSpin3) {
            spin->setEnabled(false);
        }
    } else {
        if (Command9[1].enabled()) {
            Command9[0].setEnabled(true);
        }
        skipOnFailure(graphs::runRecoveryTimeComparison);
        skipOnFailure(graphs::runRefDistanceComparison);
        skipOnFailure(Module1::Lap_Speed_Analysis);
        skipOnFailure(Module1::Lap_Axis_Set);
        // The lap analysis has just run with the index in force; it runs again with 11, which lies
        // outside the slots 1 to 10.
        g_Lap_Cmp_Index = 11;
        g_Lap_Ref_Mode = 0;
        skipOnFailure(Module1::Lap_Speed_Analysis);
        skipOnFailure(graphs::runDistanceCorrelation);
        // A click on the list while the lap page shows one test at a time moves it on to the
        // first chosen test.
        if (Cmp_List_Pressed == 1) {
            Cmp_List_Pressed = 0;
            if (store::trimBlanks(f.Label25()[30].caption()).contains(QLatin1Char('/')) &&
                (g_Lap_Cmp_Index == 0 || g_Lap_Cmp_Index == 11)) {
                f.evaluation().Command17_Click(4);
            }
        }
    }
    f.Label65()[5].setCaption(mainwindow::pastSelectionCaption(g_Cmp_Count));
    grid.setEnabled(true);
    skipOnFailure([this] { f.graph().GF_Dsp_Copy(); });
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// The compared test's read-outs, with its legs Borg only when it holds leg values.
void ComparePanel::Cmp_Readouts_Show(bool legs) {
    for (const int i : {5, 6, 7, 14}) {
        f.graph().Label19[i].setVisible(true);
    }
    for (const int i : {1, 5, 7, 10}) {
        f.Label29()[i].setVisible(true);
    }
    // The leg controls go on and off together. The list's loader passes true if any of its tests
    // has leg values, the print run's reload judges its one test.
    f.graph().Label19[4].setVisible(legs);
    f.graph().SSPanel13->setVisible(legs);
    f.graph().SSPanel14->setVisible(legs);
    for (const int i : {12, 13, 14}) {
        f.Label29()[i].setVisible(legs);
    }
}

}  // namespace mainwindow
