/*
 * Switches the sub-tabs of the main window and checks what a switch enables, empties, closes or
 * refuses. The fixture puts the globals into a known state before each test and clears the
 * recording afterwards. Most tests set the tab directly on a window that is not shown; those that
 * depend on focus or the mouse first bring it to the screen with showOn. Page 0 holds the walk
 * data, page 2 the Borg values and page 3 the recovery results, and a refused page is heard as a
 * beep and answered by a return to the last accepted one.
 */
#include <gtest/gtest.h>

#include "GroundPress.h"
#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "TabPress.h"
#include "common/CompareGlobals.h"
#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "platform/Beep.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// Back colour of the minute boxes outside the protocol; the Borg page empties and disables the
// boxes that carry it.
constexpr std::uint32_t kClosedBox = 0xE0E0E0;

// The pages beside the walk-test graph, on a window without its start-up work: a 3-6-3 minute
// protocol at one second per sample, no live test, a walk-test graph made from a recording
// longer than the protocol.
class SubTabs : public ::testing::Test {
protected:
    void SetUp() override {
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        // A skip flag left at 1 would swallow the first switch of the test.
        g_Tab_Click_Skip = 0;
        g_Tab_Index_Arg = 0;
        g_Recovery_Edit_Pending = 0;
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Sample_Interval = 1;
        // Longer than the protocol, which takes (3 + 6 + 3) x 60 = 720 samples at one second, so
        // by default the whole-span button SSCommand6[4] can be enabled on page 0.
        g_Sample_Count = 900;
        g_Window_Samples = 720;
        g_Walk_Graph_Made = 1;
        g_Cmp_Count = 0;
        g_Past_Test_State = 0;
        g_BT_Adapter_Off = 0;
        g_Baseline_Method = 0;
        g_Full_Span_View = 0;
        form->graph().SSCommand4->setEnabled(true);
        form->SSCommand6[4].setCaption(QStringLiteral("歩行テスト グラフ"));
    }

    // Takes back the recording, the comparison and the state flags, so that tests outside this
    // fixture do not find them set. The protocol minutes stay, as SetUp writes them again.
    void TearDown() override {
        g_Tab_Index_Arg = 0;
        g_Recovery_Edit_Pending = 0;
        g_Sample_Interval = 1;
        g_Sample_Count = 0;
        g_Window_Samples = 0;
        g_Walk_Graph_Made = 0;
        g_Cmp_Count = 0;
        g_Past_Test_State = 0;
        g_BT_Adapter_Off = 0;
        g_Baseline_Method = 0;
    }

    // Counts the clicks the switch raises on a button of the graph page.
    template <class Button>
    int* countClicks(Button& button) {
        // The counter belongs to the counters list, so the returned pointer and the one held by
        // the connection stay valid until the fixture is destroyed.
        auto* count = new int(0);
        counters.emplace_back(count);
        QObject::connect(&button, &Button::Click, [count] { ++*count; });
        return count;
    }

    // The window on the screen with a test file shown, on the page of a main tab button (1 the
    // graph, 2 the test data).
    void showOn(int tabButton) {
        // No skip flag is raised here, so the checks of the main tabs run; the start caption
        // stands for no live test and the file name for a shown test.
        form->live().SSCommand2->setCaption(QStringLiteral("開 始"));
        form->Label59[7].setCaption(QStringLiteral("a.KPF"));
        form->showForm(false);
        ASSERT_TRUE(testsupport::click(form->SSPanel10[tabButton]));
    }

    // The Tab key takes the keyboard focus on from the sub-tabs, as the clinician leaves them.
    void leaveTheSubTabs() {
        // Makes sure the focus really starts on the sub-tabs, otherwise the Tab key would prove
        // nothing about leaving them.
        ASSERT_TRUE(testsupport::hasFocus(*form->SSTab3));
        testsupport::pressKey(Qt::Key_Tab);
        ASSERT_FALSE(form->SSTab3->hasFocus());
    }

    // Points to the window held by Forms; the fixture does not delete it.
    Form2* form = nullptr;
    // Made anew with each test, so a count starts at 0 without clear(); only loops have to clear
    // it between rounds.
    platform::BeepRecorder beeps;
    std::vector<std::unique_ptr<int>> counters;
};

// Without the flag a switch to page 2 would set g_Tab_Index_Arg to 2 and disable the button, so
// unchanged values show that nothing but the flag was touched.
TEST_F(SubTabs, SkipFlagOnlyClearsItself) {
    g_Tab_Click_Skip = 1;
    form->SSCommand6[4].setEnabled(true);
    form->SSTab3->setTab(2);
    EXPECT_EQ(g_Tab_Click_Skip, 0);
    EXPECT_EQ(g_Tab_Index_Arg, 0);
    EXPECT_TRUE(form->SSCommand6[4].enabled());
}

