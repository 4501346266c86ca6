/*
 * Drives the live panel of the main window with records on a virtual clock and checks the globals
 * and controls that result. A record is put into g_Rx_Record, then System_Timer and Blu_Data_Show
 * run in that order; it ends up in the sample series, the read-outs and the alarm state, or is
 * ignored. Its place in the series depends on the seconds passed since the last stored sample, so
 * tests steer storage by how far they advance the clock. The globals outlive a single test, which
 * is why SetUp gives them known values each time.
 */
#include <gtest/gtest.h>

#include "LinkRecordText.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_form.h"
#include "common/SettingsGlobals.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "live/SampleClock.h"
#include "mainwindow/Form2.h"
#include "platform/Sound.h"
#include "store/ShownSeries.h"

using livetest::record;

namespace {

// Red marks a value or message in alarm, the two normal colours a read-out outside the red phase
// of the blink. kPassed and kWithin are the panel colours for a limit that is crossed or kept;
// kWithin is also the colour of the lit lap indicator.
constexpr std::uint32_t kStepRed = platform::rgb(255, 0, 0);
constexpr std::uint32_t kSpo2Normal = platform::rgb(192, 192, 255);
constexpr std::uint32_t kPulseNormal = platform::rgb(128, 255, 128);
constexpr std::uint32_t kPassed = platform::rgb(255, 128, 128);
constexpr std::uint32_t kWithin = platform::rgb(192, 255, 192);

// The main window on a virtual clock at the start of a live walk test, fed record by record
// as the receive handler and the one-second tick feed it.
class LiveSampleStep : public ::testing::Test {
protected:
    void SetUp() override {
        clock = &testsupport::useVirtualClock(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
        // With this off, letting events run inside the tested code moves no time, so each record
        // falls in the second the test has chosen.
        clock->setAdvanceOnDoEvents(false);
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        // What the window's loading does for the stamps.
        g_Rx_Time = "10:00:00";
        // The sample clock starts from the same 10:00:00 as g_Rx_Time. The first record, one
        // second later, is then stamped 10:00:01 with no gap before it.
        live::programSampleClock().reset(platform::clock().secondsOfDay());

        g_Comm_Interval_Sec = 1;
        g_Sample_Interval = 1;
        g_Link_Active.fill(0);
        g_Link_Active[1] = 1;
        g_Live_Sample_No = 0;
        // Room for 600 samples, where the longest test sends 16. The zeros differ from the
        // readings sent and from the 255 of a missing value, so an entry that was not written can
        // be told apart.
        g_Sample_Spo2.assign(600, 0);
        g_Sample_Pulse.assign(600, 0);
        g_Sample_Time.assign(600, QString());
        g_Rx_Link_No = 0;
        g_Rx_Spo2 = 0;
        g_Rx_Pulse = 0;
        g_Spo2_100_Count = 0;
        g_Rx_Watchdog = 0;
        g_Alarm2_State = 0;
        g_Alarm1_Off = 0;
        g_Alarm_Delay_Count = 5;
        g_Lap_Timing_Off = 0;
        // 101 is above any SpO2 percentage, so the upper line stays out of play. The 97 and 72
        // sent by receiveSamples are inside all four lines.
        g_Spo2_Upper_Line = 101;
        g_Spo2_Lower_Line = 90;
        g_Pulse_Upper_Line = 120;
        g_Pulse_Lower_Line = 40;
        // Off at the start, so that a test can see a sample switch it on.
        form->graph().VSDraw1->setEnabled(false);
    }

    void receive(const QString& spo2, const QString& pulse, int link = 1) {
        // Time moves first: the record belongs to the new second, and timers that come due on the
        // way have fired before it is handled.
        clock->advance(1000);
        receiveNow(record(spo2, pulse, link));
    }
    void receiveNow(const QString& text) {
        // Leaves the clock alone, which lets a test put two records into one second or set the
        // distance between them itself.
        g_Rx_Record = text;
        form->live().System_Timer();
        form->live().Blu_Data_Show();
    }
    // The measurement clock's tick while the oximeter is silent.
    void silentSecond() {
        clock->advance(1000);
        // An empty record leaves g_Rx_Link_No as the last record set it, so after earlier samples
        // it is a silent second of that link and not a refused one.
        receiveNow(QString());
    }
    void receiveSamples(int n) {
        for (int i = 0; i < n; ++i) {
            receive("097", "072");
        }
    }

    platform::VirtualClock* clock = nullptr;
    Form2* form = nullptr;
};

TEST_F(LiveSampleStep, TheFirstThreeSamplesOnlyFillTheSeriesThenEachSampleIsDrawn) {
    receiveSamples(3);
    EXPECT_EQ(g_Live_Sample_No, 3);
    // This label keeps the stamp of the first sample, not of the latest.
    EXPECT_EQ(form->live().Label30[6].caption(), "10:00:01");
    EXPECT_FALSE(form->graph().VSDraw1->enabled());
    receive("096", "080");
    EXPECT_EQ(g_Live_Sample_No, 4);
    EXPECT_TRUE(form->graph().VSDraw1->enabled());
    // g_Live_Sample_No counts the stored samples, so the fourth one sits at index 3.
    EXPECT_EQ(g_Sample_Spo2[3], 96);
    EXPECT_EQ(g_Sample_Pulse[3], 80);
    EXPECT_EQ(g_Sample_Time[3], "10:00:04");
    EXPECT_EQ(form->live().Label34[0].caption(), "96");
    EXPECT_EQ(form->live().Label41[0].caption(), "80");
}

TEST_F(LiveSampleStep, ARecordTakenWhileTheFirstSamplesLetEventsRunGetsItsOwnIndex) {
    // Here letting events run has to move the clock, or the 100 ms timer would not come due while
    // the outer record is being handled.
    clock->setAdvanceOnDoEvents(true);
    platform::Timer nested(nullptr, 100, false);
    QObject::connect(&nested, &platform::Timer::Tick, [&] {
        // The timer stops itself before delivering, so it brings one record even if events run
        // again while that record is handled.
        nested.setEnabled(false);
        receiveNow(record("088", "066"));
    });
    nested.setEnabled(true);
    receiveNow(record("097", "072"));
    // The outer record must already hold index 0 when the nested one comes in; otherwise one would
    // overwrite the other.
    ASSERT_EQ(g_Live_Sample_No, 2);
    EXPECT_EQ(g_Sample_Spo2[0], 97);
    EXPECT_EQ(g_Sample_Spo2[1], 88);
}

TEST_F(LiveSampleStep, AReceptionGapIsFilledWithMissingValues) {
    receiveSamples(6);
    // The sixth sample is from 10:00:06. Three seconds here and one in receive put the next at
    // 10:00:10, so 07, 08 and 09 become indices 6 to 8 and the record takes index 9.
    clock->advance(3000);
    receive("095", "090");
    ASSERT_EQ(g_Live_Sample_No, 10);
    for (int i = 6; i <= 8; ++i) {
        EXPECT_EQ(g_Sample_Spo2[i], 255) << i;
        EXPECT_EQ(g_Sample_Pulse[i], 255) << i;
    }
    EXPECT_EQ(g_Sample_Time[6], "10:00:07");
    EXPECT_EQ(g_Sample_Time[8], "10:00:09");
    EXPECT_EQ(g_Sample_Spo2[9], 95);
    EXPECT_EQ(g_Sample_Time[9], "10:00:10");
    EXPECT_EQ(form->live().Gap_Filled, 1);
    // The flag speaks for the latest record only, so one that follows without a gap clears it.
    receive("095", "090");
    EXPECT_EQ(form->live().Gap_Filled, 0);
}

// Seconds without a record hold no reading: nothing is stored for them until a record comes,
// and then they are samples without value before it.
TEST_F(LiveSampleStep, SilentSecondsStoreNoReading) {
    receiveSamples(4);
    receive("093", "101");
    silentSecond();
    silentSecond();
    // After the silent seconds 06 and 07 the count is still 5. The record at 08 first fills them
    // in as indices 5 and 6, then takes index 7 itself.
    EXPECT_EQ(g_Live_Sample_No, 5);
    EXPECT_EQ(g_Sample_Time[4], "10:00:05");
    receive("094", "080");
    ASSERT_EQ(g_Live_Sample_No, 8);
    EXPECT_EQ(g_Sample_Spo2[5], 255);
    EXPECT_EQ(g_Sample_Pulse[6], 255);
    EXPECT_EQ(g_Sample_Time[6], "10:00:07");
    EXPECT_EQ(g_Sample_Spo2[7], 94);
    EXPECT_EQ(g_Sample_Time[7], "10:00:08");
}

TEST_F(LiveSampleStep, ASecondRecordWithinTheSameSecondIsShownButNotStored) {
    receiveSamples(5);
    // No time has passed since the fifth sample: the read-out takes 99 while index 4 keeps 97.
    receiveNow(record("099", "065"));
    EXPECT_EQ(g_Live_Sample_No, 5);
    EXPECT_EQ(g_Sample_Spo2[4], 97);
    EXPECT_EQ(form->live().Label34[0].caption(), "99");
}

TEST_F(LiveSampleStep, NoSpo2KeepsThePulseAndShowsTheProbeCheck) {
    receiveSamples(4);
    receive("---", "072");
    EXPECT_EQ(g_Sample_Spo2[4], 255);
    EXPECT_EQ(g_Sample_Pulse[4], 72);
    EXPECT_EQ(g_Rx_Lf_Pos, 0) << "the text reader stops at a record without SpO2";
    EXPECT_EQ(form->live().Label34[0].caption(), "sss");
    EXPECT_EQ(form->Label50[1].caption(), "［ プローブ確認　］");
    EXPECT_EQ(form->Label50[1].foreColor(), kStepRed);
    // Without SpO2 none of the four limit panels shows a verdict, although a pulse did arrive.
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(form->live().SSPanel5[i].backColor(), platform::syscolor::kButtonFace) << i;
    }
    EXPECT_TRUE(form->live().Timer8->enabled());
    EXPECT_EQ(form->live().Timer8->interval(), 2000);

