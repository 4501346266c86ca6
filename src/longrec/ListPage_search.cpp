#include <QWidget>

#include "common/FieldColours.h"
#include "common/HistoryGlobals.h"
#include "common/HistorySearch.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/SearchKeys.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/TestList.h"
#include "store/TimeText.h"

using longrec::ListPage;

using mainwindow::SearchValueField;

namespace {

constexpr std::uint32_t kSearchGraphDate = 0x80FF;
// The hits take the header of the taller list, whatever their number.
constexpr int kSearchFormatCount = 32766;

// A value field moves to the line of the item list and shows.
template <typename Box>
void searchValueShow(Box& box, const platform::ComboBox& itemList) {
    box.setTopTwips(itemList.topTwips());
    box.setVisible(true);
}

}  // namespace

void ListPage::connectListPage() {
    connect(Combo6, &platform::ComboBox::Click, this, &ListPage::Combo6_Click);
    connect(Combo6, &platform::ComboBox::KeyPress, this, &ListPage::Combo6_KeyPress);
    Combo7.connectEach(&platform::ComboBox::KeyPress,
                       [this](int i, int& keyAscii) { Combo7_KeyPress(i, keyAscii); });
    Combo7.connectEach(&platform::ComboBox::KeyDown, [this](int i, int& keyCode, int shift) {
        Combo7_KeyDown(i, keyCode, shift);
    });
    connect(Combo8, &platform::ComboBox::KeyDown, this, &ListPage::Combo8_KeyDown);
    connect(Combo8, &platform::ComboBox::LostFocus, this, &ListPage::Combo8_LostFocus);
    connect(Combo8, &platform::ComboBox::GotFocus, this,
            [this] { Combo8->setText(store::trimBlanks(Combo8->text())); });
    // The search fields take the focus colour while they are used.
    for (platform::ComboBox* box : {Combo6, &Combo7[0], &Combo7[1], Combo8}) {
        for (auto signal : {&platform::ComboBox::GotFocus, &platform::ComboBox::DropDown}) {
            connect(box, signal, this, [box] { box->setBackColor(mainwindow::kFieldFocusColour); });
        }
        connect(box, &platform::ComboBox::LostFocus, this,
                [box] { box->setBackColor(platform::syscolor::kWindowBackground); });
    }
    for (platform::TextBox* box : {Text5, Text6}) {
        connect(box, &platform::TextBox::GotFocus, this,
                [box] { box->setBackColor(mainwindow::kFieldFocusColour); });
        connect(box, &platform::TextBox::LostFocus, this,
                [box] { box->setBackColor(platform::syscolor::kWindowBackground); });
    }
    connect(Text5, &platform::TextBox::KeyDown, this, &ListPage::Text5_KeyDown);
    connect(Text6, &platform::TextBox::KeyDown, this, &ListPage::Text6_KeyDown);
    SSCommand17.connectEach(&platform::SSCommand::Click, [this](int i) { SSCommand17_Click(i); });
    for (int i = 0; i <= 1; ++i) {
        platform::SSCommand* button = &SSCommand17[i];
        connect(button, &platform::SSCommand::MouseEnter, this,
                [button] { button->setBackColor(0xE0E0E0); });
        connect(button, &platform::SSCommand::MouseLeave, this,
                [button] { button->setBackColor(platform::syscolor::kButtonFace); });
    }
    Label59.connectEach(&platform::Label::Click, [this](int i) { Label59_Click(i); });
    connect(&Label59[2], &platform::Label::MouseMove, this,
            [this] { Label59[2].setBackColor(0xE0E0E0); });
    SSPanel17.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel17_Click(i); });
    platform::SSPanel* search = &SSPanel17[0];
    connect(search, &platform::SSPanel::MouseDown, this,
            [search] { search->setBevelOuter(platform::SSPanel::Inset); });
    connect(search, &platform::SSPanel::MouseUp, this,
            [search] { search->setBevelOuter(platform::SSPanel::Raised); });
    connect(search, &platform::SSPanel::MouseMove, this,
            [search] { search->setBackColor(0xE0E0E0); });
    connect(search, &platform::SSPanel::MouseLeave, this,
            [search] { search->setBackColor(platform::syscolor::kButtonFace); });
    SSOption3.connectEach(&platform::SSOption::Click, [this](int i) { SSOption3_Click(i); });
    connect(SSFrame2, &platform::SSFrame::MouseMove, this, &ListPage::SSFrame2_MouseMove);
    auto* rowCaption = new platform::Label(&Frame1[14]);
    rowCaption->setGeometryTwips(2100, 180, 4800, 300);
    Label46.add(19, rowCaption);
}