// Page 1 is hidden by a caption of 28 blanks. The switch beeps once and goes back to page 0, the
// last one accepted.
TEST_F(SubTabs, AHiddenPageReturnsToThePageAcceptedLast) {
    form->SSTab3->setTabCaption(1, QString(28, QLatin1Char(' ')));
    // Set beforehand to show that a refused switch also puts the normal pointer back.
    form->setMousePointer(platform::Form::Hourglass);
    form->SSTab3->setTab(1);
    EXPECT_EQ(form->SSTab3->tab(), 0);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(form->mousePointer(), platform::Form::DefaultPointer);
    // The walk data ran through their switch again.
    EXPECT_TRUE(form->SSCommand6[4].enabled());
    EXPECT_EQ(g_Tab_Index_Arg, 0);
}

TEST_F(SubTabs, DuringALiveTestOnlyTheWalkDataCanBeChosen) {
    form->live().SSCommand2->setCaption(QStringLiteral("測定中"));
    for (const int page : {1, 2, 3}) {
        // Cleared for each page, so that exactly one beep per refusal can be checked.
        beeps.clear();
        form->SSTab3->setTab(page);
        EXPECT_EQ(form->SSTab3->tab(), 0) << page;
        EXPECT_EQ(beeps.count(), 1) << page;
    }
    // Each return ran the walk data's switch, which the live test does not refuse.
    EXPECT_EQ(g_Tab_Index_Arg, 0);
    EXPECT_TRUE(form->SSCommand6[4].enabled());
}

// Boxes 10 and 60 carry the colour for minutes outside the protocol and lose their text, while box
// 2 lies inside and keeps its "3". During this page both the live start and the whole-span button
// are off.
TEST_F(SubTabs, TheBorgPageEmptiesTheMinutesOutsideTheProtocolAndShowsTheChestTable) {
    form->testData().Text10[10].setBackColor(kClosedBox);
    form->testData().Text10[10].setText("0");
    form->testData().Text14[60].setBackColor(kClosedBox);
    form->testData().Text14[60].setText("0");
    form->testData().Text10[2].setText("3");
    // The wrong table is made visible first, so the switch has to swap the two.
    form->testData().Frame16[0].setVisible(false);
    form->testData().Frame16[1].setVisible(true);
    form->SSTab3->setTab(2);
    EXPECT_EQ(form->testData().Text10[10].text(), "");
    EXPECT_FALSE(form->testData().Text10[10].enabled());
    EXPECT_EQ(form->testData().Text14[60].text(), "");
    EXPECT_FALSE(form->testData().Text14[60].enabled());
    EXPECT_EQ(form->testData().Text10[2].text(), "3");
    EXPECT_TRUE(form->testData().Text10[2].enabled());
    EXPECT_TRUE(form->testData().Frame16[0].visible());
    EXPECT_FALSE(form->testData().Frame16[1].visible());
    EXPECT_FALSE(form->live().SSCommand2->enabled());
    EXPECT_FALSE(form->SSCommand6[4].enabled());
    EXPECT_EQ(g_Tab_Index_Arg, 2);
    EXPECT_EQ(form->mousePointer(), platform::Form::DefaultPointer);
}

// Each case breaks one condition alone: the marker button disabled, no samples in the window, or a
// past test shown. Unlike a hidden page, the recovery page is still accepted; it beeps, clears its
// fields and shows dashes.
TEST_F(SubTabs, TheRecoveryPageWithoutWhatItNeedsShowsDashesAndStays) {
    const struct {
        bool markerButton;
        int windowSamples;
        int pastTest;
    } cases[] = {{false, 720, 0}, {true, 0, 0}, {true, 720, 1}};
    for (const auto& c : cases) {
        // Goes back to page 0 first, because setting page 3 while it is already shown would be no
        // switch.
        form->SSTab3->setTab(0);
        form->graph().SSCommand4->setEnabled(c.markerButton);
        g_Window_Samples = c.windowSamples;
        g_Past_Test_State = c.pastTest;
        g_Baseline_Method = 2;
        // Filled with old results so that the checks for empty fields mean something.
        form->testData().Combo19[0].setText(QStringLiteral("01分30秒"));
        form->testData().Label40[4].setCaption(QStringLiteral("95"));
        form->testData().Label40[5].setCaption(QStringLiteral("70"));
        // Every round connects a new counter that starts at 0; those of earlier rounds stay
        // connected and keep their own memory.
        int* toggles = countClicks(form->testData().SSCommand3[0]);
        beeps.clear();
        form->SSTab3->setTab(3);
        EXPECT_EQ(form->SSTab3->tab(), 3);
        EXPECT_EQ(beeps.count(), 1);
        EXPECT_EQ(form->Label46[5].caption(), QStringLiteral("[ SpO2のMax値 PRのMin値 ]"));
        EXPECT_EQ(form->testData().Combo19[0].text(), "");
        EXPECT_EQ(form->testData().Label40[4].caption(), "");
        EXPECT_EQ(form->testData().Label40[5].caption(), "");
        for (const int i : {91, 92, 93, 94}) {
            EXPECT_EQ(form->Label17[i].caption(), "---") << i;
        }
        EXPECT_FALSE(form->Frame23[8].enabled());
        EXPECT_EQ(*toggles, 0);
        EXPECT_EQ(g_Tab_Index_Arg, 3);
    }
}

