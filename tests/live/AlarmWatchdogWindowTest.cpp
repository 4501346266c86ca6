#include <QTimer>

#include "LiveSoundFixture.h"
#include "ScreenPress.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form4.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "live/LivePanel.h"
#include "platform/MsgBox.h"

namespace {

using livesound::Heard;

constexpr std::uint32_t kRed = platform::rgb(255, 0, 0);

class AlarmWatchdogWindow : public livesound::LiveSoundTest {
protected:
    void SetUp() override {
        LiveSoundTest::SetUp();
        g_Pulse_Sound_File = " P_S.wav ";
        g_Alarm1_Sound_File = "Limit_1.wav";
        g_Alarm2_Sound_File = "Level2.wav";
        form->live().Label34[0].setCaption("97");
        form->live().Label41[0].setCaption("75");
    }
    std::vector<int> timesOf(const QString& file) const {
        std::vector<int> result;
        for (const Heard& h : heard()) {
            if (h.file == file) {
                result.push_back(h.atMs);
            }
        }
        return result;
    }
};

// Pulse 75: a beep every 800 ms after the first interval, at the pulse volume, each clearing
// the message line; a count-down sound's guard stops the beep at its next tick.
TEST_F(AlarmWatchdogWindow, PulseBeepFollowsThePulseRate) {
    form->Label50[1].setCaption("old message");
    form->live().Timer7->setInterval(1000);
    form->live().Timer7->setEnabled(true);
    clock->advance(2700);
    const std::vector<Heard> expected = {
        {"P_S.wav", 2, 1000}, {"P_S.wav", 2, 1800}, {"P_S.wav", 2, 2600}};
    EXPECT_EQ(heard(), expected);
    EXPECT_TRUE(form->Label50[1].caption().isEmpty());

    form->live().Label41[0].setCaption("64");
    clock->advance(800);
    EXPECT_EQ(form->live().Timer7->interval(), 938);

    form->live().Timer25->setInterval(1000);
    form->live().Timer25->setEnabled(true);
    sounds.clear();
    clock->advance(3000);
    EXPECT_TRUE(heard().empty());
    EXPECT_FALSE(form->live().Timer7->enabled());
}

TEST_F(AlarmWatchdogWindow, PulseBeepStopsForEveryReasonToBeSilent) {
    const std::vector<std::function<void()>> reasons = {
        [&] { form->live().Label41[0].setCaption("---"); },
        [&] { form->live().Label41[0].setCaption("sss"); },
        [&] { g_Spo2_Alarm = 2; },
        [&] { g_Pulse_Alarm = 4; },
        [&] { g_Alarm2_State = 1; },
        [&] { form->live().Timer10->setEnabled(true); },
        [&] { form->live().Timer18->setEnabled(true); },
        [&] { form->live().Timer14->setEnabled(true); },
        [&] { form->live().Timer27->setEnabled(true); },
    };
    for (size_t i = 0; i < reasons.size(); ++i) {
        SCOPED_TRACE(i);
        form->live().Label41[0].setCaption("75");
        g_Spo2_Alarm = g_Pulse_Alarm = g_Alarm2_State = 0;
        g_Countdown_Chimes = 3600;
        form->live().Prompt_Shown = 1;  // the chimes stay silent if they run
        for (platform::Timer* t : {form->live().Timer10, form->live().Timer18, form->live().Timer14,
                                   form->live().Timer27}) {
            t->setEnabled(false);
            t->setInterval(5000);
        }
        sounds.clear();
        form->live().Timer7->setInterval(1000);
        form->live().Timer7->setEnabled(true);
        reasons[i]();
        clock->advance(1000);
        EXPECT_FALSE(form->live().Timer7->enabled());
        for (const Heard& h : heard()) {
            EXPECT_NE(h.file, "P_S.wav");
        }
    }
}

// Wait 10 from 0 at the design interval: the sixth tick sounds, then every 2 seconds; with no
// alarm left the repeat stops itself.
TEST_F(AlarmWatchdogWindow, AlarmRepeatsAfterItsDelay) {
    g_Alarm_Wait_Sec = 10;
    g_Alarm_Delay_Count = 0;
    g_Spo2_Alarm = 2;
    form->live().Timer8->setInterval(1000);
    form->live().Timer8->setEnabled(true);
    clock->advance(10000);
    EXPECT_EQ(timesOf("Limit_1.wav"), (std::vector<int>{6000, 8000, 10000}));
    EXPECT_EQ(heard().front().slot, 0);
    g_Spo2_Alarm = 0;
    clock->advance(2000);
    EXPECT_FALSE(form->live().Timer8->enabled());

    // The link alarm's state alone keeps the repeat going; the count was left above the wait.
    sounds.clear();
    g_Alarm2_State = 1;
    form->live().Timer8->setEnabled(true);
    clock->advance(4000);
    EXPECT_EQ(timesOf("Limit_1.wav").size(), 2u);
}

// A sound whose name in the parameter file would leave the program folder is not played; the
// timers keep their beat all the same.
TEST_F(AlarmWatchdogWindow, SoundsNamedOutsideTheProgramFolderAreNotPlayed) {
    g_Pulse_Sound_File = "../P_S.wav";
    g_Alarm1_Sound_File = "sub/Limit_1.wav";
    g_Alarm_Wait_Sec = 2;
    g_Alarm_Delay_Count = 0;
    g_Spo2_Alarm = 2;
    form->live().Timer8->setInterval(1000);
    form->live().Timer8->setEnabled(true);
    clock->advance(6000);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(form->live().Timer8->interval(), 2000);

    g_Spo2_Alarm = 0;
    form->live().Timer8->setEnabled(false);
    form->live().Timer7->setInterval(1000);
    form->live().Timer7->setEnabled(true);
    clock->advance(3000);
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(form->live().Timer7->enabled());
}

// From -30, the connection's start, the 21st tick is the first to sound.
TEST_F(AlarmWatchdogWindow, ConnectionDelaysTheFirstAlarm) {
    g_Alarm_Wait_Sec = 10;
    g_Alarm_Delay_Count = -30;
    form->live().Label41[0].setCaption("xxx");
    form->live().Timer8->setInterval(1000);
    form->live().Timer8->setEnabled(true);
    clock->advance(21000);
    EXPECT_EQ(timesOf("Limit_1.wav"), (std::vector<int>{21000}));
}

// A device that goes silent during the measurement: after W/2 + 1 seconds the read-outs show
// red "---" with the reconnect line and blank in turn, 2 seconds each, the link alarm sounding
// with each "---"; the fifth "---" tries the reconnect.
TEST_F(AlarmWatchdogWindow, SilentDeviceDuringTheMeasurement) {
    g_Rx_Error_Wait_Sec = 10;
    g_Rx_Watchdog = 0;
    form->live().SSCommand2->setCaption("測定中");
    form->live().Reconnect_Count = 0;
    form->live().Timer8->setEnabled(true);
    form->live().Timer9->setInterval(500);
    form->live().Timer9->setEnabled(true);
    clock->advance(5500);
    EXPECT_EQ(form->live().Label34[0].caption(), "97");
    clock->advance(500);
    EXPECT_EQ(form->live().Label34[0].caption(), "---");
    EXPECT_EQ(form->live().Label41[0].foreColor(), kRed);
    EXPECT_EQ(form->Label50[1].caption(), QStringLiteral("<<<　 再接続  >>>"));
    EXPECT_FALSE(form->live().Timer8->enabled());
    EXPECT_EQ(form->live().Reconnect_Count, 1);
    clock->advance(2000);
    EXPECT_TRUE(form->live().Label34[0].caption().isEmpty());
    EXPECT_TRUE(form->live().Label41[0].caption().isEmpty());
    clock->advance(12000);
    EXPECT_EQ(form->live().Reconnect_Count, 4);
    EXPECT_EQ(timesOf("Level2.wav"), (std::vector<int>{6000, 10000, 14000, 18000}));
    EXPECT_EQ(heard().front().slot, 1);
    // No port is chosen here, so the reconnect reports that and offers itself again.
    platform::MsgBoxResponder ok(platform::vbOK);
    clock->advance(2000);
    EXPECT_EQ(form->live().Reconnect_Count, 0);
    EXPECT_EQ(ok.requests().size(), 1u);
}

// Frames coming again keep the watchdog at its normal pace; an ended test stops it after one
// more display step.
TEST_F(AlarmWatchdogWindow, WatchdogStopsOnceTheTestHasEnded) {
    g_Rx_Error_Wait_Sec = 10;
    g_Rx_Watchdog = 0;
    form->live().SSCommand2->setCaption("測定中");
    form->live().Timer9->setInterval(500);
    form->live().Timer9->setEnabled(true);
    for (int i = 0; i < 40; ++i) {
        clock->advance(500);
        g_Rx_Watchdog = 0;
    }
    EXPECT_EQ(form->live().Label34[0].caption(), "97");
    EXPECT_EQ(form->live().Timer9->interval(), 500);

    form->live().SSCommand2->setCaption("開 始");
    form->live().Reconnect_Count = 3;
    clock->advance(6000);
    EXPECT_FALSE(form->live().Timer9->enabled());
    EXPECT_EQ(form->live().Reconnect_Count, 0);
    EXPECT_TRUE(heard().empty());
}

// A device that never sends while connecting: the box is shown once and the test goes back to
// its idle state.
TEST_F(AlarmWatchdogWindow, SilentDeviceWhileConnecting) {
    g_Rx_Error_Wait_Sec = 10;
    g_Rx_Watchdog = 0;
    g_Connecting = 1;
    form->live().SSCommand2->setCaption("接続中");
    form->Frame15->setVisible(true);
    form->live().Timer11->setEnabled(true);
    form->live().Timer10->setEnabled(true);
    form->live().Timer9->setInterval(500);
    form->live().Timer9->setEnabled(true);
    int shownBoxes = 0;
    QStringList lines;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (Forms::MS_Form4_Loaded() && Forms::MS_Form4().isModalShown()) {
            ++shownBoxes;
            for (int i = 0; i <= 3; ++i) {
                lines << Forms::MS_Form4().Label1[i].caption();
            }
            EXPECT_EQ(Forms::MS_Form4().はい->caption(), "OK");
            EXPECT_FALSE(Forms::MS_Form4().キャンセル->isVisible());
            EXPECT_TRUE(testsupport::click(*Forms::MS_Form4().はい));
        }
    });
    answer.start(5);
    clock->advance(10000);
    EXPECT_EQ(shownBoxes, 1);
    EXPECT_EQ(lines, (QStringList{"接続できません。", "",
                                  "パルスオキシメータ、Bluetoothインジケータの表示を確認後",
                                  "再接続して下さい。"}));
    EXPECT_EQ(form->live().SSCommand2->caption(), "開 始");
    EXPECT_EQ(g_Connecting, 0);
    EXPECT_EQ(g_Alarm2_State, 1);
    EXPECT_EQ(g_Countdown_Chimes, 1);
    EXPECT_EQ(g_Live_Ended, 1);
    EXPECT_EQ(g_Rx_Watchdog, 0);
    EXPECT_EQ(g_Alarm_Delay_Count, 0);
    EXPECT_EQ(form->reception().PDQComm2->rThreshold(), 0);
    for (platform::Timer* t :
         {form->live().Timer8, form->live().Timer9, form->live().Timer10, form->live().Timer11}) {
        EXPECT_FALSE(t->enabled());
    }
    EXPECT_FALSE(form->Frame15->visible());
}

// The click guards: a second of silence for the beep; the Borg label keeps its click colour.
TEST_F(AlarmWatchdogWindow, ClickGuardsStopAfterASecond) {
    g_Borg_Label_Clicked = 15;
    form->live().Label70[15].setBackColor(platform::syscolor::kButtonFace);
    form->live().Timer14->setEnabled(true);
    form->live().Timer27->setEnabled(true);
    clock->advance(999);
    EXPECT_TRUE(form->live().Timer14->enabled() && form->live().Timer27->enabled());
    clock->advance(1);
    EXPECT_FALSE(form->live().Timer14->enabled() || form->live().Timer27->enabled());
    EXPECT_EQ(form->live().Label70[15].backColor(), platform::rgb(255, 224, 192));
}

}  // namespace
