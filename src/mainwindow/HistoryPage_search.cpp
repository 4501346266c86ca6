#include "common/FieldColours.h"
#include "common/HistoryGlobals.h"
#include "common/HistorySearch.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/HistoryFrame.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/SearchKeys.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "platform/KeyCodes.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

using platform::colour::kWhite;
using platform::keys::kEnter;

}  // namespace

namespace mainwindow {

void HistoryPage::Text5_GotFocus() {
    Text5->setBackColor(mainwindow::kFieldFocusColour);
}

void HistoryPage::Text6_GotFocus() {
    Text6->setBackColor(mainwindow::kFieldFocusColour);
}

// Enter hands the search text over to the start button, which the operator then presses; the
// box is left white.
void HistoryPage::Text5_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter) {
        SSCommand17[0].setFocus();
        Text5->setBackColor(kWhite);
    }
}

void HistoryPage::Text6_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter) {
        SSCommand17[0].setFocus();
        Text6->setBackColor(kWhite);
    }
}

void HistoryPage::Text5_LostFocus() {
    Text5->setBackColor(platform::syscolor::kWindowBackground);
}

void HistoryPage::Text6_LostFocus() {
    Text6->setBackColor(platform::syscolor::kWindowBackground);
}

void HistoryPage::Search_Box_Show(platform::TextBox* box) {
    box->setTopTwips(Combo6->topTwips());
    box->setVisible(true);
    box->setFocus();
}

// The criterion shows the field its value is typed or picked in.
void HistoryPage::Combo6_Click() {
    if (f.Label59()[0].caption().contains(QStringLiteral("総ファイル数"))) {
        platform::Beep();
        return;
    }
    Text5->setVisible(false);
    Text6->setVisible(false);
    Combo8->setVisible(false);
    Combo7[0].setVisible(false);
    Combo7[1].setVisible(false);
    g_Search_Item_Chosen = 1;
    const QString criterion = trimBlanks(Combo6->text());
    if (criterion == QStringLiteral("ID")) {
        Search_Box_Show(Text5);
    } else if (criterion == QStringLiteral("名前")) {
        Search_Box_Show(Text6);
    } else if (criterion == QStringLiteral("受付日") || criterion == QStringLiteral("検査日")) {
        Combo7[0].setTopTwips(Combo6->topTwips());
        Combo7[1].setTopTwips(Combo6->topTwips());
        Combo7[0].setVisible(true);
        Combo7[1].setVisible(true);
    } else if (criterion == QStringLiteral("担当 医師")) {
        listOpsFillCombo8(1);
    } else if (criterion == QStringLiteral("理学療法士")) {
        listOpsFillCombo8(2);
    } else if (criterion == QStringLiteral("診断名")) {
        listOpsFillCombo8(3);
    }
}

// The staff and diagnosis values come from the pick lists, up to their first empty entry.
void HistoryPage::listOpsFillCombo8(int column) {
    Combo8->clear();
    Combo8->setTopTwips(Combo6->topTwips());
    Combo8->setVisible(true);
    for (int r = 1; r < int(g_Pick_Lists[column].size()); ++r) {
        const QString& entry = g_Pick_Lists[column][r];
        if (trimBlanks(entry).isEmpty()) {
            break;
        }
        platform::DoEvents();
        Combo8->addItem(entry);
        if (r == 1) {
            Combo8->setText(entry);
        }
    }
    Combo8->setFocus();
}

// A typed value is cut to what the stored field holds: 20 bytes.
void HistoryPage::Combo8_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter) {
        Combo8_LostFocus();
    }
}

void HistoryPage::Combo8_LostFocus() {
    searchValueFit(*Combo8);
}

// "各項目検索" opens the search frame in place of its own frame, ready for a name.
void HistoryPage::SSPanel17_Click(int Index) {
    if (Index != 0) {
        return;
    }
    if (f.Frame1()[14].visible()) {
        f.Frame1()[14].setVisible(false);
    }
    f.Frame9()[0].setVisible(true);
    Combo6->setText(QStringLiteral("名前"));
    g_Search_Item_Chosen = 1;
    Search_Box_Show(Text6);
}

void HistoryPage::SSCommand17_Click(int Index) {
    if (Index == 0) {
        f.window().setMousePointer(platform::Form::Hourglass);
        Search_Processing();
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    g_Search_Item_Chosen = 0;
    Combo6->setText(QString());
    f.Frame9()[0].setVisible(false);
    f.Frame1()[14].setVisible(true);
    for (QWidget* box : {static_cast<QWidget*>(Combo8), static_cast<QWidget*>(&Combo7[0]),
                         static_cast<QWidget*>(&Combo7[1]), static_cast<QWidget*>(Text5),
                         static_cast<QWidget*>(Text6)}) {
        box->setVisible(false);
    }
    platform::DoEvents();
    Module1::kensa_File_Show();
    // The chosen test stays the selected one, on whatever row the whole list shows it.
    const int chosen = Module1::History_Chosen_Row(*vsFlexGrid2, History_Base_Names);
    History_Row_Reselect(chosen != 0 ? chosen : g_List_Saved_Row);
    listOpsSortOffLook();
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// The history grid with the tests found.
void HistoryPage::Search_Grid_Fill(const std::vector<store::TestListRow>& rows) {
    vsFlexGrid2->clearCells();
    Module1::History_Grid_Fill(rows, static_cast<int>(rows.size()));
}

// The criterion is only picked from its list.
void HistoryPage::Combo6_KeyPress(int& KeyAscii) {
    searchCriterionKeyPress(KeyAscii);
}

// Year and month take digits only.
void HistoryPage::Combo7_KeyPress(int /*Index*/, int& KeyAscii) {
    searchDigitKeyPress(KeyAscii);
}

void HistoryPage::Combo7_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    searchDateKeyDown(KeyCode, Combo7[Index], SSCommand17[0]);
}

}  // namespace mainwindow
