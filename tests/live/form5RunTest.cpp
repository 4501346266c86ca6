#include <algorithm>

#include "Form5RunFixture.h"
#include "common/GraphCreateGlobals.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"

namespace {

using Heard = std::vector<std::pair<QString, int>>;

class form5Run : public rtrun::Form5RunTest {};

// A 3/6/3 run without waiting, tick by tick on the virtual clock: the count-down with its
// voice prompts, the first walk and post-walk ticks, the held end and the end chimes.
TEST_F(form5Run, WholeRunWithoutWaiting) {
    startRun();
    EXPECT_EQ(form->SSPanel9[0].caption(), QStringLiteral("測定中"));
    runTo(149);
    for (const Tick& tick : ticks) {
        EXPECT_TRUE(tick.sounds.empty()) << tick.t;
    }
    runTo(541);
    EXPECT_EQ(tickAt(150).sounds, (Heard{{"kaishimae_1.wav", 7}}));
    EXPECT_EQ(tickAt(160).sounds, (Heard{{"kaishimae_1.wav", 7}}));
    EXPECT_EQ(tickAt(170).sounds, (Heard{{"kaishimae_1.wav", 7}}));
    EXPECT_EQ(tickAt(177).sounds, (Heard{{"kaishimae_4_2sec.wav", 6}}));
    EXPECT_TRUE(tickAt(178).sounds.empty());
    EXPECT_EQ(tickAt(150).status, QStringLiteral("歩行開始前 = 30 秒"));
    EXPECT_EQ(tickAt(151).status, QStringLiteral("歩行開始前_安静中"));
    EXPECT_EQ(tickAt(177).status, QStringLiteral("歩行開始前 =  3 秒"));
    EXPECT_EQ(tickAt(178).status, QStringLiteral("歩行開始前 =  2 秒"));
    EXPECT_EQ(tickAt(179).status, QStringLiteral("歩行開始前 =  1 秒"));
    // The count-down runs out into the walk: "歩行開始" held for two seconds.
    EXPECT_EQ(tickAt(180).status, QStringLiteral("歩行開始"));
    EXPECT_EQ(tickAt(183).status, QStringLiteral("歩行中"));
    EXPECT_EQ(tickAt(540).status, QStringLiteral("歩行中"));
    EXPECT_EQ(tickAt(541).status, QStringLiteral("歩行終了後_安静中"));
    EXPECT_EQ(form->m_Phase, 3);
    EXPECT_EQ(form->Frame5[3].caption(), QStringLiteral("安静終了まで"));
    EXPECT_EQ(form->Label1[6].caption(), QStringLiteral("00:02:59"));
    // Run mode 3 takes the walk start from the run start time and the pre-walk rest.
    EXPECT_EQ(form->Label1[1].caption(), QStringLiteral("10:00:01"));
    EXPECT_EQ(g_Walk_Start_Time_Text, QStringLiteral("10:03:01"));
    EXPECT_FALSE(form->SSPanel9[1].enabled());

    // Past E the end state waits for the last Borg value, holding t.
    form->m_Borg_Step_Pending = 0;
    runTo(720);
    advanceSec(10);
    EXPECT_EQ(form->rtTime(), 721);
    EXPECT_EQ(form->m_End_State, 1);
    // The walk end is the time of day t reached E: 10:00:01 + 720 s.
    EXPECT_EQ(g_RT_Walk_End_Time, QStringLiteral("10:12:01"));
    sounds.clear();
    form->m_End_State = 2;  // the last Borg value has been entered
    advanceSec(3);
    EXPECT_FALSE(form->Timer2->enabled());
    EXPECT_EQ(form->SSPanel1->caption(), QStringLiteral("*** 歩行テスト終了 ***"));
    advanceSec(10);
    EXPECT_EQ(countOf(QStringLiteral("kaishimae_2_1.wav")), 6);
    EXPECT_FALSE(form->Timer13->enabled());
}

// The tick sound of every run tick is held back while the 10-second count-down voice plays.
TEST_F(form5Run, TickSoundHeldDuringTheCountDownVoice) {
    form->Check1->setValue(1);
    g_Pulse_Sound_File = QStringLiteral(" pulse.wav ");
    startRun();
    runTo(190);
    const std::pair<QString, int> pulse{QStringLiteral("pulse.wav"), 2};
    EXPECT_EQ(tickAt(169).sounds, Heard{pulse});
    EXPECT_EQ(tickAt(170).sounds, (Heard{pulse, {"kaishimae_1.wav", 7}}));
    for (int t = 171; t <= 180; ++t) {
        const Heard heard = tickAt(t).sounds;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), pulse), 0) << t;
    }
    EXPECT_EQ(tickAt(185).sounds, Heard{pulse});
}

// With automatic stop off the run goes on after E; the label turns to dashes past 36 seconds.
TEST_F(form5Run, ContinuedAfterTheTest) {
    g_Auto_Stop_Off = 1;
    startRun();
    form->m_Borg_Step_Pending = 0;
    runTo(756);
    EXPECT_EQ(form->SSPanel1->caption(), QStringLiteral("安静時間_継続中"));
    EXPECT_EQ(form->m_Phase, 4);
    EXPECT_EQ(form->Label1[3].caption(), QStringLiteral("00:03:36"));
    runTo(757);
    EXPECT_EQ(form->Label1[3].caption(), QStringLiteral("--------"));
    EXPECT_EQ(form->Label1[6].caption(), QStringLiteral("00:00:37"));
    EXPECT_TRUE(form->Timer2->enabled());
}

