#include <vector>

#include "Form5RunFixture.h"
#include "NoticeAnswerer.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"

namespace {

class form5Laps : public rtrun::Form5RunTest {
protected:
    void pressRest() { press(form->SSPanel12[0]); }
    void pressLap() { press(form->SSPanel12[1]); }
};

// A rest opened at marker time 250 and closed at 310 of a 3-minute pre-walk rest; a close
// within five seconds is refused; the device's interval stays as the device gave it.
TEST_F(form5Laps, RestMarksKeepTheirTimesAndTheDeviceInterval) {
    g_Device_Interval_Sec = 2;
    startRun();
    runTo(250);
    ASSERT_TRUE(form->SSPanel12[0].enabled());
    pressRest();
    EXPECT_EQ(form->SSPanel12[0].caption(), QStringLiteral("休憩中"));
    EXPECT_EQ(form->Frame5[5].caption(), QStringLiteral("休憩マーカー ［ 1 ］"));
    EXPECT_EQ(g_RT_Rest_Start_Sec[1], 250);
    EXPECT_EQ(g_RT_Rest_Start_Text[1], QStringLiteral("00:01:10"));
    EXPECT_EQ(form->m_Rest_Start_X[1], 500);
    advanceSec(3);
    beeps.clear();
    pressRest();
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(form->SSPanel12[0].caption(), QStringLiteral("休憩中"));
    runTo(310);
    pressRest();
    EXPECT_EQ(form->SSPanel12[0].caption(), QStringLiteral("休 憩"));
    EXPECT_EQ(g_RT_Rest_End_Sec[1], 310);
    EXPECT_EQ(g_RT_Rest_Length_Text[1], QStringLiteral("00:01:00"));
    EXPECT_EQ(form->m_Rest_End_X[1], 620);
    EXPECT_EQ(form->m_Rest_Open, 0);
    EXPECT_EQ(g_Device_Interval_Sec, 2);
}

// Ten rests can be opened and closed; the eleventh press disables the button and records
// nothing.
TEST_F(form5Laps, TenRestsAtMost) {
    startRun();
    runTo(200);
    for (int n = 1; n <= 10; ++n) {
        pressRest();
        advanceSec(6);
        pressRest();
        EXPECT_EQ(form->SSPanel12[0].caption(), QStringLiteral("休 憩")) << n;
    }
    EXPECT_EQ(form->m_Rest_Count, 10);
    EXPECT_NE(g_RT_Rest_End_Sec[10], 0);
    EXPECT_FALSE(g_RT_Rest_Length_Text[10].isEmpty());
    beeps.clear();
    pressRest();
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_FALSE(form->SSPanel12[0].enabled());
    EXPECT_EQ(form->m_Rest_Count, 10);
    EXPECT_FALSE(form->Timer3->enabled());
}

// Continuous laps started by the walk start: a lap under five seconds is refused, a lap of
// 65 seconds is kept as 01分05秒 and the distance counts the laps completed.
TEST_F(form5Laps, ContinuousLapsFromTheWalkStart) {
    g_Lap_Auto_Start = 1;
    startRun();
    sounds.clear();
    runTo(180);
    EXPECT_EQ(form->m_Lap_Count, 1);
    EXPECT_EQ(form->SSPanel12[1].caption(), QStringLiteral("ラップ：1"));
    EXPECT_EQ(form->Text9[3].text(), QStringLiteral("0"));
    EXPECT_EQ(countOf(QStringLiteral("kaishimae_2_3_1.wav")), 0);
    advanceSec(4);
    beeps.clear();
    pressLap();
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(form->m_Lap_Count, 1);
    EXPECT_TRUE(g_RT_Lap_Text[1].isEmpty());
    advanceSec(61.2);
    ASSERT_EQ(form->Label1[4].caption(), QStringLiteral("00:01:05"));
    pressLap();
    EXPECT_EQ(g_RT_Lap_Text[1], QStringLiteral("01分05秒"));
    EXPECT_EQ(form->m_Lap_Count, 2);
    EXPECT_EQ(form->Text9[3].text(), QStringLiteral("100"));
    // The lap's own Enter on the distance used up its flag, leaving the focus where it was.
    EXPECT_EQ(form->m_Distance_By_Lap, 0);
    EXPECT_EQ(form->Frame5[4].caption(), QStringLiteral("ラップタイム ［ 2 ］ 100 m 連続"));
    EXPECT_EQ(countOf(QStringLiteral("kaishimae_2_3_1.wav")), 1);
    // The lap clock's hours are dropped from the lap text.
    form->Label1[4].setCaption(QStringLiteral("01:02:03"));
    pressLap();
    EXPECT_EQ(g_RT_Lap_Text[2], QStringLiteral("02分03秒"));
    EXPECT_EQ(g_Device_Interval_Sec, 1);
}

// The lap table keeps 20 laps; the button stops at the twentieth in both measuring forms. The
// presses leave the device's interval as the device gave it.
TEST_F(form5Laps, LapButtonStopsAtTwentyLaps) {
    g_Device_Interval_Sec = 2;
    for (const int measureForm : {0, 1}) {
        SCOPED_TRACE(measureForm);
        g_Lap_Measure_Form = measureForm;
        g_RT_Lap_Text.fill(QString());
        form->m_Lap_Count = 0;
        form->SSPanel12[1].setCaption(QStringLiteral("スタート"));
        form->SSPanel12[1].setEnabled(true);
        beeps.clear();
        for (int press = 0; press < 60 && form->SSPanel12[1].enabled(); ++press) {
            pressLap();
            form->Label1[4].setCaption(QStringLiteral("00:00:30"));
        }
        EXPECT_EQ(form->m_Lap_Count, 20);
        EXPECT_EQ(g_RT_Lap_Text[20], QStringLiteral("00分30秒"));
        EXPECT_FALSE(form->SSPanel12[1].enabled());
        EXPECT_EQ(form->SSPanel12[1].caption(), QStringLiteral("スタート"));
        EXPECT_FALSE(form->Timer5->enabled());
        EXPECT_FALSE(form->Timer6->enabled());
        EXPECT_EQ(form->Text9[3].text(), QStringLiteral("2000"));
        EXPECT_EQ(beeps.count(), 1);
        EXPECT_EQ(g_Device_Interval_Sec, 2);
    }
}

// Single laps: a stop at 4 seconds is kept, and the distance counts the laps started.
TEST_F(form5Laps, SingleLapsCountTheLapsStarted) {
    g_Lap_Measure_Form = 1;
    form->SSPanel12[1].setEnabled(true);
    for (int lap = 1; lap <= 3; ++lap) {
        pressLap();
        EXPECT_EQ(form->SSPanel12[1].caption(), QStringLiteral("ストップ"));
        EXPECT_EQ(form->Text9[3].text(), QString::number(lap * 100));
        advanceSec(4.2);
        pressLap();
        EXPECT_EQ(form->SSPanel12[1].caption(), QStringLiteral("スタート"));
    }
    EXPECT_EQ(g_RT_Lap_Text[3], QStringLiteral("00分04秒"));
    EXPECT_EQ(form->Text9[3].text(), QStringLiteral("300"));
    EXPECT_EQ(form->Frame5[4].caption(), QStringLiteral("ラップタイム ［ 3 ］ 100 m 単回"));
    EXPECT_EQ(countOf(QStringLiteral("kaishimae_2_3_1.wav")), 0);
}

// Two laps of 100 m walked and a third running when the walk ends, at the end of the test time
// or at the walk-stop marker: the run keeps the two finished laps, 200 m, and no time for the
// third, in both measuring forms.
TEST_F(form5Laps, TheLapRunningAtTheWalkEndIsNoFinishedLap) {
    const struct {
        int measureForm;
        bool stopMarker;
    } cases[] = {{0, false}, {1, false}, {0, true}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.measureForm << " " << c.stopMarker);
        g_Lap_Measure_Form = c.measureForm;
        g_RT_Lap_Text.fill(QString());
        form->SSPanel9[0].setCaption(QStringLiteral("開 始"));
        form->m_Stop_Marker_X = 0;
        startRun();
        runTo(185);
        // Continuous: start, lap, lap; single: start and stop twice, then the third start.
        const std::vector<int> presses = c.measureForm == 0
                                             ? std::vector<int>{185, 250, 315}
                                             : std::vector<int>{185, 250, 255, 320, 325};
        for (const int t : presses) {
            runTo(t);
            pressLap();
        }
        ASSERT_TRUE(form->Timer6->enabled()) << "the third lap is running";
        runTo(400);
        if (c.stopMarker) {
            press(form->SSPanel9[1]);
            ASSERT_EQ(form->Label2->caption(), QStringLiteral("歩行中止マーカーを 設定。"));
            press(form->Command1[1]);
        } else {
            runTo(545);
        }
        EXPECT_FALSE(form->SSPanel12[1].enabled());
        EXPECT_FALSE(g_RT_Lap_Text[1].isEmpty());
        EXPECT_FALSE(g_RT_Lap_Text[2].isEmpty());
        EXPECT_TRUE(g_RT_Lap_Text[3].isEmpty()) << g_RT_Lap_Text[3].toStdString();
        EXPECT_EQ(form->Text9[3].text(), QStringLiteral("200"));
        form->Timer2->setEnabled(false);
    }
}