    // Each further record without SpO2 flips the blink: read-out and message go blank with this
    // one, and the read-out is back with the next.
    receive("---", "---");
    EXPECT_EQ(form->live().Label34[0].caption(), "");
    EXPECT_EQ(form->live().Label41[0].caption(), "");
    EXPECT_EQ(form->Label50[1].caption(), "");
    EXPECT_EQ(form->Label50[1].backStyle(), platform::Label::Transparent);
    receive("---", "---");
    EXPECT_EQ(form->live().Label34[0].caption(), "sss");
}

TEST_F(LiveSampleStep, TheProbeAlarmStaysSilentWhileMutedOrOff) {
    receiveSamples(4);
    g_Alarm1_Off = 1;
    receive("---", "---");
    EXPECT_FALSE(form->live().Timer8->enabled());
    g_Alarm1_Off = 0;
    g_Alarm2_State = 1;
    // Started by hand, so that this case shows a running alarm being stopped, where the one above
    // shows an alarm not being started.
    form->live().Timer8->setEnabled(true);
    receive("---", "---");
    EXPECT_FALSE(form->live().Timer8->enabled());
}

TEST_F(LiveSampleStep, TheSoundTimersKeepTheirBeatWhileRecordsComeEverySecond) {
    int alarmTicks = 0;
    int beats = 0;
    QObject::connect(form->live().Timer8, &platform::Timer::Tick, [&] { ++alarmTicks; });
    QObject::connect(form->live().Timer7, &platform::Timer::Tick, [&] { ++beats; });
    receiveSamples(4);
    // Timer8 needs 2000 ms and records come every 1000 ms, so a restart by each record would keep
    // it from firing at all. Left running from the first of these six, it fires twice in the five
    // seconds up to the last.
    for (int i = 0; i < 6; ++i) {
        receive("---", "---");
    }
    EXPECT_GE(alarmTicks, 2);
    // 50 beats a minute: one beat each 1.2 s.
    for (int i = 0; i < 6; ++i) {
        receive("097", "050");
    }
    EXPECT_EQ(form->live().Timer7->interval(), 1200);
    EXPECT_GE(beats, 4);
}

TEST_F(LiveSampleStep, ALimitAlarmBlinksTheValueWithTheAlarmLine) {
    receiveSamples(4);
    // The pulse beat is switched on beforehand so that the alarm can be seen to stop it.
    form->live().Timer7->setEnabled(true);
    // 130 is over the upper pulse line of 120. Panel 2 shows that line as passed, panel 3 the
    // lower pulse line as kept, and SpO2 at 95 keeps its normal colour.
    receive("095", "130");
    EXPECT_EQ(g_Pulse_Alarm, 4);
    EXPECT_EQ(form->Label50[1].caption(), "［    PR 高値    ］");
    EXPECT_EQ(form->live().SSPanel5[2].backColor(), kPassed);
    EXPECT_EQ(form->live().SSPanel5[3].backColor(), kWithin);
    EXPECT_EQ(form->live().Label41[0].foreColor(), kStepRed);
    EXPECT_EQ(form->live().Label34[0].foreColor(), kSpo2Normal);
    EXPECT_TRUE(form->live().Timer8->enabled());
    EXPECT_FALSE(form->live().Timer7->enabled());

    // The pulse is still too high, but value and message go into the off phase together; the next
    // record brings both back.
    receive("095", "131");
    EXPECT_EQ(form->live().Label41[0].foreColor(), kPulseNormal);
    EXPECT_EQ(form->Label50[1].caption(), "");
    receive("095", "131");
    EXPECT_EQ(form->live().Label41[0].foreColor(), kStepRed);
    EXPECT_EQ(form->Label50[1].caption(), "［    PR 高値    ］");

    // Values back within the lines: the alarm stops and the pulse beats again.
    receive("095", "075");
    EXPECT_EQ(form->Label50[1].caption(), "");
    EXPECT_EQ(form->live().Label41[0].foreColor(), kPulseNormal);
    EXPECT_EQ(form->live().SSPanel5[2].backColor(), kWithin);
    EXPECT_FALSE(form->live().Timer8->enabled());
    EXPECT_EQ(g_Alarm_Delay_Count, 0);
    EXPECT_TRUE(form->live().Timer7->enabled());
    // The beat follows the new pulse: 60000 ms / 75 = 800 ms.
    EXPECT_EQ(form->live().Timer7->interval(), 800);
}

TEST_F(LiveSampleStep, TheFirstValuesAfterNoValueBlinkFromTheRedReadOut) {
    // Raised from 40 so that a pulse of 45 counts as too low.
    g_Pulse_Lower_Line = 50;
    receiveSamples(4);
    receive("---", "---");
    // The dashes left the read-outs red and the blink goes on from there. The first low values
    // therefore appear in normal colours without a message, and only the second record shows red
    // and the text for both limits.
    receive("085", "045");
    EXPECT_EQ(form->live().Label34[0].foreColor(), kSpo2Normal);
    EXPECT_EQ(form->live().Label41[0].foreColor(), kPulseNormal);
    EXPECT_EQ(form->Label50[1].caption(), "");
    receive("085", "045");
    EXPECT_EQ(form->live().Label34[0].foreColor(), kStepRed);
    EXPECT_EQ(form->live().Label41[0].foreColor(), kStepRed);
    EXPECT_EQ(form->Label50[1].caption(), "［ SpO2 低,PR 低 ］");
    EXPECT_EQ(form->live().SSPanel5[1].backColor(), kPassed);
    EXPECT_EQ(form->live().SSPanel5[3].backColor(), kPassed);

    // Switching the alarm off stops Timer8 and clears the delay count even though both values are
    // still too low.
    g_Alarm1_Off = 1;
    g_Alarm_Delay_Count = 3;
    receive("085", "045");
    EXPECT_FALSE(form->live().Timer8->enabled());
    EXPECT_EQ(g_Alarm_Delay_Count, 0);
}

TEST_F(LiveSampleStep, RecordsOfAnInactiveLinkAreShownButNotStored) {
    receiveSamples(4);
    // The record still names link 1, an accepted number; what keeps it out of the series is the
    // cleared active flag.
    g_Link_Active[1] = 0;
    receive("091", "088");
    EXPECT_EQ(g_Live_Sample_No, 4);
    EXPECT_EQ(form->live().Label34[0].caption(), "91");
}

TEST_F(LiveSampleStep, ARecordWithoutALinkNumberEmptiesThePortInput) {
    // No record has come yet, so g_Rx_Link_No is still the 0 from SetUp and the empty record has
    // no earlier link to fall back on. Below, link 7 is refused because accepted numbers end at 6.
    receiveNow(QString());
    EXPECT_EQ(g_Rx_Record, "0");
    EXPECT_EQ(g_Live_Sample_No, 0);
    receiveNow(record("097", "072", 7));
    EXPECT_EQ(g_Rx_Record, "0");
    EXPECT_EQ(g_Live_Sample_No, 0);
    EXPECT_EQ(form->live().Label34[0].caption(), "---");
}

// The port carries the download then: no record is a sample, shown or stored, not even the
// one-second tick's.
TEST_F(LiveSampleStep, RecordsDuringAMemoryDownloadChangeNothing) {
    receiveSamples(3);
    // This timer running is what marks a download in progress.
    Forms::Form12().Timer1->setEnabled(true);
    receive("088", "066");
    silentSecond();
    EXPECT_EQ(g_Live_Sample_No, 3);
    EXPECT_EQ(g_Rx_Spo2, 97);
    EXPECT_EQ(form->live().Label34[0].caption(), "97");

    Forms::Form12().Timer1->setEnabled(false);
    // The two seconds under the download are not filled in as a gap: the next record goes straight
    // to index 3.
    receive("088", "066");
    EXPECT_EQ(g_Live_Sample_No, 4);
    EXPECT_EQ(g_Sample_Spo2[3], 88);
    // The window is shared through Forms, so it is unloaded to keep its state out of later tests.
    Forms::Form12().unload();
}

// An unknown device event is no sample, yet the time checks run: the question that takes the
// walk start back is withdrawn once its time is over.
TEST_F(LiveSampleStep, ARecordThatIsNoSampleStillRunsTheTimeChecks) {
    g_Run_Mode = 1;
    receiveSamples(3);
    MS_form& box = Forms::MS_form();
    box.Ms_bun->setCaption("［歩行開始待機］に戻します。");
    g_Live_Walk_Start_Time = "10:00:00";
    g_Retry_Window_Sec = 30;
    g_Ms_Result = 1;
    // Three samples and 40 seconds make it 10:00:43. That is 43 seconds after the walk start and
    // past the window of 30, so the question and its pending result are both cleared.
    clock->advance(40000);
    receiveNow("LINK#001\n\n083001002003004057");
    EXPECT_EQ(g_Live_Sample_No, 3);
    EXPECT_TRUE(box.Ms_bun->caption().isEmpty());
    EXPECT_EQ(g_Ms_Result, 0);
    box.unload();
}

TEST_F(LiveSampleStep, TheEventButtonPressesTheLapButton) {
    receiveSamples(4);
    form->live().SSCommand30[1].setEnabled(true);
    int presses = 0;
    QObject::connect(&form->live().SSCommand30[1], &platform::SSCommand::Click, [&] { ++presses; });
    // The press record carries 190, which is no reading. Planting 60 shows that g_Rx_Spo2 goes
    // back to the 97 of the samples instead of keeping whatever it held.
    g_Rx_Spo2 = 60;
    receive("190", "127");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(g_Live_Sample_No, 4);
    EXPECT_EQ(g_Rx_Spo2, 97);
    EXPECT_EQ(g_Rx_Record, "");

    // With lap timing off the same code presses nothing, so the count stays at 1.
    g_Lap_Timing_Off = 1;
    receive("190", "127");
    EXPECT_EQ(presses, 1);
}

TEST_F(LiveSampleStep, TheLapMatCodeLightsTheIndicatorAndClicks) {
    platform::SoundRecorder sounds;
    // The pulse beep of the samples is not what this is about.
    const auto clicks = [&] {
        // Goes through all requests recorded so far, so the result is a running total; a second
        // click would make it 2.
        return std::count_if(
            sounds.requests().begin(), sounds.requests().end(),
            [](const platform::SoundRequest& r) { return r.file.endsWith("kaishimae_2_3_1.wav"); });
    };
    receiveSamples(4);
    receive("290", "127");
    EXPECT_EQ(form->graph().Label19[15].backColor(), kWithin);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(g_Live_Sample_No, 4);

    g_Lap_Timing_Off = 1;
    // The colour is cleared first, or the one left from the earlier record would hide whether the
    // indicator was lit again.
    form->graph().Label19[15].setBackColor(0);
    receive("290", "127");
    EXPECT_EQ(form->graph().Label19[15].backColor(), 0u);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(LiveSampleStep, APcClockSetBackKeepsTheStampsRunningForward) {
    receiveSamples(4);
    // The PC clock drops an hour after the sample of 10:00:04. The stamps go on from that sample
    // with 05 and 06, g_Own_Clock turns 1, and no missing values are filled in, so six samples are
    // stored.
    clock->setNow(QDateTime(QDate(2024, 5, 1), QTime(9, 0, 0)));
    receive("097", "072");
    receive("097", "072");
    EXPECT_EQ(g_Own_Clock, 1);
    EXPECT_EQ(g_Sample_Time[4], "10:00:05");
    EXPECT_EQ(g_Sample_Time[5], "10:00:06");
    EXPECT_EQ(g_Live_Sample_No, 6);
}

}  // namespace
