/*
 * Drives the two Borg tables of the main window, chest in Text10 and leg in Text14, with real key
 * presses, clicks and mouse moves. A box empties when it takes the focus; Enter, a value button or
 * skip then settles its value and moves on, and leaving it otherwise brings the old value back.
 * Clicking a box also opens the support window Frame49[0], whose value buttons act on the box in
 * g_Borg_Edit_Index. The fixture puts the shared globals in a known state and shows the Borg page
 * before each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "analysis/Module1_BorgInput.h"
#include "common/EventFlags.h"
#include "common/GraphCreateGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProtocolGlobals.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"

namespace {

// The phases are set to 3, 6 and 3 minutes, which decides the boxes the tests walk through: 0 to
// 3, 25 to 30 and 50 to 52. Each phase starts at a multiple of 25, and the first has one box more
// than its minutes.
class BorgFields : public ::testing::Test {
protected:
    void SetUp() override {
        // The loading flag is up only while the window is fetched and must be down again before
        // the test works with the fields.
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        g_Borg_Scale_Max = 0;
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Pre_Rest_Steps = 3;
        g_Walk_Steps = 6;
        g_Post_Rest_Steps = 3;
        g_Focus_Text.clear();
        g_Borg_Edit_Index = 0;
        g_Tab_Click_Skip = 0;
        Module1::Borg_Input_Enable();
        // The tables sit on the Borg page beside the walk-test graph.
        form->Tab1_Click_Skip = 1;
        // Each skip flag has to be set before the tab change it belongs to, since the change
        // itself sets off the click handling.
        form->SSTab1->setTab(1);
        g_Tab_Click_Skip = 1;
        form->SSTab3->setTab(2);
        form->show();
        form->activateWindow();
        // The focus widget exists only in an active window. Without this wait the key presses
        // below could find none.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    void TearDown() override {
        // These globals outlive the fixture, so a scale or hover index left by one test would
        // reach the next.
        g_Borg_Scale_Max = 0;
        g_Focus_Text.clear();
        g_Borg_Hover_Index = 0;
    }

    // Goes to whichever box has the focus at that moment, so repeated calls follow the focus from
    // box to box.
    static void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    // The chest table's "胸 部" panel turns the page to the leg table.
    void showLegTable() { ASSERT_TRUE(testsupport::click(*form->testData().SSPanel12)); }

    // A point of the support window that no button, caption or line covers.
    QPoint supportWindowGap() const {
        // Scans row by row from the top left and returns the first point without a child widget.
        // The place is searched and not fixed because the window's height changes with the scale.
        platform::Frame& window = form->testData().Frame49[0];
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) {
                if (!window.childAt(x, y)) {
                    return {x, y};
                }
            }
        }
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is added
        // by hand and a null point returned.
        ADD_FAILURE() << "the support window has no free point";
        return {};
    }

    Form2* form = nullptr;
    // A fixture object is built for each test, so beeps are never carried over from an earlier
    // one.
    platform::BeepRecorder beeps;
};

using testsupport::click;
using testsupport::hasFocus;
using testsupport::hover;
using testsupport::hoverAt;

TEST_F(BorgFields, EnterFillsThePhasesInOrderAndHandsOverToTheTestItems) {
    form->testData().Text10[0].setFocus();
    EXPECT_EQ(form->testData().Text10[0].backColor(), 12640511u);
    // The walk leaves each phase at its last used minute: 3 is followed by 25, and 30 by 50.
    const int order[] = {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52};
    for (const int box : order) {
        ASSERT_TRUE(hasFocus(form->testData().Text10[box])) << box;
        // The remainder keeps every value to one digit and so under the limit of 10: box 28 gets
        // 8, box 30 gets 0.
        QTest::keyClicks(QApplication::focusWidget(), QString::number(box % 10));
        enter();
        EXPECT_EQ(form->testData().Text10[box].text(), QString::number(box % 10)) << box;
        EXPECT_EQ(form->testData().Text10[box].backColor(), platform::syscolor::kWindowBackground)
            << box;
    }
    EXPECT_TRUE(hasFocus(form->testData().Text12[0]));
    // The last recovery box keeps the value Enter accepted although no "*" was left behind.
    EXPECT_EQ(form->testData().Text10[52].text(), "2");
    // Reaching a box by focus or Enter does not open the support window; that takes a click.
    EXPECT_FALSE(form->testData().Frame49[0].visible());
}

TEST_F(BorgFields, EnterOnAnUntouchedBoxGivesBackItsValueOrZero) {
    // Box 1 gets its value before it has the focus. It then shows empty on arrival, and Enter
    // without typing brings the 5 back, while box 0, which had nothing, becomes 0.
    form->testData().Text14[1].setText("5");
    form->testData().Text14[0].setFocus();
    enter();
    EXPECT_EQ(form->testData().Text14[0].text(), "0");
    ASSERT_TRUE(hasFocus(form->testData().Text14[1]));
    EXPECT_EQ(form->testData().Text14[1].text(), "");
    enter();
    EXPECT_EQ(form->testData().Text14[1].text(), "5");
    EXPECT_TRUE(hasFocus(form->testData().Text14[2]));
}

TEST_F(BorgFields, RefusedValuesAreEmptiedWithABeepAndKeepTheFocus) {
    // One text without a digit, one just above 10 on the lower scale and one far above it.
    for (const QString text : {".", "10.5", "1234"}) {
        form->testData().Text10[2].setFocus();
        // The text has to follow the focus, because taking the focus empties the box. The beeps
        // are cleared after that, so only those caused by Enter are counted.
        form->testData().Text10[2].setText(text);
        beeps.clear();
        enter();
        EXPECT_EQ(form->testData().Text10[2].text(), "") << text.toStdString();
        EXPECT_TRUE(hasFocus(form->testData().Text10[2])) << text.toStdString();
        // The refusal, then the character filter refusing the Enter character itself.
        EXPECT_EQ(beeps.count(), 2) << text.toStdString();
    }
}

TEST_F(BorgFields, LettersAreDroppedAndTooHighValuesEmptiedAfterTheDelay) {
    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    // The delayed check reads the table on show: the leg table here.
    form->testData().Frame16[0].setVisible(false);
    form->testData().Frame16[1].setVisible(true);
    form->testData().Text14[1].setFocus();
    // The letter is refused at once with a beep, while the digit stays.
    QTest::keyClicks(QApplication::focusWidget(), "a1");
    EXPECT_EQ(form->testData().Text14[1].text(), "1");
    EXPECT_EQ(beeps.count(), 1);
    // 11 is above 10 but remains until the clock is moved on, since the range is checked with a
    // delay and not on the key itself.
    QTest::keyClicks(QApplication::focusWidget(), "1");
    EXPECT_EQ(form->testData().Text14[1].text(), "11");
    clock.advance(100);
    EXPECT_EQ(form->testData().Text14[1].text(), "");
    EXPECT_EQ(beeps.count(), 2);

    // A decimal within the range survives the same delay, and the beep count stays at 2.
    QTest::keyClicks(QApplication::focusWidget(), "0.5");
    clock.advance(100);
    EXPECT_EQ(form->testData().Text14[1].text(), "0.5");
    EXPECT_EQ(beeps.count(), 2);
}

TEST_F(BorgFields, LeavingWithoutEnterRestoresTheEarlierValue) {
    form->testData().Text10[1].setText("4");
    form->testData().Text10[1].setFocus();
    // The 2 goes into a box that the focus has emptied. Without Enter it is dropped and the 4
    // returns.
    QTest::keyClicks(QApplication::focusWidget(), "2");
    form->testData().Text10[2].setFocus();
    EXPECT_EQ(form->testData().Text10[1].text(), "4");
    EXPECT_EQ(form->testData().Text10[1].backColor(), platform::syscolor::kWindowBackground);
}

TEST_F(BorgFields, ClickingABoxOpensTheSupportWindowWithItsPhaseAndMinute) {
    showLegTable();
    // The table switch parks the window in its upper place; the click on a box places it anew.
    form->testData().Borg_Window_Place = 0;
    // Box 27 is the third of the walk phase, which starts at 25, hence the caption of 3 minutes.
    ASSERT_TRUE(click(form->testData().Text14[27]));
    EXPECT_TRUE(form->testData().Frame49[0].visible());
    EXPECT_EQ(form->Label22[2].caption(), "［ 下肢部 修正ボルグ値 入力支援ウインドウ ］");
    EXPECT_EQ(form->Label22[0].caption(), "歩行テスト");
    EXPECT_EQ(form->Label22[1].caption(), " 3 分");
    EXPECT_EQ(form->testData().Borg_Window_Place, 1);
}

TEST_F(BorgFields, TheTablesLieInTheirFramesOnTheBorgPage) {
    EXPECT_EQ(form->testData().Text10[0].parentWidget(), &form->testData().Frame16[0]);
    EXPECT_EQ(form->testData().Text14[74].parentWidget(), &form->testData().Frame16[1]);
    EXPECT_EQ(form->testData().Frame16[0].parentWidget(), form->SSTab3->page(2));
    EXPECT_EQ(form->SSTab3->tabs(), 4);
    // Box 75 comes after the three blocks of 25 and stays disabled.
    EXPECT_FALSE(form->testData().Text10[75].enabled());
    EXPECT_TRUE(form->testData().Frame16[0].visible());
    EXPECT_FALSE(form->testData().Frame16[1].visible());
}

TEST_F(BorgFields, OnlyTheChestTableChecksTheTextBeforeEachKey) {
    // With the virtual clock standing still, the delayed range check cannot empty the 12 before
    // the arrow key arrives.
    testsupport::useVirtualClock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    // The arrow also steps the graph cursor on this page: kept off the recording's ends, where
    // the step would beep.
    g_Sample_Count = 100;
    for (const bool chest : {true, false}) {
        // The arrow moves this position, so it is put back to the middle for each table.
        g_Mouse_Plot_Pos = 50;
        platform::ControlArray<platform::TextBox>& table =
            chest ? form->testData().Text10 : form->testData().Text14;
        form->testData().Frame16[0].setVisible(chest);
        form->testData().Frame16[1].setVisible(!chest);
        table[26].setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "12");
        beeps.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        // In the chest table the key finds 12 above the limit, empties the box and beeps once; in
        // the leg table the same text is left alone.
        EXPECT_EQ(table[26].text(), chest ? "" : "12") << chest;
        EXPECT_EQ(beeps.count(), chest ? 1 : 0) << chest;
    }
}

TEST_F(BorgFields, AValueButtonWritesTheBoxAndMovesOnAcrossThePhases) {
    ASSERT_TRUE(click(form->testData().Text10[30]));
    // A panel's index is not its value: 1 writes 0.5, 6 writes 5 and 11 writes 10. Box 30 is the
    // sixth and last walk minute, so the focus goes on to 50.
    ASSERT_TRUE(click(form->testData().SSPanel19[6]));
    EXPECT_EQ(form->testData().Text10[30].text(), "5");
    EXPECT_TRUE(hasFocus(form->testData().Text10[50]));
    EXPECT_EQ(g_Borg_Edit_Index, 50);
    EXPECT_EQ(form->Label22[0].caption(), "歩行後安静");
    EXPECT_EQ(form->Label22[1].caption(), " 1 分");
    ASSERT_TRUE(click(form->testData().SSPanel19[1]));
    EXPECT_EQ(form->testData().Text10[50].text(), "0.5");
    EXPECT_TRUE(hasFocus(form->testData().Text10[51]));
}

TEST_F(BorgFields, AValueButtonOnTheLastRecoveryMinuteClosesTheWindowAndKeepsTheFocus) {
    showLegTable();
    ASSERT_TRUE(click(form->testData().Text14[52]));
    // Enter on this box goes on to the test items, but a value button stays here and closes the
    // window.
    ASSERT_TRUE(click(form->testData().SSPanel19[11]));
    EXPECT_EQ(form->testData().Text14[52].text(), "10");
    EXPECT_FALSE(form->testData().Frame49[0].visible());
    EXPECT_TRUE(hasFocus(form->testData().Text14[52]));
    EXPECT_EQ(g_Borg_Edit_Index, 52);
    // Leaving the box must keep the 10, which shows that the button's value counts as accepted and
    // is not replaced by the earlier one.
    form->testData().Text14[51].setFocus();
    EXPECT_EQ(form->testData().Text14[52].text(), "10");
}

TEST_F(BorgFields, TheScaleDecidesTheUpperButtonsAndTheWindowHeight) {
    for (const int scale : {0, 1}) {
        g_Borg_Scale_Max = scale;
        // The upper buttons are looked at after the focus has arrived and before the click, so a
        // click is not needed to enable them.
        form->testData().Text10[1].setFocus();
        for (int i = 12; i <= 21; ++i) {
            EXPECT_EQ(form->testData().SSPanel19[i].enabled(), scale == 1) << i;
        }
        EXPECT_EQ(form->testData().SSPanel19[11].caption(), "10");
        EXPECT_EQ(form->testData().SSPanel19[12].caption(), "11");
        ASSERT_TRUE(click(form->testData().Text10[1]));
        // The window ends just below one of two lines: the fourth on the lower scale, which hides
        // the upper buttons, and the third on the higher. The tolerance of 15 twips is one pixel
        // at 96 dpi.
        const platform::Line& bottom = form->testData().Line29[scale == 1 ? 3 : 4];
        EXPECT_NEAR(form->testData().Frame49[0].heightTwips(), bottom.y2() * 1.01, 15) << scale;
        EXPECT_EQ(form->testData().Line29[4].visible(), scale == 0);
        // Setting the focus on a box that already has it does nothing, so it is moved away to let
        // the next round enter box 1 afresh.
        form->testData().Text10[2].setFocus();
    }
}

TEST_F(BorgFields, SkipMovesOnAndKeepsEveryValue) {
    form->testData().Text10[1].setText("3");
    form->testData().Text10[2].setText("4");
    ASSERT_TRUE(click(form->testData().Text10[2]));
    // The click has emptied the box. Skip must therefore put the 4 back before it moves to box 3.
    EXPECT_EQ(form->testData().Text10[2].text(), "");
    ASSERT_TRUE(click(form->SSCommand6[2]));
    EXPECT_EQ(form->testData().Text10[2].text(), "4");
    EXPECT_EQ(form->testData().Text10[1].text(), "3");
    EXPECT_TRUE(hasFocus(form->testData().Text10[3]));
    // An empty box 1 takes no value of the minute skipped either.
    form->testData().Text10[1].setText("");
    form->testData().Text10[30].setText("7");
    ASSERT_TRUE(click(form->testData().Text10[30]));
    ASSERT_TRUE(click(form->SSCommand6[2]));
    EXPECT_EQ(form->testData().Text10[1].text(), "");
    EXPECT_EQ(form->testData().Text10[30].text(), "7");
    EXPECT_TRUE(hasFocus(form->testData().Text10[50]));
}

TEST_F(BorgFields, ThePanelsSwitchTablesAndParkTheWindow) {
    // The surrounding frame gets a fixed size so that the window's place can be compared in twips.
    form->SSFrame1->setGeometryTwips(0, 0, 12000, 8000);
    ASSERT_TRUE(click(form->testData().Text10[2]));
    // Leaves one value button in its hovered look, which switching the table has to undo.
    ASSERT_TRUE(hover(form->testData().SSPanel19[4]));
    ASSERT_TRUE(click(*form->testData().SSPanel12));
    EXPECT_FALSE(form->testData().Frame49[0].visible());
    EXPECT_FALSE(form->testData().Frame16[0].visible());
    EXPECT_TRUE(form->testData().Frame16[1].visible());
    EXPECT_EQ(form->testData().SSPanel19[4].bevelOuter(), platform::SSPanel::Raised);
    EXPECT_EQ(form->testData().SSPanel19[4].backColor(), platform::syscolor::kButtonFace);
    EXPECT_NEAR(form->testData().Frame49[0].topTwips(), 2000, 15);
    EXPECT_NEAR(form->testData().Frame49[0].leftTwips(), 240, 15);
    EXPECT_EQ(form->testData().Borg_Window_Place, 1);

    // The window is moved away by hand, so finding it at 2000 again proves that switching back
    // places it too.
    form->testData().Frame49[0].setTopTwips(0);
    ASSERT_TRUE(click(*form->testData().SSPanel18));
    EXPECT_TRUE(form->testData().Frame16[0].visible());
    EXPECT_FALSE(form->testData().Frame16[1].visible());
    EXPECT_NEAR(form->testData().Frame49[0].topTwips(), 2000, 15);
}

TEST_F(BorgFields, TheMoveHandleAlternatesBetweenTheUpperPlaceAndTheBottom) {
    form->SSFrame1->setGeometryTwips(0, 0, 12000, 8000);
    ASSERT_TRUE(click(form->testData().Text10[2]));
    const int height = form->testData().Frame49[0].heightTwips();
    ASSERT_TRUE(click(form->Label22[4]));
    // The bottom place puts the window's lower edge on the frame's: 8000 less its own height.
    // Place 0 stands for the bottom and 1 for the upper place, where the click on the box had put
    // it.
    EXPECT_NEAR(form->testData().Frame49[0].topTwips(), 8000 - height, 15);
    EXPECT_EQ(form->testData().Borg_Window_Place, 0);
    ASSERT_TRUE(click(form->Label22[4]));
    EXPECT_NEAR(form->testData().Frame49[0].topTwips(), 2000, 15);
    EXPECT_EQ(form->testData().Borg_Window_Place, 1);
    // The title does not act as a handle; a click on it leaves the window where it is.
    ASSERT_TRUE(click(form->Label22[2]));
    EXPECT_EQ(form->testData().Borg_Window_Place, 1);
}

TEST_F(BorgFields, CloseAndHoverLooks) {
    ASSERT_TRUE(click(form->testData().Text10[2]));
    ASSERT_TRUE(hover(form->testData().SSPanel19[5]));
    // Only one button looks hovered at a time: entering 7 gives 5 its normal look back, and the
    // global index tells which one is to be reset next.
    ASSERT_TRUE(hover(form->testData().SSPanel19[7]));
    EXPECT_EQ(form->testData().SSPanel19[5].bevelOuter(), platform::SSPanel::Raised);
    EXPECT_EQ(form->testData().SSPanel19[5].backColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(form->testData().SSPanel19[7].bevelOuter(), platform::SSPanel::Inset);
    EXPECT_EQ(form->testData().SSPanel19[7].backColor(), 12640511u);
    EXPECT_EQ(g_Borg_Hover_Index, 7);

    // Over the window itself the hovered button turns white only while the live Borg labels
    // are coloured.
    form->live().Label70[23].setBackColor(platform::syscolor::kButtonFace);
    ASSERT_TRUE(hoverAt(form->testData().Frame49[0], supportWindowGap()));
    EXPECT_EQ(form->testData().SSPanel19[7].backColor(), 12640511u);
    form->live().Label70[23].setBackColor(0xC0E0FF);
    ASSERT_TRUE(hover(form->Label22[4]));
    EXPECT_EQ(form->Label22[4].backColor(), 0xE0E0E0u);
    // The handle was hovered in between, so moving back over the free point resets its colour as
    // well as the button's.
    ASSERT_TRUE(hoverAt(form->testData().Frame49[0], supportWindowGap()));
    EXPECT_EQ(form->testData().SSPanel19[7].backColor(), platform::syscolor::kWindowBackground);
    EXPECT_EQ(form->Label22[4].backColor(), platform::syscolor::kButtonFace);

    // Closing restores the button from the white it had just been given, so it does not look
    // hovered when the window opens again.
    ASSERT_TRUE(click(form->SSCommand6[1]));
    EXPECT_FALSE(form->testData().Frame49[0].visible());
    EXPECT_EQ(form->testData().SSPanel19[7].bevelOuter(), platform::SSPanel::Raised);
    EXPECT_EQ(form->testData().SSPanel19[7].backColor(), platform::syscolor::kButtonFace);
}

}  // namespace
