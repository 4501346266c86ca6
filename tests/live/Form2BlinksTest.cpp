/*
 * Drives the live panel of Form2 on a virtual clock and checks when its blinking controls change
 * colour, bevel or caption. The fixture installs a clock standing at 10:00:00, creates the main
 * window, resets the live globals and shows the live tab. The tests then press a button, enable a
 * timer or call its handler, and where timing matters they move the clock by exact milliseconds.
 * The panel's state lives in globals as well as in the form, so both are set up before a control
 * is touched.
 */
#include <gtest/gtest.h>

#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/ScreenModeWindow.h"
#include "common/SettingsGlobals.h"
#include "live/LiveBlinks.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Sound.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

using namespace live;

class LiveBlinksOnClock : public ::testing::Test {
protected:
    void SetUp() override {
        // Processing events must not move the time by itself: the tests below tell 499 ms from 500
        // ms and need to own every step.
        clock.setAdvanceOnDoEvents(false);
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        g_Walk_Minutes = "6";
        g_Pre_Rest_Minutes = "3";
        g_Window_First = 0;
        g_Live_Sample_No = 200;
        g_Rest_Marker_Count = 0;
        g_Rest_Edge = 0;
        g_Lap_Count = 0;
        g_Lap_Auto_Start = 0;
        g_Walk_Elapsed_Text = "00:01:00";
        // The monitoring frame with the marking buttons, on the live screen scaled to the test
        // screen as the launcher shows it.
        form->SSTab1->setTab(1);
        shell::screen::applyScreenMode(*form, *form->vsElasticLight1, QStringLiteral("Form2"), 0);
        form->show();
        form->Frame15->setVisible(true);
    }
    // Moves the clock to a time of day on the start date by the distance from now, so calls within
    // a test must go forward in time; an earlier target would give a negative step.
    void at(int hour, int minute, int second) {
        clock.advance(
            clock.now().msecsTo(QDateTime(QDate(2024, 5, 1), QTime(hour, minute, second))));
    }

    // Initialized before SetUp runs, so the virtual clock is already in place when Form2 is
    // created. Its date has to stay the one used in at().
    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
    Form2* form = nullptr;
};

TEST_F(LiveBlinksOnClock, OpenRestShowsItsTimeAndBlinksAfterFiveSeconds) {
    platform::SSCommand& rest = form->live().SSCommand30[0];
    rest.setEnabled(true);
    ASSERT_TRUE(testsupport::click(rest));
    at(10, 0, 3);
    EXPECT_EQ(form->live().Label26[1].caption(), QStringLiteral("00:03"));
    EXPECT_EQ(rest.foreColor(), kBlinkOrange);
    // From about six seconds on the button alternates every tick.
    at(10, 0, 7);
    // Which colour is showing at this moment is left open; the test asks only that one 500 ms tick
    // swaps grey and orange.
    const std::uint32_t first = rest.foreColor();
    clock.advance(500);
    const std::uint32_t second = rest.foreColor();
    EXPECT_NE(first, second);
    EXPECT_TRUE((first == kBlinkGrey && second == kBlinkOrange) ||
                (first == kBlinkOrange && second == kBlinkGrey));
    at(10, 1, 30);
    // The press was at 10:00:00, so 90 seconds have passed and the caption reads 01:30.
    EXPECT_EQ(form->live().Label26[1].caption(), QStringLiteral("01:30"));
    // The lock ended meanwhile: the rest button is back, black.
    EXPECT_FALSE(form->live().Timer31[1].enabled());
}

TEST_F(LiveBlinksOnClock, SingleLapShowsItsTimeAndBlinksStop) {
    g_Test_Lap_Form_Word = QStringLiteral("単回");
    g_Lap_Measure_Form = 1;
    platform::SSCommand& lap = form->live().SSCommand30[1];
    lap.setEnabled(true);
    ASSERT_TRUE(testsupport::click(lap));
    ASSERT_EQ(lap.caption(), QStringLiteral("ストップ"));
    // The press starts the blink: grey after the first 500 ms, orange after the second.
    clock.advance(500);
    EXPECT_EQ(lap.foreColor(), kBlinkGrey);
    clock.advance(500);
    EXPECT_EQ(lap.foreColor(), kBlinkOrange);
    at(10, 0, 42);
    EXPECT_EQ(form->live().Label26[0].caption(), QStringLiteral("00:42"));
}