// A run that crosses midnight goes on: the run clock is steady, not the time of day.
TEST_F(form5Run, RunAcrossMidnight) {
    clock->setNow(QDateTime(QDate(2024, 5, 1), QTime(23, 58, 0)));
    startRun();
    runTo(150);
    advanceSec(200);
    EXPECT_GE(form->rtTime(), 345);
    EXPECT_EQ(form->m_Phase, 2);
    EXPECT_EQ(form->SSPanel1->caption(), QStringLiteral("歩行中"));
    EXPECT_EQ(form->Label1[7].caption().left(5), QStringLiteral("00:03"));
    // The clock times of the log read as times of the next day.
    EXPECT_EQ(form->Label1[1].caption(), QStringLiteral("23:58:01"));
    EXPECT_EQ(g_Walk_Start_Time_Text, QStringLiteral("00:01:01"));
    g_Auto_Stop_Off = 1;
    runTo(720);
    // 23:58:01 + 720 s.
    EXPECT_EQ(g_RT_Walk_End_Time, QStringLiteral("00:10:01"));
}

// Run mode 1: the walk start is awaited at P, with the SKIP button taking the run there early.
// Waiting holds t and counts real seconds: 96 s of waiting are 96, not the 100 ticks.
TEST_F(form5Run, SkipAndWaitForTheWalkStart) {
    setRunMode(3);
    startRun();
    // The pointer resting over the graph offers the button.
    ASSERT_TRUE(testsupport::hover(*form->VSDraw1));
    runTo(60);
    ASSERT_EQ(form->Label1[6].caption(), QStringLiteral("00:02:00"));
    press(*form->Command4);
    EXPECT_EQ(g_Run_Mode, 1);
    EXPECT_EQ(form->m_Skip_Rest_Sec, 120);
    EXPECT_EQ(form->m_Pre_Rest_Done, 1);
    advanceSec(1);
    EXPECT_EQ(form->SSPanel9[0].caption(), QStringLiteral("歩行開始"));
    EXPECT_EQ(form->SSPanel9[0].foreColor(), 255u);
    EXPECT_TRUE(form->Timer7->enabled());
    EXPECT_TRUE(form->Timer11->enabled());
    // The tick after the press finds t one second past P.
    const int held = form->rtTime();
    EXPECT_EQ(held, 181);
    const int waitBefore = form->m_Wait_Sec;
    sounds.clear();
    advanceSec(96);
    EXPECT_EQ(form->rtTime(), held);
    EXPECT_EQ(form->m_Wait_Sec - waitBefore, 96);
    EXPECT_EQ(form->SSPanel1->caption(), QStringLiteral("歩行待機中"));
    EXPECT_FALSE(form->SSPanel12[1].enabled());
    // The waiting prompt: one second after the start, then every seven.
    EXPECT_EQ(countOf(QStringLiteral("kaishimae_4_2sec.wav")), 14);

    press(form->SSPanel9[0]);
    EXPECT_EQ(form->SSPanel9[0].caption(), QStringLiteral("測定中"));
    EXPECT_FALSE(form->Timer7->enabled());
    EXPECT_TRUE(form->SSPanel12[1].enabled());
    advanceSec(10);
    EXPECT_GE(form->rtTime(), 189);
    EXPECT_EQ(form->SSPanel1->caption(), QStringLiteral("歩行中"));
}

// The SKIP button is offered over the graph only while the pre-walk rest of a run goes on.
TEST_F(form5Run, SkipButtonOfferedDuringThePreWalkRest) {
    showOnScreen();
    ASSERT_TRUE(testsupport::hover(*form->VSDraw1));
    advanceSec(1);
    EXPECT_FALSE(form->Command4->visible());
    startRun();
    ASSERT_TRUE(testsupport::hoverAt(*form->VSDraw1, {10, 10}));
    advanceSec(1);
    EXPECT_TRUE(form->Command4->visible());
    EXPECT_EQ(form->Command4->caption(), QStringLiteral("安静を SKIP !"));
    form->m_Pre_Rest_Done = 1;
    ASSERT_TRUE(testsupport::hover(*form->VSDraw1));
    advanceSec(1);
    EXPECT_FALSE(form->Command4->visible());
}

// Walking prompts of list I at their walk time, with their call and the blink that ends them.
TEST_F(form5Run, WalkingPromptShownAndTakenDown) {
    g_Walk_Prompt_Text_Mode = 1;
    g_Pick_Lists[5][1] = QStringLiteral("01分00秒★がんばって");
    startRun();
    runTo(240);
    EXPECT_TRUE(form->Frame11->visible());
    EXPECT_EQ(form->SSPanel7->caption(), QStringLiteral("がんばって"));
    EXPECT_EQ(tickAt(240).sounds, (Heard{{"kaishimae_2_2.wav", 5}}));
    runTo(243);
    press(*form->SSPanel7);
    advanceSec(2);
    EXPECT_FALSE(form->Timer14->enabled());
    EXPECT_FALSE(form->Frame11->visible());
}

}  // namespace