// The item shows the field its value is typed or picked in.
void ListPage::Combo6_Click() {
    for (QWidget* box :
         {static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text6), static_cast<QWidget*>(Combo8),
          static_cast<QWidget*>(&Combo7[0]), static_cast<QWidget*>(&Combo7[1])}) {
        box->setVisible(false);
    }
    g_Search_Item_Chosen = 1;
    const QString item = store::trimBlanks(Combo6->text());
    switch (mainwindow::searchValueField(mainwindow::searchCriterion(item))) {
        case SearchValueField::YearMonth:
            searchValueShow(Combo7[0], *Combo6);
            searchValueShow(Combo7[1], *Combo6);
            break;
        case SearchValueField::Id:
            searchValueShow(*Text5, *Combo6);
            Text5->setFocus();
            break;
        case SearchValueField::Name:
            searchValueShow(*Text6, *Combo6);
            Text6->setFocus();
            break;
        case SearchValueField::Pick:
            Search_Pick_Fill(item == QStringLiteral("担当 医師")    ? 1
                             : item == QStringLiteral("理学療法士") ? 2
                                                                    : 3);
            Combo8->setFocus();
            break;
        case SearchValueField::None:
            break;
    }
}

// The pick box offers list `column` of the pick lists, up to its first empty entry.
void ListPage::Search_Pick_Fill(int column) {
    Combo8->clear();
    searchValueShow(*Combo8, *Combo6);
    const auto& list = g_Pick_Lists[column];
    for (int r = 1; r < int(list.size()); ++r) {
        if (store::trimBlanks(list[r]).isEmpty()) {
            break;
        }
        platform::DoEvents();
        Combo8->addItem(list[r]);
        if (r == 1) {
            Combo8->setText(list[r]);
        }
    }
}

// The item is only picked from its list.
void ListPage::Combo6_KeyPress(int& KeyAscii) {
    mainwindow::searchCriterionKeyPress(KeyAscii);
}

// Year and month take digits only; Enter goes on to the start button.
void ListPage::Combo7_KeyPress(int /*Index*/, int& KeyAscii) {
    mainwindow::searchDigitKeyPress(KeyAscii);
}

void ListPage::Combo7_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    mainwindow::searchDateKeyDown(KeyCode, Combo7[Index], SSCommand17[0]);
}

// A typed value is cut to what the stored field holds; the focus stays.
void ListPage::Combo8_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::keys::kEnter) {
        Combo8_LostFocus();
    }
}

void ListPage::Combo8_LostFocus() {
    mainwindow::searchValueFit(*Combo8);
}

// Enter hands the value over to the start button, which the operator then presses.
void ListPage::Text5_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::keys::kEnter) {
        Text5->setBackColor(platform::colour::kWhite);
        SSCommand17[0].setFocus();
    }
}

void ListPage::Text6_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::keys::kEnter) {
        Text6->setBackColor(platform::colour::kWhite);
        SSCommand17[0].setFocus();
    }
}