TEST_F(LiveBlinksOnClock, StartButtonBlinkFirstAfter100ThenEvery500) {
    form->live().SSCommand2->setForeColor(kBlinkBlack);
    form->live().Timer6->setEnabled(true);
    clock.advance(100);
    EXPECT_EQ(form->live().SSCommand2->foreColor(), kBlinkRed);
    // The first change came at 100 ms and the next is due 500 ms later, so the button is still red
    // at 599 ms and turns black at 600 ms.
    clock.advance(499);
    EXPECT_EQ(form->live().SSCommand2->foreColor(), kBlinkRed);
    clock.advance(1);
    EXPECT_EQ(form->live().SSCommand2->foreColor(), kBlinkBlack);
    // Started again later: the first change comes after 500 ms.
    form->live().Timer6->setEnabled(false);
    form->live().Timer6->setEnabled(true);
    clock.advance(499);
    EXPECT_EQ(form->live().SSCommand2->foreColor(), kBlinkBlack);
    clock.advance(1);
    EXPECT_EQ(form->live().SSCommand2->foreColor(), kBlinkRed);
}

TEST_F(LiveBlinksOnClock, WalkStartWaitBlinksTheCaptionAndShowsTheStandbyPrompt) {
    form->live().SSCommand2->setCaption(QStringLiteral("歩行開始"));
    form->live().SSCommand2->setForeColor(kBlinkRed);
    g_Standby_Blink_Count = 0;
    // The handler is called directly, so two ticks pass without moving the clock. The first gives
    // the text the button face colour, which hides it; the second brings red back and leaves the
    // count at 2.
    form->live().Timer3_Timer();
    EXPECT_EQ(form->live().SSCommand2->foreColor(), platform::syscolor::kButtonFace);
    form->live().Timer3_Timer();
    EXPECT_EQ(form->live().SSCommand2->foreColor(), kBlinkRed);
    EXPECT_EQ(form->live().SSCommand2->caption(), QStringLiteral("歩行開始"));
    EXPECT_EQ(g_Standby_Blink_Count, 2);
    EXPECT_EQ(form->live().Prompt_Shown, 1);
    EXPECT_TRUE(form->Frame1[9].visible());
    EXPECT_EQ(form->live().SSPanel11->caption(), QStringLiteral("歩行待機中"));
    EXPECT_EQ(form->live().Timer17->interval(), 100);
}

TEST_F(LiveBlinksOnClock, WalkStartWaitPromptRepeatsEverySevenSecondsWhileTheCaptionBlinks) {
    // Must exist before the clock moves, since the requests are read from it afterwards.
    platform::SoundRecorder sounds;
    form->live().SSCommand2->setCaption(QStringLiteral("歩行開始"));
    form->live().Timer3->setEnabled(true);
    clock.advance(15000);
    std::vector<qint64> at;
    const QDateTime start = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0));
    for (const auto& request : sounds.requests()) {
        if (request.file.endsWith(QStringLiteral("kaishimae_4_2sec.wav"))) {
            at.push_back(start.msecsTo(request.at));
        }
    }
    // The prompts are 7000 ms apart starting at 600 ms. The fourth would fall at 21600 ms, beyond
    // the 15000 ms run.
    EXPECT_EQ(at, (std::vector<qint64>{600, 7600, 14600}));
}

TEST_F(LiveBlinksOnClock, PatientPanelInsetTwoSecondsRaisedOne) {
    platform::SSPanel& panel = form->live().SSPanel16[1];
    panel.setBevelOuter(platform::SSPanel::Raised);
    // Only the first wait is 100 ms. After it the panel is inset from 100 to 2100 ms, raised until
    // 3100 ms, then inset again.
    form->live().Timer23->setInterval(100);
    form->live().Timer23->setEnabled(true);
    clock.advance(100);
    EXPECT_EQ(panel.bevelOuter(), platform::SSPanel::Inset);
    EXPECT_TRUE(panel.highlight());
    clock.advance(1999);
    EXPECT_EQ(panel.bevelOuter(), platform::SSPanel::Inset);
    clock.advance(1);
    EXPECT_EQ(panel.bevelOuter(), platform::SSPanel::Raised);
    EXPECT_FALSE(panel.highlight());
    clock.advance(1000);
    EXPECT_EQ(panel.bevelOuter(), platform::SSPanel::Inset);
}

}  // namespace