// "開 始" without a patient name asks for one and starts nothing; the click is heard.
TEST_F(form5Laps, StartWithoutPatientNameIsRefused) {
    // The name is emptied after the patient area closed, as a reset of the screen does.
    showOnScreen();
    form->Text2[1].setText(QStringLiteral("  "));
    testsupport::NoticeAnswerer notices;
    press(form->SSPanel9[0]);
    EXPECT_EQ(notices.captions, QStringList{QStringLiteral(" 患者名")});
    EXPECT_EQ(notices.lines, QStringList{QStringLiteral("[　 患者名 を 選択して下さい。  ]  ")});
    EXPECT_EQ(form->SSPanel9[0].caption(), QStringLiteral("開 始"));
    EXPECT_FALSE(form->Timer2->enabled());
    EXPECT_EQ(countOf(QStringLiteral("kaishimae_2_3_1.wav")), 1);
}

// The run start lays out the Borg slots of the run's minutes.
TEST_F(form5Laps, RunStartMarksTheMinutesOfTheRun) {
    startRun();
    EXPECT_TRUE(form->Timer2->enabled());
    EXPECT_EQ(form->SSPanel9[0].caption(), QStringLiteral("測定中"));
    for (int i = 0; i < 75; ++i) {
        const bool awaited = i <= 3 || (i >= 25 && i <= 30) || (i >= 50 && i <= 52);
        EXPECT_EQ(g_RT_Borg_Chest[std::size_t(i)], QString::fromLatin1(awaited ? "100" : "200"))
            << i;
    }
}

}  // namespace