// Every test file of the listed folder is read; the ones that meet the item are listed, newest
// first, or, when none does, the operator is told and the whole list comes back.
void ListPage::Search_Processing() {
    const store::TestListing listing =
        store::listTestFiles(g_Data_Folder, History_List_Cache.get());
    if (listing.filesFound < 1) {
        setListPageEnabled(false);
        f.setMousePointer(f.DefaultPointer);
        return;
    }
    setListPageEnabled(true);
    const mainwindow::SearchCriterion criterion = mainwindow::searchCriterion(Combo6->text());
    const std::vector<store::TestListRow> hits = mainwindow::searchRows(
        listing.rows, g_Data_Folder, criterion,
        mainwindow::searchInputs(criterion, Text5->text(), Text6->text(), Combo8->text(),
                                 Combo7[0].text(), Combo7[1].text()));
    g_List_File_Count = int(hits.size());
    if (!hits.empty()) {
        vsFlexGrid2->clearCells();
        Module1::History_Grid_Fill(listView(), hits, kSearchFormatCount,
                                   {10, false, kSearchGraphDate});
        Label59[0].setCaption(mainwindow::searchCountCaption(int(hits.size())));
        vsFlexGrid2->setRow(1);
        vsFlexGrid2->setCol(11);
        List_Current_Cell(false);
        return;
    }
    Label59[0].setCaption(mainwindow::searchCountCaption(0));
    platform::Beep();
    storemessages::notify(QStringLiteral(" 検索"),
                          QStringLiteral("検索項目と一致するデータファイルはありません。  "));
    platform::DoEvents();
    vsFlexGrid2->setEnabled(false);
    switch (mainwindow::searchValueField(criterion)) {
        case SearchValueField::YearMonth:
            Combo7[0].setFocus();
            break;
        case SearchValueField::Id:
            Text5->setFocus();
            break;
        case SearchValueField::Name:
            Text6->setFocus();
            break;
        case SearchValueField::Pick:
            Combo8->setFocus();
            break;
        case SearchValueField::None:
            break;
    }
    kensa_File_Show22();
    vsFlexGrid2->setEnabled(true);
}

// "開 始" searches; "閉じる" closes the frame, lists every file again and selects the row a test
// was last opened from.
void ListPage::SSCommand17_Click(int Index) {
    if (Index == 0) {
        f.setMousePointer(f.Hourglass);
        Search_Processing();
        f.setMousePointer(f.DefaultPointer);
        return;
    }
    g_Search_Item_Chosen = 0;
    Combo6->setText(QString());
    Frame9[0].setVisible(false);
    Frame1[14].setVisible(true);
    for (QWidget* box : {static_cast<QWidget*>(Combo8), static_cast<QWidget*>(&Combo7[0]),
                         static_cast<QWidget*>(&Combo7[1]), static_cast<QWidget*>(Text5),
                         static_cast<QWidget*>(Text6)}) {
        box->setVisible(false);
    }
    platform::DoEvents();
    kensa_File_Show22();
    // The chosen test stays the selected one, on whatever row the whole list shows it.
    const int chosen = Module1::History_Chosen_Row(*vsFlexGrid2, History_Base_Names);
    Module1::History_Row_Reselect(*vsFlexGrid2, chosen != 0 ? chosen : g_List_Saved_Row,
                                  f.Label33[18].caption());
    Module1::History_Header_Look(*vsFlexGrid2, false);
    f.setMousePointer(f.DefaultPointer);
}

// The sort switch beside the list's count: turned off, the list shows its own order again, the
// search's result while the search frame is open.
void ListPage::Label59_Click(int Index) {
    f.setMousePointer(f.Hourglass);
    if (Index == 2 && Module1::History_Sort_Switch(*vsFlexGrid2, Label59[2], Label22[3])) {
        if (Frame1[14].visible()) {
            kensa_File_Show22();
        } else {
            SSCommand17_Click(0);
        }
        Label22[3].setCaption(QString());
    }
    f.setMousePointer(f.DefaultPointer);
}
