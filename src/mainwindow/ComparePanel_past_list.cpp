/*
 * Fills the past-test list from the test files in the data folder and brings it on screen. A press
 * on label 0 while the list is hidden refills it, choosing rows by the shown test's settings and
 * repainting those whose tests were ticked before; without a match the graphs and read-outs are
 * blanked and a message states the conditions. Ticks pass from one fill to the next in
 * g_Cmp_Ticked_Files, keyed by file base name, while g_Cmp_Row_Selected holds them by row number
 * and is rebuilt whenever a fill finds matches.
 */
#include <algorithm>

#include "common/CompareGlobals.h"
#include "common/MS_Form4.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/CompareFrame.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/PastTestList.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

namespace {

// Bars part the columns, < aligns left, ^ centres, and the padding sets the widths. The order
// matters to the loader, which reads the name from column 2 and the file key from column 7,
// counted from 0.
const QString kPastListFormat = QStringLiteral(
    "No    |<ＩＤ                         |<名前                           　|<担当 医師      "
    "|<理学療法士    |^検査日            　|^      テストグラフ         |^         "
    "ファイル認識番号 ");

}  // namespace

namespace mainwindow {

void ComparePanel::Compare_Patient_Old_data() {
    f.window().setMousePointer(platform::Form::Hourglass);
    const store::TestListing listing =
        store::listTestFiles(g_Data_Folder, f.history().History_List_Cache.get());
    // With no files in the folder the grid, the ticks and the counts stay as they were; the
    // pointer still has to be put back before leaving.
    if (listing.filesFound < 1) {
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    platform::VSFlexGrid& grid = *vsFlexGrid1;
    grid.clearCells();
    grid.setCols(mainwindow::kPastListColumns);
    grid.setFormatString(kPastListFormat);

    // The conditions come from the test now on screen, so another shown test can give another list
    // from the same folder.
    mainwindow::PastListCriteria criteria;
    criteria.shownName = f.testData().Text2[1].text();
    criteria.interval = g_Sample_Interval;
    criteria.borgScaleMax = g_Borg_Scale_Max;
    criteria.protocolCode = g_Test_Protocol_Code;
    criteria.shownKey = store::fileKeyNumber(store::trimBlanks(g_Opened_Key_Text));
    const std::vector<mainwindow::PastListRow> rows =
        mainwindow::pastTestRows(listing.rows, criteria);
    const int m = int(rows.size());
    const bool large = g_Screen_Mode == 0;
    grid.setBackColorAlt(platform::colour::kLightGrey);
    if (m >= 1) {
        // Row 0 is the header, so m tests need m + 1 rows and grid row r shows rows[r - 1]: three
        // tests take four rows, and row 3 shows rows[2].
        grid.setRows(m + 1);
        for (int r = 1; r <= m; ++r) {
            grid.setRowHeight(r, large ? 480 : 400);
            const auto& cells = rows[std::size_t(r - 1)].cells;
            for (int c = 0; c < mainwindow::kPastListColumns; ++c) {
                grid.setTextMatrix(r, c, cells[std::size_t(c)]);
            }
        }
        grid.setRowHeight(0, large ? 430 : 380);
        grid.setEnabled(true);
        Command9[1].setEnabled(true);
        Command9[3].setEnabled(true);
        // Ticks follow the tests, not the row numbers, which a refill gives to other tests. Code
        // that resets the comparison clears the row flags; no flag left means no tick is kept.
        if (std::all_of(g_Cmp_Row_Selected.begin(), g_Cmp_Row_Selected.end(),
                        [](int flag) { return flag == 0; })) {
            g_Cmp_Ticked_Files.clear();
        }
        // The flags belong to row numbers of the previous fill and must be zeroed before the new
        // rows are matched by base name. A test ticked in row 3 that now stands in row 5 loses
        // flag 3 and gains flag 5.
        g_Cmp_Row_Selected.fill(0);
        for (int r = 1; r <= m; ++r) {
            if (g_Cmp_Ticked_Files.contains(rows[std::size_t(r - 1)].baseName)) {
                if (r < int(g_Cmp_Row_Selected.size())) {
                    g_Cmp_Row_Selected[std::size_t(r)] = 1;
                }
                Past_Row_Colour(r, true);
            }
        }
        // The counts sit over the far end of the chosen file's line, which is short then.
        f.Label65()[2].setVisible(true);
        f.Label65()[2].raise();
        f.Label65()[5].setVisible(true);
        f.Label65()[5].raise();
        Command9[2].setEnabled(true);
    } else {
        grid.setRows(1);
        Past_List_No_Match();
    }
    f.Label65()[2].setCaption(mainwindow::pastTotalCaption(m));
    // The small size holds the header and two tests whole, so the large one starts at three. An
    // empty list also gets the small size.
    Past_List_Size(m >= 3);
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// Blanks what an earlier comparison left on the page, tells the operator which conditions found
// nothing, then disables the list and its first three buttons. The walk time is read before any
// events are processed.
void ComparePanel::Past_List_No_Match() {
    platform::Beep();
    vsFlexGrid1->setVisible(true);
    vsFlexGrid1->setEnabled(true);
    const QString walkTime =
        mainwindow::pastWalkTimeText(g_Pre_Rest_Minutes, g_Walk_Minutes, g_Post_Rest_Minutes);
    platform::DoEvents();
    // Picture1 number 3 is the hidden box that makePastListControls adds without a picture;
    // copying its picture into the others wipes their drawings.
    const QPixmap blank = f.Picture1()[3].picture();
    for (int i = 0; i <= 2; ++i) {
        f.Picture1()[i].setPicture(blank);
        f.Picture1()[i].setVisible(false);
        f.Picture1()[i].setVisible(true);
    }
    for (int i = 0; i <= 3; ++i) {
        f.Picture2()[i].setPicture(blank);
        f.Picture2()[i].setVisible(false);
        f.Picture2()[i].setVisible(true);
    }
    // The pairs name their own index because they are not in index order: 14 stands before 8 here.
    // A caption added to a table needs its control to exist under that index.
    const std::pair<int, const char*> panelIdle[] = {
        {0, "測定時刻_"}, {1, ""},   {2, "_"},   {3, "PR_"}, {4, " "},     {5, " "},     {6, " "},
        {7, " "},         {14, " "}, {8, "SpO"}, {9, "2"},   {10, "胸部"}, {13, "Borg_"}};
    for (const auto& [i, text] : panelIdle) {
        f.graph().Label19[i].setCaption(QString::fromUtf8(text));
    }
    const std::pair<int, const char*> copyIdle[] = {
        {0, "測定時刻_"}, {1, ""},     {5, ""},      {10, ""},
        {11, ""},         {12, ""},    {13, ""},     {14, ""},
        {4, "_"},         {6, "PR_"},  {7, " "},     {2, "SpO"},
        {3, "2"},         {8, "胸部"}, {9, "Borg_"}, {15, "歩行開始時刻"}};
    for (const auto& [i, text] : copyIdle) {
        f.Label29()[i].setCaption(QString::fromUtf8(text));
    }
    f.graph().SSPanel13->setCaption(QStringLiteral("Borg_"));
    f.graph().SSPanel14->setCaption(QStringLiteral("下肢部"));
    f.Label50()[45].setCaption(QString());
    f.Label42()[0].setCaption(QString());
    for (int i = 0; i <= 8; ++i) {
        f.Label28()[i].setCaption(QStringLiteral("00:00"));
    }

    const QString shown = store::trimBlanks(f.testData().Text2[1].text());
    platform::Beep();
    {
        MS_Form4& box = Forms::MS_Form4();
        box.setCaption(QStringLiteral(" 過去検査履歴"));
        box.Label1[0].setCaption(QStringLiteral("下記の条件で一致する検査履歴はありません。"));
        box.Label1[1].setCaption(QStringLiteral("1) 名前：") + shown);
        box.Label1[2].setCaption(QStringLiteral("2) 歩行設定時間：") + walkTime);
        box.Label1[3].setCaption(QStringLiteral("3) 測定間隔：") + u' ' +
                                 QString::number(g_Sample_Interval) + QStringLiteral(" 秒"));
        box.キャンセル->setCaption(QStringLiteral("キャンセル"));
        box.キャンセル->setVisible(false);
        box.はい->setCaption(QStringLiteral("OK"));
        box.はい->setVisible(true);
        box.showForm(true);
    }
    platform::DoEvents();

    vsFlexGrid1->setEnabled(false);
    for (int i = 0; i <= 2; ++i) {
        Command9[i].setEnabled(false);
    }
    Past_Graph_Controls_Free();
}

// Answers for index 0 alone. While the list is hidden a press fills and shows it; while it is
// visible a press opens the page's other controls again and hides Frame15.
void ComparePanel::Label65_Click(int Index) {
    if (Index != 0) {
        return;
    }
    if (!vsFlexGrid1->visible()) {
        // The fill runs before the list is shown, and the header colour loop after it, because the
        // fill is what sets the number of columns.
        Compare_Patient_Old_data();
        vsFlexGrid1->setVisible(true);
        vsFlexGrid1->setForeColor(platform::syscolor::kWindowText);
        for (int c = 0; c < vsFlexGrid1->cols(); ++c) {
            vsFlexGrid1->setCellForeColorAt(0, c, platform::syscolor::kButtonText);
        }
        // State 1 is what Past_Test_Take_In leaves after a successful load, so the buttons that
        // act on a compared test open again.
        if (g_Past_Test_State == 1) {
            for (int i = 0; i <= 2; ++i) {
                Command9[i].setEnabled(true);
            }
        }
        f.Frame15()->setVisible(false);
        return;
    }
    // Past_Test_Draw disables SSCommand4 and SSCommand7 for a comparison; they open again here
    // once no compared test is counted. With even one counted this block is passed over.
    if (g_Cmp_Count == 0) {
        for (const auto& [i, option] : f.graph().Option1) {
            option->setEnabled(true);
        }
        f.Label46()[7].setEnabled(true);
        f.graph().SSCommand7->setEnabled(true);
        f.graph().SSCommand11->setEnabled(true);
        f.graph().SSCommand4->setEnabled(true);
        if (g_BT_Adapter_Off == 0) {
            f.live().SSCommand2->setEnabled(true);
            f.Frame27()->setEnabled(true);
        }
    }
    f.SSPanel6()[3].setEnabled(true);
    f.SSCommand6()[0].setEnabled(true);
    f.Frame15()->setVisible(false);
}

}  // namespace mainwindow
