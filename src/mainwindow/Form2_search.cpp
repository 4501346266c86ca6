/*
 * Handles the search fields of the history list: which field is shown, how its colour follows the
 * focus, and the search by ID or name. Combo6 holds the criterion as text, and the handlers
 * compare against that exact wording. Choosing a criterion sets g_Search_Item_Chosen to 1; closing
 * the search sets it to 0 and loads the full list again. A start press filters the folder's
 * listing and refills the grid through Search_Grid_Fill.
 */
#include "mainwindow/FieldColours.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistorySearch.h"
#include "mainwindow/Module1_TestList.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

using platform::colour::kWhite;
using platform::keys::kEnter;

}  // namespace

void Form2::Text5_GotFocus() {
    Text5->setBackColor(mainwindow::kFieldFocusColour);
}

void Form2::Text6_GotFocus() {
    Text6->setBackColor(mainwindow::kFieldFocusColour);
}

// Enter hands the search text over to the start button, which the operator then presses; the
// box is left white.
void Form2::Text5_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter) {
        SSCommand17[0].setFocus();
        // Set after the focus has moved, so white is the last colour applied even if
        // Text5_LostFocus runs during setFocus.
        Text5->setBackColor(kWhite);
    }
}

void Form2::Text6_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter) {
        SSCommand17[0].setFocus();
        Text6->setBackColor(kWhite);
    }
}

void Form2::Text5_LostFocus() {
    Text5->setBackColor(platform::syscolor::kWindowBackground);
}

void Form2::Text6_LostFocus() {
    Text6->setBackColor(platform::syscolor::kWindowBackground);
}

void Form2::Search_Box_Show(platform::TextBox* box) {
    box->setTopTwips(Combo6->topTwips());
    box->setVisible(true);
    box->setFocus();
}

// The criterion shows the field its value is typed or picked in.
void Form2::Combo6_Click() {
    // While Label59[0] shows the total file count, a choice is refused with a beep and nothing
    // changes.
    if (Label59[0].caption().contains(QStringLiteral("総ファイル数"))) {
        platform::Beep();
        return;
    }
    // All fields are hidden first, so changing from ID to a date leaves just the two date lists. A
    // criterion not named below leaves them all hidden.
    Text5->setVisible(false);
    Text6->setVisible(false);
    Combo7[0].setVisible(false);
    Combo7[1].setVisible(false);
    g_Search_Item_Chosen = 1;
    const QString criterion = trimBlanks(Combo6->text());
    if (criterion == QStringLiteral("ID")) {
        Search_Box_Show(Text5);
    } else if (criterion == QStringLiteral("名前")) {
        Search_Box_Show(Text6);
    } else if (criterion == QStringLiteral("受付日") || criterion == QStringLiteral("検査日")) {
        Combo7[0].setVisible(true);
        Combo7[1].setVisible(true);
    }
}

// "各項目検索" opens the search frame in place of its own frame, ready for a name.
void Form2::SSPanel17_Click(int Index) {
    if (Index != 0) {
        return;
    }
    if (Frame1[14].visible()) {
        Frame1[14].setVisible(false);
    }
    Frame9[0].setVisible(true);
    // The criterion has to match the box opened below, since SSCommand17_Click picks the field to
    // read from Combo6 and not from what is visible.
    Combo6->setText(QStringLiteral("名前"));
    g_Search_Item_Chosen = 1;
    Search_Box_Show(Text6);
}

// Index 1 closes the search; other indexes run it. Label59_Click also calls this with 0 to bring
// the found rows back unsorted.
void Form2::SSCommand17_Click(int Index) {
    if (Index == 1) {
        Combo6->setText(QString());
        Frame9[0].setVisible(false);
        Text5->setVisible(false);
        Text6->setVisible(false);
        Combo7[0].setVisible(false);
        Combo7[1].setVisible(false);
        g_Search_Item_Chosen = 0;
        Frame1[14].setVisible(true);
        Module1::kensa_File_Show();
        return;
    }
    const QString criterion = trimBlanks(Combo6->text());
    mainwindow::SearchField field = mainwindow::SearchField::Id;
    QString text;
    if (criterion == QStringLiteral("ID")) {
        text = Text5->text();
    } else if (criterion == QStringLiteral("名前")) {
        field = mainwindow::SearchField::Name;
        text = Text6->text();
    } else {
        return;
    }
    setMousePointer(Hourglass);
    const store::TestListing listing = store::listTestFiles(g_Data_Folder, &History_List_Cache);
    Search_Grid_Fill(mainwindow::searchRows(listing.rows, field, text));
    setMousePointer(DefaultPointer);
}

// The history grid with the tests found.
void Form2::Search_Grid_Fill(const std::vector<store::TestListRow>& rows) {
    // Cleared first, so rows of an earlier, longer result do not stay below the new ones.
    vsFlexGrid2->clearCells();
    Module1::History_Grid_Fill(rows, static_cast<int>(rows.size()));
}
