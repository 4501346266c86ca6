/*
 * Runs the search over all criteria, sorts the history list and marks its selected row. Everything
 * works on vsFlexGrid2, where row 0 is the header and column 11 holds the file key.
 * History_Base_Names runs parallel to the data rows, entry r - 1 for row r, so whatever reorders
 * the rows must reorder it too. The caption of Label59[2] is itself the sort switch's state, and
 * g_Hist_Sort_Toggle holds the direction of the next sort.
 */
#include "mainwindow/Form2.h"
#include "mainwindow/HistorySearch.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/StoreMessages.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/TimeText.h"

namespace {

// History_Row_Reselect finds the marked row by comparing cells with this colour, so it is a marker
// as well as a look.
constexpr std::uint32_t kListOpsChosenRow = 0xC0E0FF;
constexpr std::uint32_t kListOpsChosenListRow = 0xC0FFFF;
constexpr std::uint32_t kListOpsSortOnText = 0x80;
constexpr std::uint32_t kListOpsSortOnHeader = 0x404040;
constexpr std::uint32_t kListOpsSortOffHeader = 0xC0C0C0;
constexpr std::uint32_t kListOpsGraphDate = 0x0080FF;

// The header row's text and back colours.
void listOpsHeaderLook(platform::VSFlexGrid& grid, std::uint32_t text, std::uint32_t back) {
    for (int c = 0; c < grid.cols(); ++c) {
        grid.setCellForeColorAt(0, c, text);
        grid.setCellBackColorAt(0, c, back);
    }
}

}  // namespace

// Every test file of the listed folder is read, the ones that meet the chosen criterion shown.
void Form2::Search_Processing() {
    const store::TestListing listing = store::listTestFiles(g_Data_Folder, &History_List_Cache);
    if (listing.filesFound < 1) {
        SSFrame2->setEnabled(false);
        setMousePointer(DefaultPointer);
        return;
    }
    SSFrame2->setEnabled(true);
    const mainwindow::SearchCriterion criterion = mainwindow::searchCriterion(Combo6->text());
    mainwindow::SearchInputs inputs;
    switch (criterion) {
        case mainwindow::SearchCriterion::Id:
            inputs.text = Text5->text();
            break;
        case mainwindow::SearchCriterion::Name:
            inputs.text = Text6->text();
            break;
        // Criteria other than ID and name take their text from Combo8. Year and month are filled
        // in below for every criterion.
        default:
            inputs.text = Combo8->text();
            break;
    }
    inputs.year = Combo7[0].text();
    inputs.month = Combo7[1].text();
    const std::vector<store::TestListRow> hits =
        mainwindow::searchRows(listing.rows, g_Data_Folder, criterion, inputs);
    g_List_File_Count = int(hits.size());
    if (!hits.empty()) {
        Search_Grid_Fill(hits);
        // Hit r - 1 stands in grid row r, because row 0 is the header: the first hit is in row 1.
        // Only rows with text in column 10 get the colour.
        for (int r = 1; r <= int(hits.size()); ++r) {
            if (!hits[r - 1].cells[10].isEmpty()) {
                vsFlexGrid2->setCellForeColorAt(r, 10, kListOpsGraphDate);
            }
        }
        vsFlexGrid2->setRow(1);
        vsFlexGrid2->setCol(11);
        Label59[0].setCaption(mainwindow::searchCountCaption(int(hits.size())));
        return;
    }
    Label59[0].setCaption(mainwindow::searchCountCaption(0));
    platform::Beep();
    storemessages::notify(QStringLiteral(" 検索"),
                          QStringLiteral("検索項目と一致するデータファイルはありません。  "));
    platform::DoEvents();
    // Kept shut while the full list is loaded again, and opened at the end.
    vsFlexGrid2->setEnabled(false);
    const QString chosen = store::trimBlanks(Combo6->text());
    if (chosen == QStringLiteral("受付日") || chosen == QStringLiteral("検査日")) {
        Combo7[0].setFocus();
    } else if (chosen == QStringLiteral("ID")) {
        Text5->setFocus();
    } else if (chosen == QStringLiteral("名前")) {
        Text6->setFocus();
    } else if (chosen == QStringLiteral("担当 医師") || chosen == QStringLiteral("理学療法士") ||
               chosen == QStringLiteral("診断名")) {
        Combo8->setFocus();
    }
    Module1::kensa_File_Show();
    vsFlexGrid2->setEnabled(true);
}

