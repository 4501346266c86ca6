/*
 * Checks that the list and captions of the history page stay in step with the opened test, the
 * sort switch and the chosen folder. The fixture stores tests A, B and C with keys a month apart,
 * so the list reads C, B, A until a sort turns it round. It clears the folder and sort globals
 * before the window lists the tests. From then on the tests work the page through real presses and
 * compare the captions with the rows the grid shows.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "FolderSnapshot.h"
#include "HistoryFolder.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/HistoryGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"

namespace {

using testsupport::historyBase;

constexpr std::uint32_t kCaptionsChosenRow = 0xC0E0FF;

// Three stored tests listed newest first: C, B, A.
class HistoryCaptions : public ::testing::Test {
protected:
    void SetUp() override {
        g_Start_Dir = QDir::currentPath();
        g_Data_Folder = g_Start_Dir + QStringLiteral("/data/");
        g_Selected_Folder.clear();
        g_Selected_Folder_Listed = 0;
        g_Hist_Sort_Toggle = 0;
        // Keys of equal length sort as text in the same order as in time: 20200110100000 comes
        // before 20200210100000, which comes before 20200310100000.
        for (const auto& [name, key] :
             {std::pair{"A", "20200110100000"}, std::pair{"B", "20200210100000"},
              std::pair{"C", "20200310100000"}}) {
            testsupport::writeHistoryTest({QString::fromUtf8(name), QString::fromUtf8(key)});
        }
        f = &testsupport::historyWindow();
        // This caption and g_Hist_Sort_Toggle, cleared above, tell the state of one switch. Both
        // must start as off, so that the first press in a test turns the sort on.
        f->Label59[2].setCaption(QStringLiteral("Sort off"));
    }
    // Closes the file-operation frame and drops the opened test, so that neither a frame lying
    // over the list nor a loaded file reaches the next test.
    void TearDown() override {
        f->Frame9[3].setVisible(false);
        Module1::Analysis_Screen_Reset();
        g_Test_File_Loaded = 0;
    }
    // Row 0 holds the headers, so the newest test, C, is in row 1. The answerer exists only while
    // the test is being opened.
    void openNewest() {
        testsupport::NoticeAnswerer notices;
        testsupport::openListedTest(*f, 1);
        ASSERT_EQ(trimmed(f->Label27->caption()), historyBase("C", "20200310100000"));
    }
    // The page is shown again before each click, since the control must be on the screen to take
    // it.
    void press(QWidget& control) {
        testsupport::showHistoryPage(*f);
        EXPECT_TRUE(testsupport::click(control));
    }
    static QString trimmed(const QString& text) { return text.trimmed(); }
    // Starts at row 1 to leave out the header row and reads the name from column 2, so the result
    // gives the order of the list as shown.
    QStringList names() const {
        QStringList texts;
        for (int r = 1; r < f->history().vsFlexGrid2->rows(); ++r) {
            texts << f->history().vsFlexGrid2->textMatrix(r, 2);
        }
        return texts;
    }
    platform::VSFlexGrid& grid() const { return *f->history().vsFlexGrid2; }
    Form2* f = nullptr;
};

// After a sort the current-row band, the chosen row's colour and every caption that names the
// row follow the opened test to its new row.
TEST_F(HistoryCaptions, ASortMovesTheBandAndTheCaptionsWithTheOpenedTest) {
    openNewest();
    // The state before the sort, with C as number 1. Without it, the number 3 expected below would
    // not prove that the captions moved.
    ASSERT_EQ(f->Label59[7].caption(), QStringLiteral("〔  番号_1   C  〕"));
    ASSERT_EQ(f->Label46[19].caption(), QStringLiteral("検査履歴 ファイル番号 =  1"));
    testsupport::showHistoryPage(*f);
    press(f->Label59[2]);
    ASSERT_EQ(f->Label59[2].caption(), QStringLiteral("Sort on"));
    // The header press sorts upwards, so the opened C goes from row 1 to row 3, and row, colour
    // and captions have to go with it.
    ASSERT_TRUE(testsupport::pressGridHeader(grid(), 11));
    ASSERT_EQ(names(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(grid().cellBackColorAt(3, 1), kCaptionsChosenRow);
    // The old row must lose the colour too. A band painted by position would stay on row 1, which
    // now holds A.
    EXPECT_NE(grid().cellBackColorAt(1, 1), kCaptionsChosenRow);
    EXPECT_EQ(f->Label46[19].caption(), QStringLiteral("検査履歴 ファイル番号 =  3"));
    for (const int i : {7, 8}) {
        EXPECT_EQ(f->Label59[i].caption(), QStringLiteral("〔  番号_3   C  〕")) << i;
    }
    // The sort caption lies over no header cell and shows white on dark.
    const platform::Label& caption = f->Label22[3];
    ASSERT_TRUE(caption.isVisible());
    EXPECT_EQ(caption.caption(), QStringLiteral("[  ファイル認識番号 を 昇順表示  ]"));
    EXPECT_EQ(caption.foreColor(), 0xFFFFFFu);
    // The header strip is the full grid width by the header height. It is put in global
    // coordinates because the caption and the grid need not share a parent.
    const QRect header(grid().mapToGlobal(QPoint()),
                       QSize(grid().width(), grid().horizontalHeader()->height()));
    EXPECT_FALSE(QRect(caption.mapToGlobal(QPoint()), caption.size()).intersects(header));

    // The next press on another row names that row.
    testsupport::pressListedTest(*f, 2);
    EXPECT_EQ(f->Label46[19].caption(), QStringLiteral("検査履歴 ファイル番号 =  2"));
}

// The file-operation frame lists the folder newest first again when it closes: the sort switch
// goes off with its caption.
TEST_F(HistoryCaptions, ClosingTheFileOperationFrameEndsTheSort) {
    testsupport::showHistoryPage(*f);
    press(f->Label59[2]);
    ASSERT_TRUE(testsupport::pressGridHeader(grid(), 11));
    ASSERT_EQ(names(), (QStringList{"A", "B", "C"}));
    press(f->history().SSCommand1[5]);
    ASSERT_TRUE(f->Frame9[3].visible());
    // Opening the frame keeps the sort. It is the closing press on SSCommand25[0] that ends it.
    EXPECT_EQ(f->Label59[2].caption(), QStringLiteral("Sort on"));
    press(f->history().SSCommand25[0]);
    EXPECT_FALSE(f->Frame9[3].visible());
    EXPECT_EQ(names(), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(f->Label59[2].caption(), QStringLiteral("Sort off"));
    // The sort caption is both hidden and emptied, so no old text shows if the label is made
    // visible again.
    EXPECT_FALSE(f->Label22[3].isVisible());
    EXPECT_EQ(f->Label22[3].caption(), QString());
}

// The frame shows each folder beside its caption; with no folder chosen, a press on the
// chosen-folder option leaves the way back to the data folder open, and nothing of the program
// folder changes.
TEST_F(HistoryCaptions, TheFoldersShowWithTheirCaptionsAndTheWayBackStaysOpen) {
    // Taken before the first press and compared after the last, so a file changed by a press in
    // between shows in the result.
    const testsupport::FolderFiles before = testsupport::folderFiles(QDir::currentPath());
    testsupport::showHistoryPage(*f);
    press(f->history().SSCommand1[5]);
    ASSERT_TRUE(f->Frame9[3].visible());
    // Pairs the index of a caption in Label59 with the label that shows the folder itself.
    const std::pair<int, QWidget*> beside[] = {{9, f->Label55}, {10, &f->Label59[5]}};
    const QStringList captions = {QStringLiteral("選択 フォルダ"), QStringLiteral("既存 フォルダ")};
    for (int k = 0; k <= 1; ++k) {
        const platform::Label& caption = f->Label59[beside[k].first];
        EXPECT_TRUE(caption.isVisible());
        EXPECT_EQ(caption.caption(), captions[k]);
        QWidget& value = *beside[k].second;
        EXPECT_TRUE(value.isVisible());
        const QPoint captionAt = caption.mapToGlobal(QPoint(0, caption.height() / 2));
        const QPoint valueAt = value.mapToGlobal(QPoint(0, value.height() / 2));
        EXPECT_LT(captionAt.x(), valueAt.x());
        // The two count as one line when their middles are at most half a caption height apart:
        // for a caption 20 pixels high, up to 10.
        EXPECT_LE(std::abs(captionAt.y() - valueAt.y()), caption.height() / 2);
        // A label can be visible to Qt and still lie under another widget, so the pointer has to
        // reach it as well.
        EXPECT_TRUE(testsupport::hover(value)) << "the folder shows on top";
    }
    EXPECT_EQ(f->Label59[5].caption(), g_Start_Dir + QStringLiteral("/data/"));

    // g_Selected_Folder is empty since SetUp, so this option has no folder to list: the data
    // folder and the rows stay as they were.
    press(f->history().SSOption3[1]);
    EXPECT_EQ(g_Data_Folder, g_Start_Dir + QStringLiteral("/data/"));
    EXPECT_EQ(names(), (QStringList{"C", "B", "A"}));
    // If this option were disabled here, the user could not get from the empty choice back to the
    // data folder.
    EXPECT_TRUE(f->history().SSOption3[0].enabled());
    press(f->history().SSOption3[0]);
    EXPECT_TRUE(f->history().SSOption3[0].value());
    EXPECT_EQ(g_Selected_Folder_Listed, 0);
    EXPECT_EQ(f->Label33[18].caption(), QStringLiteral("[ 　既存 フォルダ   ]"));
    press(f->history().SSCommand25[0]);
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::folderFiles(QDir::currentPath())),
              QStringList{});
}

}  // namespace
