/*
 * Runs the history search and keeps the grid and the captions around it in step. Search_Processing
 * lists the data folder and filters its rows by the criterion and the field boxes; hits go into
 * the grid, while a search without hits ends in a notice and the list loaded by kensa_File_Show.
 * After a sort, tests are found again through History_Base_Names, because their row numbers have
 * changed. The sort switch reloads whichever view is showing, the list or the search result.
 */
#include "common/HistoryGlobals.h"
#include "common/HistorySearch.h"
#include "common/ListFileCaption.h"
#include "common/ProgramFolders.h"
#include "common/StoreMessages.h"
#include "mainwindow/HistoryFrame.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/TimeText.h"

namespace {

constexpr std::uint32_t kListOpsGraphDate = 0x0080FF;

}  // namespace

namespace mainwindow {

// Every test file of the listed folder is read, the ones that meet the chosen criterion shown.
void HistoryPage::Search_Processing() {
    const store::TestListing listing =
        store::listTestFiles(g_Data_Folder, History_List_Cache.get());
    // With no test file in the folder the whole frame is disabled, and the grid and count caption
    // stay as they were; a later search that finds files enables it again.
    if (listing.filesFound < 1) {
        f.SSFrame2()->setEnabled(false);
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    f.SSFrame2()->setEnabled(true);
    const mainwindow::SearchCriterion criterion = mainwindow::searchCriterion(Combo6->text());
    const mainwindow::SearchInputs inputs =
        mainwindow::searchInputs(criterion, Text5->text(), Text6->text(), Combo8->text(),
                                 Combo7[0].text(), Combo7[1].text());
    const std::vector<store::TestListRow> hits =
        mainwindow::searchRows(listing.rows, g_Data_Folder, criterion, inputs);
    // Set before the branch, so a search without hits leaves 0 here until the list is loaded
    // again.
    g_List_File_Count = int(hits.size());
    if (!hits.empty()) {
        Search_Grid_Fill(hits);
        for (int r = 1; r <= int(hits.size()); ++r) {
            // Grid row r shows hits[r - 1], as row 0 holds the headers; with 3 hits the loop
            // colours rows 1 to 3, and only where column 10 has text.
            if (!hits[r - 1].cells[10].isEmpty()) {
                vsFlexGrid2->setCellForeColorAt(r, 10, kListOpsGraphDate);
            }
        }
        vsFlexGrid2->setRow(1);
        vsFlexGrid2->setCol(11);
        f.Label59()[0].setCaption(mainwindow::searchCountCaption(int(hits.size())));
        return;
    }
    f.Label59()[0].setCaption(mainwindow::searchCountCaption(0));
    platform::Beep();
    storemessages::notify(QStringLiteral(" 検索"),
                          QStringLiteral("検索項目と一致するデータファイルはありません。  "));
    platform::DoEvents();
    // The grid stays disabled until the list has been loaded again below, so no row can be picked
    // in between.
    vsFlexGrid2->setEnabled(false);
    // The focus returns to the field the criterion uses, so that the value can be corrected at
    // once; for any other criterion it stays where it is.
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

// The pressed header's column orders the rows, ascending and descending in turn; the captions
// that name a row by its place follow the chosen and the opened test to their new rows.
void HistoryPage::Kensa_Rireki_Sort() {
    f.window().setMousePointer(platform::Form::Hourglass);
    const int marked = Module1::History_Grid_Sort(*vsFlexGrid2, History_Base_Names, f.Label22()[3]);
    // An empty caption means there is no row number to update, and a result of 0 or less gives no
    // row to write.
    if (!f.Label46()[19].caption().isEmpty() && marked > 0) {
        f.Label46()[19].setCaption(QStringLiteral("検査履歴 ファイル番号 = ") +
                                   mainwindow::opening::rowNumberText(marked));
    }
    // The opened test is looked up by the text of Label27; when it is not among the listed names,
    // both captions keep their old number.
    if (const int opened = Module1::History_Row_Of(History_Base_Names, f.Label27()->caption());
        opened > 0) {
        for (const int i : {7, 8}) {
            f.Label59()[i].setCaption(
                mainwindow::listFileCaptionWithRow(f.Label59()[i].caption(), opened));
        }
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// The sort switch under the history list's captions.
void HistoryPage::Label59_Click(int Index) {
    if (Index != 2) {
        return;
    }
    f.window().setMousePointer(platform::Form::Hourglass);
    if (Module1::History_Sort_Switch(*vsFlexGrid2, f.Label59()[2], f.Label22()[3])) {
        // A visible Frame1[14] means that the search frame is closed, so the list is loaded;
        // otherwise the search runs again with what its fields hold now.
        if (f.Frame1()[14].visible()) {
            Module1::kensa_File_Show();
        } else {
            SSCommand17_Click(0);
        }
        f.Label22()[3].setCaption(QString());
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

void HistoryPage::History_Row_Reselect(int n) {
    Module1::History_Row_Reselect(*vsFlexGrid2, n, f.Label33()[18].caption());
}

void HistoryPage::listOpsSortOffLook() {
    Module1::History_Header_Look(*vsFlexGrid2, false);
}

}  // namespace mainwindow