// With all conditions met the page copies the analysis labels: 19 to 93, 34 to 94, 20 to 92 and 35
// to 91. It also presses SSCommand3[0] once and does not beep.
TEST_F(SubTabs, TheRecoveryPageTakesTheAnalysisResults) {
    form->Label17[19].setCaption(QStringLiteral("01分10秒"));
    form->Label17[34].setCaption(QStringLiteral("97 / 97"));
    form->Label17[20].setCaption(QStringLiteral("00分50秒"));
    form->Label17[35].setCaption(QStringLiteral("72 / 72"));
    // Outside the known methods 0 to 2, so the note set on the next line must survive the switch.
    g_Baseline_Method = 7;
    form->Label46[5].setCaption(QStringLiteral("[ 平均値 ]"));
    int* toggles = countClicks(form->testData().SSCommand3[0]);
    form->SSTab3->setTab(3);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_TRUE(form->Frame23[8].enabled());
    EXPECT_EQ(*toggles, 1);
    EXPECT_EQ(form->Label17[93].caption(), QStringLiteral("01分10秒"));
    EXPECT_EQ(form->Label17[94].caption(), QStringLiteral("97 / 97"));
    EXPECT_EQ(form->Label17[92].caption(), QStringLiteral("00分50秒"));
    EXPECT_EQ(form->Label17[91].caption(), QStringLiteral("72 / 72"));
    // An unknown method leaves the note as it was.
    EXPECT_EQ(form->Label46[5].caption(), QStringLiteral("[ 平均値 ]"));
    EXPECT_EQ(g_Tab_Index_Arg, 3);
}

// Changing the page and moving the focus away each press the cancel button twice while a change is
// pending: 2 after the page change, 4 after the focus left.
TEST_F(SubTabs, APendingRecoveryChangeIsCancelledTwiceOnAnyLeaving) {
    showOn(1);
    int* cancels = countClicks(form->testData().Command10[1]);
    g_Recovery_Edit_Pending = 1;
    ASSERT_TRUE(testsupport::pressTab(*form->SSTab3, 1));
    EXPECT_EQ(*cancels, 2);
    EXPECT_EQ(g_Recovery_Edit_Pending, 0);

    g_Recovery_Edit_Pending = 1;
    leaveTheSubTabs();
    EXPECT_EQ(*cancels, 4);
    EXPECT_EQ(g_Recovery_Edit_Pending, 0);

    // From here on nothing is pending, so neither a page change nor a loss of focus may add to the
    // 4.
    ASSERT_TRUE(testsupport::pressTab(*form->SSTab3, 1));
    leaveTheSubTabs();
    ASSERT_TRUE(testsupport::pressTab(*form->SSTab3, 0));
    EXPECT_EQ(*cancels, 4);
}

// The protocol covers 720 samples, so 721 enables the button and exactly 720 does not. The other
// rows each break one condition: a comparison, no graph, or a page other than 0.
TEST_F(SubTabs, TheWholeSpanButtonNeedsALongerRecordingAGraphAndNoComparison) {
    const struct {
        int page;
        int sampleCount;
        int cmpCount;
        int graphMade;
        bool enabled;
    } cases[] = {
        {0, 721, 0, 1, true},  {0, 720, 0, 1, false}, {0, 900, 2, 1, false},
        {0, 900, 0, 0, false}, {1, 900, 0, 1, false}, {2, 900, 0, 1, false},
    };
    for (const auto& c : cases) {
        // The tested page must be entered from another one: page 0 from page 1, the others from
        // page 0.
        const int away = c.page == 0 ? 1 : 0;
        if (form->SSTab3->tab() != away) {
            // Raised only when the tab will really change. Without a change nothing would take the
            // flag down, and it would swallow the switch under test.
            g_Tab_Click_Skip = 1;
            form->SSTab3->setTab(away);
        }
        // Set after moving away, so only the tested switch works with these values.
        g_Sample_Count = c.sampleCount;
        g_Cmp_Count = c.cmpCount;
        g_Walk_Graph_Made = c.graphMade;
        form->SSTab3->setTab(c.page);
        EXPECT_EQ(form->SSCommand6[4].enabled(), c.enabled)
            << c.page << " " << c.sampleCount << " " << c.cmpCount << " " << c.graphMade;
    }
}

