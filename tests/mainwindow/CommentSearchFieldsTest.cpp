/*
 * Drives the real main window with simulated keys, clicks and tab presses, and checks its comment
 * boxes and the search in the history list. The fixture shows the window, waits until it is active
 * and brings page 0 to the front; its helpers send keys to whatever holds the focus, so a box must
 * be focused before a test types. The comment tests follow the highlight, the trimming and the
 * copying between display boxes and stored comments. The search tests write record files into the
 * data folder before they open the history page that lists them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "TabPress.h"
#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "graphs/EvaluationPages.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

using testsupport::kFocusColour;

using testsupport::hasFocus;

class CommentSearchFields : public ::testing::Test {
protected:
    // The loading flag is up while the window is fetched and down again before it is shown, so the
    // test bodies run with it at 0. The wait matters because QApplication::focusWidget() is null
    // while no window of the program is active; a failed wait keeps the test body from running.
    void SetUp() override {
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        if (form->SSTab1->tab() != 0) {
            showPage(0);
        }
    }

    static void type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // A failed ASSERT here returns from this helper alone; the calling test runs on with the
    // failure recorded.
    void focus(platform::TextBox& box) {
        box.setFocus();
        ASSERT_TRUE(hasFocus(box));
    }
    // A page of the main tabs without the page switch's checks.
    void showPage(int page) {
        // The flag has to be set before setTab(), because it is meant for the page change which
        // that call causes.
        form->Tab1_Click_Skip = 1;
        form->SSTab1->setTab(page);
    }
    // Leaves a box the way the operator does: the focus goes to another field.
    void leave() {
        form->testData().Text12[0].setFocus();
        ASSERT_TRUE(hasFocus(form->testData().Text12[0]));
    }

    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

// Focus puts a trimmed copy, "ok", into g_Focus_Text and leaves the blanks in the box alone.
// Return is what trims the box itself, and the line break then follows the trimmed text.
TEST_F(CommentSearchFields, EnterInACommentTrimsAndDropsTheHighlightUntilTheNextKey) {
    platform::TextBox& box = form->testData().Text3[0];
    box.setText("  ok  ");
    focus(box);
    EXPECT_EQ(box.backColor(), kFocusColour);
    EXPECT_EQ(g_Focus_Text, "ok");
    EXPECT_EQ(box.text(), "  ok  ");
    // Position 5 of 6 lies between the two trailing blanks, so the result "ok\r\n" shows that
    // blanks on both sides of the caret go.
    box.setSelStart(5);
    press(Qt::Key_Return);
    EXPECT_EQ(g_Focus_Text, "*");
    EXPECT_EQ(box.text(), "ok\r\n");
    EXPECT_EQ(box.backColor(), platform::syscolor::kWindowBackground);
    EXPECT_TRUE(hasFocus(box));
    type("x");
    EXPECT_EQ(box.backColor(), kFocusColour);
    EXPECT_EQ(box.text(), "ok\r\nx");
    leave();
    EXPECT_EQ(box.backColor(), platform::syscolor::kWindowBackground);
}

TEST_F(CommentSearchFields, GuidanceEditorHasTheSameHighlight) {
    showPage(1);
    // A hidden widget cannot take the focus, so the editor is made visible first.
    form->live().Text4->setVisible(true);
    form->live().Text4->setText(" note ");
    focus(*form->live().Text4);
    form->live().Text4->setSelStart(6);
    EXPECT_EQ(form->live().Text4->backColor(), kFocusColour);
    EXPECT_EQ(g_Focus_Text, "note");
    press(Qt::Key_Return);
    EXPECT_EQ(form->live().Text4->backColor(), platform::syscolor::kWindowBackground);
    EXPECT_EQ(form->live().Text4->text(), "note\r\n");
}

// Text3[4] and Text3[6] are the stores that the display boxes of the next two tests rebuild.
// Leaving Text3[0] must not start that rebuild, or these texts could be replaced.
TEST_F(CommentSearchFields, LeavingTheTestCommentKeepsTheStoredComments) {
    form->testData().Text3[4].setText("distance");
    form->testData().Text3[6].setText("recovery");
    focus(form->testData().Text3[0]);
    type("abc");
    leave();
    EXPECT_EQ(form->testData().Text3[4].text(), "distance");
    EXPECT_EQ(form->testData().Text3[6].text(), "recovery");
}

// Text3[4] is one store with two display boxes, Text3[1] and Text3[3], each opened by its own
// button and frame. Opening fills the box from the store, and once the box is left the store holds
// the edit.
TEST_F(CommentSearchFields, DisplayBoxesShowAndRebuildTheirStore) {
    form->testData().Text3[4].setText("laps fine");
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, 0));
    ASSERT_TRUE(testsupport::click(form->evaluation().Command17[7]));
    ASSERT_TRUE(form->evaluation().Frame8[1].visible());
    EXPECT_EQ(form->testData().Text3[1].text(), "laps fine");
    focus(form->testData().Text3[1]);
    form->testData().Text3[1].setText("laps slow");
    leave();
    EXPECT_EQ(form->testData().Text3[4].text(), "laps slow");

    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, 1));
    // Opening the second display fills Text3[3] and empties Text3[1], so the text does not stand
    // in both display boxes.
    ASSERT_TRUE(testsupport::click(form->evaluation().Command17[5]));
    ASSERT_TRUE(form->evaluation().Frame8[3].visible());
    EXPECT_EQ(form->testData().Text3[3].text(), "laps slow");
    EXPECT_EQ(form->testData().Text3[1].text(), "");
    focus(form->testData().Text3[3]);
    form->testData().Text3[3].setText("");
    leave();
    EXPECT_EQ(form->testData().Text3[4].text(), "");

    // A second press of the same button closes the frame it opened.
    ASSERT_TRUE(testsupport::click(form->evaluation().Command17[5]));
    EXPECT_FALSE(form->evaluation().Frame8[3].visible());
}

// Here Text3[6] is the store and Text3[5] the opened display, while the old text in Text3[2] must
// be cleared by the opening. Caret position 13 is the length of "slow recovery", so the typed keys
// land at its end.
TEST_F(CommentSearchFields, RecoveryCommentPairWorksTheSameWay) {
    form->testData().Text3[6].setText("slow recovery");
    form->testData().Text3[2].setText("stale");
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, 4));
    ASSERT_TRUE(testsupport::click(form->evaluation().Command17[8]));
    EXPECT_EQ(form->testData().Text3[5].text(), "slow recovery");
    EXPECT_EQ(form->testData().Text3[2].text(), "");
    focus(form->testData().Text3[5]);
    form->testData().Text3[5].setSelStart(13);
    type(" ok");
    leave();
    EXPECT_EQ(form->testData().Text3[6].text(), "slow recovery ok");
}

// Writes into "data/" whatever g_Data_Folder says, so callers set that global to the same folder.
// The records share one date and time and differ in their key; a 14-digit key is below 2^53 and
// therefore exact in a double. The return type must be void for ASSERT_TRUE to compile.
void writeTest(const QString& base, const QString& id, const QString& name, double key) {
    store::Test_Record r;
    r.Patient_Name = name;
    r.Patient_ID = id;
    r.Test_Date = "2020/01/01";
    r.Start_Time = "09:30:00";
    r.File_Key = key;
    QDir().mkpath("data");
    ASSERT_TRUE(store::writeTestRecordFile("data/" + base + ".KPF", r));
}

// "12" begins 120 and 1299 but stands at the end of 312, which must be left out.
TEST_F(CommentSearchFields, SearchByIdListsTheTestsWhoseIdBeginsWithTheText) {
    g_Data_Folder = "data/";
    writeTest("a-20200101093000", "120", "A", 20200101093000.0);
    writeTest("b-20200102093000", "312", "B", 20200102093000.0);
    writeTest("c-20200103093000", "1299", "C", 20200103093000.0);
    showPage(2);
    ASSERT_TRUE(testsupport::click(form->history().SSPanel17[0]));
    ASSERT_TRUE(form->Frame9[0].visible());
    EXPECT_EQ(form->history().Combo6->text(), "名前");
    EXPECT_TRUE(hasFocus(*form->history().Text6));

    // The list as the window's loading fills it.
    form->history().Combo6->addItem("ID");
    // Choosing this entry hides the name box and puts Text5 level with the combo box, with the
    // focus already in it, so the keys below need no focus() call.
    form->history().Combo6->setListIndex(form->history().Combo6->findText("ID"));
    EXPECT_FALSE(form->history().Text6->visible());
    ASSERT_TRUE(hasFocus(*form->history().Text5));
    EXPECT_EQ(form->history().Text5->topTwips(), form->history().Combo6->topTwips());
    EXPECT_EQ(form->history().Text5->backColor(), kFocusColour);
    type("12");
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(form->history().SSCommand17[0]));
    EXPECT_EQ(form->history().Text5->backColor(), 0xFFFFFFu);
    ASSERT_TRUE(testsupport::click(form->history().SSCommand17[0]));

    platform::VSFlexGrid& grid = *form->history().vsFlexGrid2;
    // One header row and two hits. The newest key comes first, and since the stored dates are
    // equal the order cannot come from them. Test 120 is the third by key of the three files yet
    // is numbered 2, so the numbers count the hits.
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(1, 1), "1299");
    EXPECT_EQ(grid.textMatrix(2, 1), "120");
    EXPECT_EQ(grid.textMatrix(2, 0), " 2");

    // Closing the search brings back all three tests under the header row.
    ASSERT_TRUE(testsupport::click(form->history().SSCommand17[1]));
    EXPECT_FALSE(form->Frame9[0].visible());
    EXPECT_EQ(form->history().Combo6->text(), "");
    EXPECT_EQ(grid.rows(), 4);
}

TEST_F(CommentSearchFields, AnEmptySearchTextFindsNothingAndTheWholeListReturns) {
    g_Data_Folder = "data/";
    writeTest("a-20200101093000", "120", "A", 20200101093000.0);
    showPage(2);
    ASSERT_TRUE(testsupport::click(form->history().SSPanel17[0]));
    // The answerer is in place before the click, because a search without text brings up a
    // message.
    testsupport::NoticeAnswerer notices;
    ASSERT_TRUE(testsupport::click(form->history().SSCommand17[0]));
    EXPECT_EQ(notices.lines, QStringList{"検索項目と一致するデータファイルはありません。  "});
    // The header row and the one stored test: a search without a hit leaves the full list, still
    // enabled.
    EXPECT_EQ(form->history().vsFlexGrid2->rows(), 2);
    EXPECT_TRUE(form->history().vsFlexGrid2->enabled());
    // The window's own focus: the answered box may leave the window inactive.
    EXPECT_TRUE(form->history().Text6->isAncestorOf(form->focusWidget()) ||
                form->focusWidget() == form->history().Text6);
}

}  // namespace
