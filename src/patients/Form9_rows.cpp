/*
 * Turns a chosen row of the patient grid into the form's current patient. A click takes the row's
 * file name, reads that file, classifies it by its test date and, if that kind can be registered,
 * fills the panel and marks the row. Enter runs the same click path, while the arrow keys move
 * only the highlight and leave the chosen file as it was. Chosen_File and Chosen_Name, set by the
 * click, are what the registration button later compares and overwrites. The highlight has no
 * variable of its own: the cell colours hold it, and clearing looks for the focus colour.
 */
#include <cmath>

#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "patients/BirthFieldRules.h"
#include "patients/Form9.h"
#include "patients/PatientFileKind.h"
#include "patients/PatientFileList.h"
#include "patients/PatientFileRegister.h"
#include "patients/PatientGlobals.h"
#include "platform/Beep.h"
#include "platform/KeyCodes.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

// Also the background of the oxygen flow box while that box is disabled.
constexpr std::uint32_t kRowStripe = 0xE0E0E0;
const QString kChosenFileGone = QStringLiteral(" 選択したファイルが見つかりません。");

std::uint32_t stripeOf(int row) {
    return row % 2 == 1 ? platform::syscolor::kWindowBackground : kRowStripe;
}

}  // namespace

// The click handler gets no position, so the pointer's height is kept here for it to tell the
// header from the rows.
void Form9::vsFlexGrid3_MouseMove(int /*Button*/, int /*Shift*/, double /*X*/, double Y) {
    Grid_Pointer_Y = int(std::lround(Y));
}

// A press on a row opens the row's own file, names its kind and shows its patient. A file that
// has gone since the list was filled is said so and not made again.
void Form9::vsFlexGrid3_Click() {
    platform::VSFlexGrid& grid = *vsFlexGrid3;
    if (Grid_Pointer_Y < grid.rowHeight(0) || grid.rows() <= 1) {
        return;
    }
    setMousePointer(Hourglass);
    const int r = grid.row();
    if (trimBlanks(grid.textMatrix(r, 0)).isEmpty()) {
        setMousePointer(DefaultPointer);
        return;
    }
    Chosen_Key = store::fileKeyNumber(trimBlanks(grid.textMatrix(r, 8)));
    Chosen_Name = grid.textMatrix(r, 2);
    // Row 0 is the header, so grid row 3 is entry 2 of the list. A row beyond the list has its
    // file name built from its own name and key columns.
    Chosen_File =
        r <= int(Listed->rows.size())
            ? Listed->rows[r - 1].baseName
            : store::testBaseName(trimBlanks(Chosen_Name), store::fileKeyDigits(Chosen_Key));
    g_RT_Patient_File = Chosen_File;
    const std::optional<store::Test_Record> record =
        patients::readPatientFile(g_Data_Folder, Chosen_File);
    if (!record) {
        SSPanel5->setCaption(kChosenFileGone);
        SSPanel5->setForeColor(platform::colour::kRed);
        SSCommand4[0].setEnabled(false);
        platform::Beep();
        setMousePointer(DefaultPointer);
        return;
    }
    const store::TestFileKind kind = store::testFileKind(record->Test_Date);
    const patients::ChosenFileCaption caption = patients::chosenFileCaption(kind);
    SSPanel5->setCaption(caption.caption);
    SSPanel5->setForeColor(caption.colour);
    SSCommand4[0].setEnabled(caption.registrable);
    // A kind that cannot be registered stops here with its caption shown; the panel's values and
    // the highlight stay as they were.
    if (!caption.registrable) {
        platform::Beep();
        setMousePointer(DefaultPointer);
        return;
    }
    Patient_Show(*record);
    // The old mark must go before the new one is set, since clearing removes the focus colour from
    // whichever row has it.
    Highlight_Clear(8);
    Row_Highlight(r, 8);
    // Narrows the enabling above: a file of a registrable kind whose name is blank still leaves
    // the button disabled.
    SSCommand4[0].setEnabled(!trimBlanks(Text2[1].text()).isEmpty());
    setMousePointer(DefaultPointer);
}

void Form9::Patient_Show(const store::Test_Record& record) {
    const patients::PatientEntry entry = patients::patientEntryOf(record);
    Frame7->Texts_Show(entry);
    g_Sex_Set_By_Code = 1;
    Sex_Index = entry.sex;
    if (SSOption2.contains(Sex_Index)) {
        SSOption2[Sex_Index].setValue(true);
    }
    g_Sex_Set_By_Code = 1;
    Era_Index = entry.era;
    const QStringList& eras = patients::birth::eraNames();
    Combo1[5].setText(entry.era >= 1 && entry.era < eras.size() ? eras[entry.era] : eras[0]);
    // The year list is set up for the new era before the year itself is written below.
    Frame7->Era_Year_List_Set();
    g_Sex_Set_By_Code = 0;
    Combo1[0].setText(entry.birthYear);
    Combo1[1].setText(entry.birthMonth);
    Combo1[2].setText(entry.birthDay);
    Text3->setText(entry.age);
    Text11[1].setText(trimBlanks(record.O2_Flow));
    g_O2_Use = record.O2_Use;
    // A stored value without a matching button leaves the buttons unchanged, though g_O2_Use takes
    // it all the same.
    if (Option7.contains(g_O2_Use)) {
        Option7[g_O2_Use].setValue(true);
    }
    const bool oxygen = g_O2_Use == 1;
    Text11[1].setBackColor(oxygen ? platform::syscolor::kWindowBackground : kRowStripe);
    Text11[1].setEnabled(oxygen);
}

// Gives back their stripes to the highlighted rows above the first empty one.
void Form9::Highlight_Clear(int lastCol) {
    platform::VSFlexGrid& grid = *vsFlexGrid3;
    for (int i = 1; i < grid.rows(); ++i) {
        if (trimBlanks(grid.textMatrix(i, 0)).isEmpty()) {
            break;
        }
        // Column 1 speaks for the whole row: if it lacks the focus colour, the row's other cells
        // are not looked at.
        if (grid.cellBackColorAt(i, 1) == mainwindow::kFieldFocusColour) {
            for (int c = lastCol; c >= 1; --c) {
                grid.setCellBackColorAt(i, c, stripeOf(i));
            }
        }
    }
}

void Form9::Row_Highlight(int row, int lastCol) {
    for (int c = lastCol; c >= 1; --c) {
        vsFlexGrid3->setCellBackColorAt(row, c, mainwindow::kFieldFocusColour);
    }
    vsFlexGrid3->setCol(1);
}

// Enter presses the current row; the arrows move the highlight with the grid's own move, and
// read no file.
void Form9::vsFlexGrid3_KeyDown(int& KeyCode, int /*Shift*/) {
    platform::VSFlexGrid& grid = *vsFlexGrid3;
    if (KeyCode == platform::keys::kEnter) {
        g_List_Col = grid.col();
        vsFlexGrid3_Click();
        return;
    }
    if (KeyCode != platform::keys::kUp && KeyCode != platform::keys::kDown) {
        return;
    }
    const int r = grid.row();
    Highlight_Clear(7);
    const int target = r + (KeyCode == platform::keys::kUp ? -1 : 1);
    // At either end the current row is marked again: Up on row 1 gives target 0, which is the
    // header, so row 1 keeps the highlight.
    const bool inList = target > 0 && target < grid.rows();
    for (int c = 7; c >= 1; --c) {
        grid.setCellBackColorAt(inList ? target : r, c, mainwindow::kFieldFocusColour);
    }
}