// The pressed header's column orders the rows, ascending and descending in turn.
void Form2::Kensa_Rireki_Sort() {
    setMousePointer(Hourglass);
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    const int column = grid.col();
    // The sort caption is hidden in one case only: an ascending sort on column 0.
    Label22[3].setVisible(!(g_Hist_Sort_Toggle == 0 && column == 0));
    const bool ascending = g_Hist_Sort_Toggle == 0;
    std::vector<QString> baseNames;
    // The rows' own file names travel with their rows: they are found again by file key.
    QHash<QString, QString> baseByKey;
    // Stops at the shorter of grid and name list. With keys 1, 2, 3 and names a, b, c, a
    // descending sort on the key gives the names c, b, a. A row whose key has no name gets an
    // empty one, which keeps one entry for each row.
    for (int r = 1; r < grid.rows() && r <= int(History_Base_Names.size()); ++r) {
        baseByKey.insert(grid.textMatrix(r, 11), History_Base_Names[r - 1]);
    }
    grid.sort(ascending ? platform::VSFlexGrid::SortGenericAscending
                        : platform::VSFlexGrid::SortGenericDescending,
              column);
    for (int r = 1; r < grid.rows(); ++r) {
        baseNames.push_back(baseByKey.value(grid.textMatrix(r, 11)));
    }
    History_Base_Names = baseNames;
    // One toggle serves all columns: 0 sorts ascending and becomes 1, so the next press sorts
    // descending, also when it is on another column.
    g_Hist_Sort_Toggle = ascending ? 1 : 0;
    // A grid with nothing but its header row has no row 1 to select.
    grid.setRow(grid.rows() > 1 ? 1 : 0);
    grid.setCol(column);
    Label22[3].setCaption(mainwindow::sortCaption(grid.textMatrix(0, column), ascending));
    setMousePointer(DefaultPointer);
}

// The sort switch under the history list's captions.
void Form2::Label59_Click(int Index) {
    if (Index != 2) {
        return;
    }
    setMousePointer(Hourglass);
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    // Any caption other than "Sort on" counts as off, so this click switches sorting on.
    if (store::trimBlanks(Label59[2].caption()) != QStringLiteral("Sort on")) {
        Label59[2].setCaption(QStringLiteral("Sort on"));
        Label59[2].setForeColor(kListOpsSortOnText);
        Label59[2].setBackColor(kListOpsChosenRow);
        Label22[3].setCaption(QStringLiteral("Sort する項目名 を選択"));
        Label22[3].setVisible(true);
        Label22[3].setBackColor(kListOpsSortOnHeader);
        platform::DoEvents();
        listOpsHeaderLook(grid, platform::syscolor::kHighlightText, kListOpsSortOnHeader);
        platform::DoEvents();
    } else {
        Label59[2].setCaption(QStringLiteral("Sort off"));
        Label59[2].setForeColor(platform::colour::kBlack);
        Label59[2].setBackColor(platform::syscolor::kButtonFace);
        Label22[3].setVisible(false);
        listOpsSortOffLook();
        platform::DoEvents();
        // The unsorted order is not remembered; it comes back by loading again. With Frame1[14]
        // visible that is the full list, otherwise the search is run once more.
        if (Frame1[14].visible()) {
            Module1::kensa_File_Show();
        } else {
            SSCommand17_Click(0);
        }
        Label22[3].setCaption(QString());
    }
    setMousePointer(DefaultPointer);
}

// Selects row n and moves the mark to it. A row past the end falls back to 1: with 6 grid rows, n
// = 9 becomes 1. With only the header, rows() is 1, so the replaced n is still out of range and
// nothing is selected.
void Form2::History_Row_Reselect(int n) {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    if (n >= grid.rows()) {
        n = 1;
        g_List_Saved_Row = 1;
    }
    // An emptied list has no row to select.
    if (n <= 0 || n >= grid.rows()) {
        return;
    }
    grid.setRow(n);
    g_List_Col = grid.col();
    g_List_Row = n;
    bool isNumber = false;
    // Text in column 0 that is not a number leaves g_List_Number at its earlier value.
    const int number = store::trimBlanks(grid.textMatrix(n, 0)).toInt(&isNumber);
    if (isNumber) {
        g_List_Number = number;
    }
    // The colour an unmarked row returns to depends on which list the caption of Label33[18]
    // names.
    const std::uint32_t normal =
        store::trimBlanks(Label33[18].caption()) == QStringLiteral("[  検査履歴 リスト  ]")
            ? platform::syscolor::kWindowBackground
            : kListOpsChosenListRow;
    // Column 1 stands for the whole row when looking for the old mark. The scan ends at the first
    // row with an empty column 0, so unused rows are not touched.
    for (int r = 1; r < grid.rows() && !grid.textMatrix(r, 0).isEmpty(); ++r) {
        if (grid.cellBackColorAt(r, 1) == kListOpsChosenRow) {
            for (int c = 10; c >= 1; --c) {
                grid.setCellBackColorAt(r, c, normal);
            }
        }
    }
    grid.setRow(n);
    for (int c = 11; c >= 1; --c) {
        grid.setCellBackColorAt(n, c, kListOpsChosenRow);
    }
    grid.setCol(1);
}

void Form2::listOpsSortOffLook() {
    listOpsHeaderLook(*vsFlexGrid2, platform::syscolor::kWindowText, kListOpsSortOffHeader);
}
