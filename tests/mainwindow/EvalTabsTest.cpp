/*
 * Presses the tabs of the evaluation page and checks what each switch does to the shown tab, the
 * remembered tab, the frames around it and the beeps. The fixture brings the main window to
 * evaluation page 0 with the walk and window globals at zero, and a test that needs another state
 * sets these globals before its press, because the switch reads them as it runs. A modal notice
 * raised by a switch is answered from a timer started beforehand. The last two tests cover which
 * page holds which control and the settings that two lap buttons step through.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "EvaluationPress.h"
#include "ScreenPress.h"
#include "common/CompareGlobals.h"
#include "common/EventFlags.h"
#include "common/MS_Form3.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

class EvalTabs : public ::testing::Test {
protected:
    void SetUp() override {
        // With this flag up, loading the window creates no folders and leaves the path globals
        // alone. It has to be down again before the presses start.
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        // A skip flag left at 1 would swallow the next tab switch, so it is cleared before the
        // page is brought up.
        g_Tab_Click_Skip = 0;
        g_Walk_Graph_Made = 0;
        g_Walk_Stop_Mode = 0;
        g_Walk_Stop_Sample = 0;
        g_Window_Samples = 0;
        ASSERT_TRUE(testsupport::showEvaluationPage(*form, 0));
    }

    // These globals outlive the fixture object. A walk stop left behind by one test would change
    // how the comparison page answers in later tests of the same process.
    void TearDown() override {
        g_Walk_Graph_Made = 0;
        g_Walk_Stop_Mode = 0;
        g_Walk_Stop_Sample = 0;
        g_Window_Samples = 0;
    }
    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

// Tab 6 is refused here: the switch goes back to the tab held in Eval_Last_Tab, which still reads
// 4 from the press before, and the refused number is not stored.
TEST_F(EvalTabs, ApnoeaPageReturnsToThePageShownBeforeWithOneBeep) {
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, 4));
    EXPECT_EQ(form->evaluation().Eval_Last_Tab, 4);
    // A probe set between the two presses. A full switch hides this frame, so its state at the end
    // tells whether the handler ran for the page that came back.
    form->testData().Frame49[0].setVisible(true);
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, 6));
    EXPECT_EQ(form->evaluation().SSTab2->tab(), 4);
    EXPECT_EQ(form->evaluation().Eval_Last_Tab, 4);
    EXPECT_EQ(beeps.count(), 1);
    // The restored page ran through its switch again.
    EXPECT_FALSE(form->testData().Frame49[0].visible());
}

// The handler lowers the flag and leaves before its other work: Eval_Last_Tab keeps the 0 from
// SetUp although tab 3 was pressed, and the probe frame stays visible.
TEST_F(EvalTabs, SkipFlagOnlyClearsItself) {
    g_Tab_Click_Skip = 1;
    form->testData().Frame49[0].setVisible(true);
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, 3));
    EXPECT_EQ(g_Tab_Click_Skip, 0);
    EXPECT_EQ(form->evaluation().Eval_Last_Tab, 0);
    EXPECT_TRUE(form->testData().Frame49[0].visible());
}

// Unlike the refusal of tab 6, a missing walk graph costs one beep but leaves the pressed tab
// shown and stored as the last one.
TEST_F(EvalTabs, ComparisonPageWithoutAWalkGraphBeepsAndStays) {
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, 2));
    EXPECT_EQ(form->evaluation().SSTab2->tab(), 2);
    EXPECT_EQ(form->evaluation().Eval_Last_Tab, 2);
    EXPECT_EQ(beeps.count(), 1);
}

// SSTab5 is left on its second page; going back to page 0 must put it on its first, so a lap page
// chosen earlier does not carry over.
TEST_F(EvalTabs, TheDistancePageShowsTheFirstLaps) {
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, 1));
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab5, 1));
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, 0));
    EXPECT_EQ(form->evaluation().SSTab5->tab(), 0);
}

// The refusal needs the stop sample as well as the stop mode: with mode 1 and sample 240 the
// comparison is refused, while the next test keeps mode 1 with sample 0 and gets its list.
TEST_F(EvalTabs, AComparisonOfATestWithAWalkStopIsRefusedWithOneNotice) {
    g_Walk_Graph_Made = 1;
    g_Walk_Stop_Mode = 1;
    g_Walk_Stop_Sample = 240;
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, 1));
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab5, 1));
    // Counts the clicks Label65[0] reports. The comparison page raises one itself when it lists
    // the past tests, so 0 at the end shows that the refusal came before the listing.
    int listings = 0;
    QObject::connect(&form->Label65[0], &platform::Label::Click, [&listings] { ++listings; });
    QStringList notices;
    // The press does not return while the modal notice is open, so the answer must come from a
    // timer running in the notice's own event loop. It repeats every 10 ms, so a second notice
    // would also be answered and would appear as a second entry instead of blocking the test.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&notices] {
        if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
            notices << Forms::MS_Form3().caption() + "|" + Forms::MS_Form3().Ms_bun->caption();
            testsupport::click(*Forms::MS_Form3().はい);
        }
    });
    answer.start(10);
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, 2));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0],
              QStringLiteral(" 過去検査履歴|歩行中止マーカーを含み、以降のデータを歩行後"
                             "安静時間に表示する測定ファイルは比較対象外です。  "));
    EXPECT_EQ(beeps.count(), 2);
    // The refusal leads to page 0, not back to page 1 that was shown before the press, and SSTab5
    // returns to its first page with it.
    EXPECT_EQ(form->evaluation().SSTab2->tab(), 0);
    EXPECT_EQ(form->evaluation().SSTab5->tab(), 0);
    EXPECT_EQ(form->evaluation().Eval_Last_Tab, 0);
    EXPECT_EQ(listings, 0);
}

TEST_F(EvalTabs, TheComparisonPageListsThePastTests) {
    g_Walk_Graph_Made = 1;
    g_Walk_Stop_Mode = 1;
    int listings = 0;
    QObject::connect(&form->Label65[0], &platform::Label::Click, [&listings] { ++listings; });
    ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, 2));
    EXPECT_EQ(listings, 1);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_TRUE(form->compare().vsFlexGrid1->visible());
}

// The rest-time and blood-pressure frames of the test-data sheet fold back to the height their
// "▼" takes as folded (the oxygen frame's), whatever height the smoking frame beside has.
TEST_F(EvalTabs, WithARecordingShownTheCommentFramesCloseAndTheOpenedSheetFramesFold) {
    // Sets the smoking frame apart from the oxygen frame, so a fold that took its height from the
    // wrong neighbour can be told from the right one.
    form->testData().Frame51[0].setHeightTwips(990);
    const int folded = form->Frame19[1].heightTwips();
    // The pass with 0 samples is the counter-case: tab 4 leaves the comment frame open and the
    // heights at 4 and 3 times the folded one. The pass with 900 samples must close and fold them.
    // It presses tab 3, because tab 4 is already shown by then.
    for (const int window : {0, 900}) {
        g_Window_Samples = window;
        form->evaluation().Frame8[4].setVisible(true);
        form->Frame48[0].setHeightTwips(4 * folded);
        form->Frame24[5].setHeightTwips(3 * folded);
        ASSERT_TRUE(testsupport::pressTab(*form->evaluation().SSTab2, window == 0 ? 4 : 3));
        EXPECT_EQ(form->evaluation().Frame8[4].visible(), window == 0);
        EXPECT_EQ(form->Frame48[0].heightTwips(), window == 0 ? 4 * folded : folded);
        EXPECT_EQ(form->Frame24[5].heightTwips(), window == 0 ? 3 * folded : folded);
    }
}

}  // namespace

TEST_F(EvalTabs, TheLapPageHoldsItsUnitAndItemButtonsAndTheComparisonPageItsListFrame) {
    QWidget* lapPage = form->evaluation().SSTab2->page(1);
    EXPECT_EQ(form->evaluation().Command17[22].parentWidget(), lapPage);
    EXPECT_EQ(form->evaluation().Command17[25].parentWidget(), lapPage);
    EXPECT_EQ(form->evaluation().Command17[22].caption(), QStringLiteral("分速 ・ 時速"));
    // isHidden() asks about the button itself. isVisible() would be false here in any case, since
    // page 0 is the one shown and the button's parent is page 1.
    EXPECT_FALSE(form->evaluation().Command17[22].isHidden());
    EXPECT_FALSE(form->evaluation().Command17[25].isHidden());
    // Side by side with the page's "コメント" button, none over another.
    const QRect buttons[] = {form->evaluation().Command17[25].geometry(),
                             form->evaluation().Command17[22].geometry(),
                             form->evaluation().Command17[5].geometry()};
    // QRect::right() is the last column inside the rectangle, so right() < left() means that the
    // two buttons share no column.
    EXPECT_LT(buttons[0].right(), buttons[1].left());
    EXPECT_LT(buttons[1].right(), buttons[2].left());

    EXPECT_EQ(form->compare().Frame5->parentWidget(), form->evaluation().SSTab2->page(2));
    EXPECT_EQ(form->compare().Frame5->caption(),
              QStringLiteral("過去検査データリスト 【  降順ソート  】"));
    EXPECT_EQ(form->compare().vsFlexGrid1->parentWidget(), form->compare().Frame5);
}

TEST_F(EvalTabs, LapUnitAndItemButtonsStepTheirSettings) {
    g_Lap_Speed_Unit = 0;
    ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, form->evaluation().Command17[22]));
    EXPECT_EQ(g_Lap_Speed_Unit, 1);
    ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, form->evaluation().Command17[22]));
    EXPECT_EQ(g_Lap_Speed_Unit, 0);

    // The button steps from the position kept in Lap_Item_Cycle, so the counter and both display
    // flags start at 0 to make the sequence below predictable.
    form->evaluation().Lap_Item_Cycle = 0;
    g_Cmp_Count = 0;
    g_Lap_Dual_Display = 0;
    g_Lap_Display_Mode = 0;
    // Dual and mode run through (1,0), (0,1) and (0,0). The fourth step repeats the first to show
    // that the cycle wraps round.
    const struct {
        int dual;
        int mode;
        const char* caption;
    } steps[] = {
        {1, 0, "ﾗｯﾌﾟﾀｲﾑと速度"}, {0, 1, "ラップタイム"}, {0, 0, "速 度"}, {1, 0, "ﾗｯﾌﾟﾀｲﾑと速度"}};
    for (const auto& step : steps) {
        ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, form->evaluation().Command17[25]));
        EXPECT_EQ(g_Lap_Dual_Display, step.dual) << step.caption;
        EXPECT_EQ(g_Lap_Display_Mode, step.mode) << step.caption;
        EXPECT_EQ(form->evaluation().Command17[25].caption(), QString::fromUtf8(step.caption));
    }
    // The last step leaves the dual display on, and the global would keep it for later tests.
    g_Lap_Dual_Display = 0;
}
