/*
 * Drives the rest and lap buttons of the live screen through a walk on a virtual clock and checks
 * the captions, timers, result fields, globals and sounds that follow. The handlers keep their
 * state in program-wide globals, so the fixture resets these before each test. A test then
 * alternates presses with wait(), which moves the clock and the sample number together. Laps are
 * timed by the clock, while rest markers record sample numbers. The lock timer started by an
 * accepted press decides whether the next press counts, so the length of each wait matters.
 */
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Sound.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// The low byte is red, as in the other Windows-style colour values: FF red, 80 green, 00 blue.
constexpr std::uint32_t kOrange = 0x0080FF;

// The main window in the walk of a live test on a virtual clock, with the rest and lap
// buttons as the live graph routine leaves them enabled.
class RestLapMarking : public ::testing::Test {
protected:
    void SetUp() override {
        clock = &testsupport::useVirtualClock(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
        // Time moves only through wait(), so a lap of wait(6) reads exactly 6 seconds however long
        // the event handling takes.
        clock->setAdvanceOnDoEvents(false);
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        g_Test_Lap_Form_Word = QStringLiteral("連続");
        g_Lap_Length = "100";
        g_Lap_Auto_Start = 0;
        g_Lap_Count = 0;
        g_Rest_Marker_Count = 0;
        g_Rest_Edge = 0;
        g_Rest_Marker_Start.fill(0);
        g_Rest_Marker_End.fill(0);
        // At one sample per second, 3 minutes of rest before the walk and 6 of walking put the
        // walk's end at sample 180 + 360 = 540.
        g_Walk_Minutes = "6";
        g_Pre_Rest_Minutes = "3";
        g_Window_First = 0;
        // This and the elapsed text below are set independently: a rest takes its marker from the
        // sample number and its label from the text.
        g_Live_Sample_No = 200;
        g_Walk_Elapsed_Text = "00:01:00";
        // Starts at 1 so that the first rest can be seen to clear it.
        g_Walk_Stop_Disabled = 1;
        for (int i = 0; i <= 1; ++i) {
            form->live().SSCommand30[i].setEnabled(true);
        }
        // The monitoring frame with the marking buttons, as the walk shows it.
        livetest::showLiveScreen(*form);
        form->Frame15->setVisible(true);
    }

    // Seconds pass; the buttons come back as the live graph routine enables them.
    void wait(int seconds) {
        // The clock goes first, so timers that fall due run before the lap button is enabled. The
        // rest button is left alone and must come back through the code under test. The elapsed
        // text does not move either; a test that needs it sets it by hand.
        clock->advance(seconds * 1000);
        g_Live_Sample_No += seconds;
        form->live().SSCommand30[1].setEnabled(true);
    }
    void pressLap() { EXPECT_TRUE(testsupport::click(form->live().SSCommand30[1])); }
    void pressRest() { EXPECT_TRUE(testsupport::click(form->live().SSCommand30[0])); }
    // Matches the end of the file name, so the folder does not matter and other sounds are not
    // counted.
    int clicks() const {
        int n = 0;
        for (const auto& request : sounds.requests()) {
            n += request.file.endsWith("kaishimae_2_3_1.wav") ? 1 : 0;
        }
        return n;
    }

    platform::VirtualClock* clock = nullptr;
    Form2* form = nullptr;
    // GoogleTest builds a new fixture for each test, so both recorders count from that test alone.
    platform::SoundRecorder sounds;
    platform::BeepRecorder beeps;
};

// The first press only starts the timing, so n stored laps take n + 1 presses. Lap n goes to index
// n - 1, and the button already shows lap n + 1.
TEST_F(RestLapMarking, ContinuousLapsFillThirtyTimesThenStop) {
    platform::SSCommand& lap = form->live().SSCommand30[1];
    pressLap();
    EXPECT_EQ(lap.caption(), QStringLiteral(" 1 周目"));
    EXPECT_EQ(form->Frame1[8].caption(), QStringLiteral("ラップタイム ［ 0 ］ 100 m 連続"));
    EXPECT_FALSE(lap.enabled());
    EXPECT_EQ(lap.foreColor(), kOrange);
    // Timer31[1] is the lock; Timer15 and Timer16 run for as long as a lap is being timed.
    EXPECT_TRUE(form->live().Timer31[1].enabled());
    EXPECT_TRUE(form->live().Timer15->enabled() && form->live().Timer16->enabled());
    EXPECT_EQ(clicks(), 1);

    for (int n = 1; n <= 30; ++n) {
        // Six seconds outlast both the lock and the 5-second minimum.
        wait(6);
        pressLap();
        ASSERT_EQ(g_Lap_Count, n);
        EXPECT_EQ(form->testData().Combo13[n - 1].text(), QStringLiteral("00分06秒"));
        EXPECT_EQ(lap.caption(), QStringLiteral(" %1 周目").arg(n + 1));
    }
    EXPECT_EQ(form->Frame1[8].caption(), QStringLiteral("ラップタイム ［ 30 ］ 100 m 連続"));
    // One click for the start and one for each of the 30 laps.
    EXPECT_EQ(clicks(), 31);

    // The 31st lap has no field: it ends the timing unstored, lap 30 stays, and it beeps instead
    // of clicking.
    wait(8);
    const int beepsBefore = beeps.count();
    pressLap();
    // The unstored lap lasted 8 seconds, so a 6 here proves that the last field was not
    // overwritten.
    EXPECT_EQ(form->testData().Combo13[29].text(), QStringLiteral("00分06秒"));
    EXPECT_EQ(lap.caption(), QStringLiteral("スタート"));
    EXPECT_EQ(lap.foreColor(), 0u);
    EXPECT_FALSE(form->live().Timer15->enabled() || form->live().Timer16->enabled());
    EXPECT_EQ(beeps.count(), beepsBefore + 1);
    EXPECT_EQ(clicks(), 31);
    EXPECT_TRUE(lap.enabled());

    // One more press only disables the button.
    pressLap();
    EXPECT_FALSE(lap.enabled());
    EXPECT_EQ(g_Lap_Count, 30);
    EXPECT_EQ(beeps.count(), beepsBefore + 1);
}

TEST_F(RestLapMarking, LapPressesRefusedByLockAndMinimum) {
    pressLap();
    wait(3);
    // Within the lock nothing happens, whichever button.
    pressLap();
    pressRest();
    EXPECT_EQ(g_Lap_Count, 0);
    EXPECT_EQ(form->live().SSCommand30[0].caption(), QStringLiteral("休 憩"));
    // No beep tells a press ignored by the lock from one refused as too short, which beeps below.
    EXPECT_EQ(beeps.count(), 0);
    // Without the lock, a lap shorter than 5 seconds only beeps.
    form->live().Timer31[1].setEnabled(false);
    pressLap();
    EXPECT_EQ(g_Lap_Count, 0);
    EXPECT_TRUE(form->testData().Combo13[0].text().isEmpty());
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(RestLapMarking, AutomaticFirstLapIsSilent) {
    g_Lap_Auto_Start = 1;
    pressLap();
    EXPECT_EQ(clicks(), 0);
    // Only the sound is left out; the lock is still set.
    EXPECT_TRUE(form->live().Timer31[1].enabled());
    wait(6);
    pressLap();
    EXPECT_EQ(clicks(), 1);
}

TEST_F(RestLapMarking, SingleLapsStartAndStop) {
    g_Test_Lap_Form_Word = QStringLiteral("単回");
    platform::SSCommand& lap = form->live().SSCommand30[1];
    pressLap();
    EXPECT_EQ(lap.caption(), QStringLiteral("ストップ"));
    // Single laps are counted at their start, continuous ones at their end, where the count is
    // still 0 after the first press.
    EXPECT_EQ(g_Lap_Count, 1);
    EXPECT_EQ(form->Frame1[8].caption(), QStringLiteral("ラップタイム ［ 1 ］ 100 m 単回"));
    wait(7);
    pressLap();
    EXPECT_EQ(lap.caption(), QStringLiteral("スタート"));
    EXPECT_EQ(form->testData().Combo13[0].text(), QStringLiteral("00分07秒"));
    EXPECT_FALSE(form->live().Timer15->enabled() || form->live().Timer16->enabled());
    EXPECT_EQ(clicks(), 2);

    // The stop of the 30th lap stores it and beeps; the next start only disables the button.
    g_Lap_Count = 29;
    wait(6);
    pressLap();
    wait(6);
    pressLap();
    EXPECT_EQ(g_Lap_Count, 30);
    EXPECT_EQ(form->testData().Combo13[29].text(), QStringLiteral("00分06秒"));
    EXPECT_EQ(beeps.count(), 1);
    // The last stop sets no lock, so the press that follows at once is handled.
    EXPECT_FALSE(form->live().Timer31[1].enabled());
    pressLap();
    EXPECT_FALSE(lap.enabled());
    EXPECT_EQ(g_Lap_Count, 30);
}

TEST_F(RestLapMarking, RestOpensAndClosesWithItsFields) {
    platform::SSCommand& rest = form->live().SSCommand30[0];
    pressRest();
    EXPECT_EQ(rest.caption(), QStringLiteral("休憩中"));
    EXPECT_TRUE(form->live().Timer13->enabled());
    EXPECT_EQ(form->Frame1[7].caption(), QStringLiteral("休憩マーカー ［ 1 ］"));
    // The labels work in pairs: the first holds the start, the second the length, here 01:20 -
    // 01:00 = 20 seconds.
    EXPECT_EQ(form->testData().Label38[0].caption(), QStringLiteral("( 01:00 )"));
    EXPECT_EQ(g_Walk_Stop_Disabled, 0);
    EXPECT_EQ(g_Rest_Marker_Count, 1);
    // The marker arrays count from 1, unlike the labels: rest 1 is at index 1.
    EXPECT_EQ(g_Rest_Marker_Start[1], 200);
    EXPECT_FALSE(rest.enabled());

    // The lock's end gives the rest button back.
    wait(20);
    EXPECT_TRUE(rest.enabled());
    g_Walk_Elapsed_Text = "00:01:20";
    pressRest();
    EXPECT_EQ(rest.caption(), QStringLiteral("休 憩"));
    EXPECT_FALSE(form->live().Timer13->enabled());
    EXPECT_EQ(form->testData().Label38[1].caption(), QStringLiteral("00分20秒"));
    EXPECT_EQ(g_Rest_Marker_End[1], 220);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(RestLapMarking, RestsRefusedNearTheEndAndAtTen) {
    platform::SSCommand& rest = form->live().SSCommand30[0];
    // 8 seconds of the walk left: no rest begins.
    g_Live_Sample_No = 532;
    pressRest();
    EXPECT_EQ(rest.caption(), QStringLiteral("休 憩"));
    EXPECT_EQ(beeps.count(), 1);
    // A refused press sets no lock, so the next press is judged by the count alone.
    EXPECT_FALSE(form->live().Timer31[1].enabled());

    // Ten rests recorded: the button stops for good.
    g_Live_Sample_No = 300;
    g_Rest_Marker_Count = 10;
    pressRest();
    EXPECT_EQ(rest.caption(), QStringLiteral("休 憩"));
    EXPECT_FALSE(rest.enabled());
    EXPECT_EQ(g_Rest_Marker_Count, 10);
    EXPECT_EQ(beeps.count(), 2);
}

TEST_F(RestLapMarking, TenthRestKeepsItsEnd) {
    platform::SSCommand& rest = form->live().SSCommand30[0];
    // Nine closed rests leave room for one more. Its start already brings the count to 10, so the
    // limit must refuse only a new start and still let the open rest close.
    g_Rest_Marker_Count = 9;
    g_Rest_Marker_Start[9] = 100;
    g_Rest_Marker_End[9] = 120;
    pressRest();
    EXPECT_EQ(g_Rest_Marker_Count, 10);
    EXPECT_EQ(g_Rest_Marker_Start[10], 200);
    wait(10);
    pressRest();
    EXPECT_EQ(rest.caption(), QStringLiteral("休 憩"));
    EXPECT_FALSE(form->live().Timer13->enabled());
    EXPECT_EQ(g_Rest_Marker_End[10], 210);
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(RestLapMarking, WalkEndClosesAnOpenRestInsideTheButtonLock) {
    pressRest();
    wait(20);
    // A lap pressed a moment before the walk's end has locked the buttons again.
    form->live().Timer31[1].setEnabled(true);
    g_Run_Mode = 3;
    g_Comm_Interval_Sec = 1;
    // One sample past the end at 540. The phase routine closes the rest itself, with no press that
    // the lock could stop.
    g_Live_Sample_No = 541;
    form->live().Live_Phase_Show();
    EXPECT_FALSE(form->live().Timer13->enabled());
    EXPECT_EQ(g_Rest_Marker_End[1], 541);
    EXPECT_EQ(form->live().SSCommand30[0].caption(), QStringLiteral("休 憩"));
}

TEST_F(RestLapMarking, RestFieldsKeepFivePairs) {
    for (int i = 0; i < 10; ++i) {
        form->testData().Label38[i].setCaption("x");
    }
    // The count is still 0 here, so it is the text in the labels that leaves no free pair. The
    // rest is recorded all the same, and no label is overwritten.
    pressRest();
    EXPECT_EQ(form->live().SSCommand30[0].caption(), QStringLiteral("休憩中"));
    EXPECT_EQ(g_Rest_Marker_Count, 1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(form->testData().Label38[i].caption(), "x");
    }
}

}  // namespace