// With the interval corrected to 1 second the protocol is 720 samples, and 721 recorded ones are
// enough for the button. The way over page 1 is needed because the button is enabled on entering
// page 0.
TEST_F(SubTabs, AZeroSampleIntervalIsTakenAsOneSecond) {
    g_Sample_Interval = 0;
    g_Sample_Count = 721;
    form->SSTab3->setTab(1);
    form->SSTab3->setTab(0);
    EXPECT_EQ(g_Sample_Interval, 1);
    EXPECT_TRUE(form->SSCommand6[4].enabled());
}

TEST_F(SubTabs, ASwitchClosesThePopUpsOfTheGraphPage) {
    form->Frame15->setCaption(QStringLiteral("コメント"));
    form->Frame15->setVisible(true);
    form->evaluation().Frame8[3].setVisible(true);
    // Given a height first, so that the later check for 0 shows the list was folded up and not
    // just hidden.
    form->graph().List2->setHeightTwips(2000);
    form->graph().List2->setVisible(true);
    form->SSFrame2->setEnabled(false);
    form->SSFrame4->setEnabled(false);
    form->live().Timer10->setEnabled(true);
    form->Frame23[8].setEnabled(true);
    form->graph().VSDraw1->setBackColor(0xC0E0FF);
    // The caption while a walk start is being picked; the switch must end the pick and bring back
    // the start caption.
    form->graph().SSCommand11->setCaption(QStringLiteral("選 択"));
    // The protocol of the test last opened from the history list is the one set.
    form->opening().Opened_Pre_Rest_Minutes = g_Pre_Rest_Minutes.trimmed();
    form->opening().Opened_Walk_Minutes = g_Walk_Minutes.trimmed();
    form->opening().Opened_Post_Rest_Minutes = g_Post_Rest_Minutes.trimmed();
    form->SSTab3->setTab(1);
    EXPECT_FALSE(form->Frame15->visible());
    EXPECT_FALSE(form->evaluation().Frame8[3].visible());
    EXPECT_FALSE(form->graph().List2->visible());
    EXPECT_EQ(form->graph().List2->heightTwips(), 0);
    EXPECT_TRUE(form->SSFrame2->enabled());
    EXPECT_TRUE(form->SSFrame4->enabled());
    EXPECT_FALSE(form->live().Timer10->enabled());
    EXPECT_FALSE(form->Frame23[8].enabled());
    EXPECT_EQ(form->graph().VSDraw1->backColor(), 0xFFFFFFu);
    // The walk-start pick was given up.
    EXPECT_EQ(form->graph().SSCommand11->caption(), QStringLiteral("開 始"));
    EXPECT_EQ(form->live().Label31->foreColor(), platform::syscolor::kButtonFace);
}

TEST_F(SubTabs, WithoutTheBluetoothAdapterTheLiveStartStaysOff) {
    g_BT_Adapter_Off = 1;
    // Enabled first, so the final check shows that returning to page 0 turned it off.
    form->live().SSCommand2->setEnabled(true);
    form->SSTab3->setTab(1);
    form->SSTab3->setTab(0);
    EXPECT_FALSE(form->live().SSCommand2->enabled());
}

TEST_F(SubTabs, MovingOverTheDataSheetTakesTheHoverOffItsButtons) {
    // The data sheet has to be on the screen to receive a mouse movement.
    showOn(2);
    for (platform::CommandButton* button :
         {&form->testData().Command4[0], &form->testData().Command4[1], form->Command1,
          form->Command5, form->Command11, form->Command14}) {
        // Any colour other than the button face will do here; it stands for a hover left behind on
        // each button.
        button->setBackColor(0xE0E0E0);
    }
    ASSERT_TRUE(testsupport::hoverGround(*form->SSTab4));
    for (platform::CommandButton* button :
         {&form->testData().Command4[0], &form->testData().Command4[1], form->Command1,
          form->Command5, form->Command11, form->Command14}) {
        EXPECT_EQ(button->backColor(), platform::syscolor::kButtonFace);
    }
}

}  // namespace
