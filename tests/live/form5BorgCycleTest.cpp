#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "RtBorgWindowFixture.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/form5.h"
#include "platform/Drawing.h"

namespace {

using rtborg::padOf;
using rtborg::RtBorgWindowTest;

const QString kCycleChime = QStringLiteral("CM_1.wav");

using form5BorgCycle = RtBorgWindowTest;

// An entry still open at seconds 30 to 34 is closed silently, with both parts the chest and then
// the legs; the minute nobody rated stays unrated ("100"), never a rating of 0.
TEST_F(form5BorgCycle, OpenEntryIsClosedUnratedAtTheHalfMinute) {
    struct Case {
        int legsMode;
        int halfTick;
    };
    for (const Case& c : {Case{1, 270}, Case{0, 274}}) {
        SCOPED_TRACE(c.legsMode);
        startRun();
        sounds.clear();
        g_Borg_Legs_Mode = c.legsMode;
        w->m_Elapsed_Sec = 240;
        w->Timer16->setEnabled(true);
        w->SSPanel3[0].setEnabled(true);
        tick(269);
        EXPECT_EQ(g_RT_Borg_Chest[25], QStringLiteral("100"));
        tick(c.halfTick);
        EXPECT_EQ(g_RT_Borg_Chest[25], QStringLiteral("100"));
        EXPECT_EQ(g_RT_Borg_Legs[25], QStringLiteral("100"));
        // The next minute's value goes on past the closed one.
        EXPECT_EQ(w->m_Borg_Next_Chest_Minute, 5);
        EXPECT_FALSE(w->Timer16->enabled());
        EXPECT_FALSE(w->SSPanel3[0].enabled());
        EXPECT_TRUE(heardFiles(8).empty());
    }
}

// A prompt minute rings its chimes one a tick, then the entry opens; without chimes it opens
// at the first tick of the minute.
TEST_F(form5BorgCycle, ChimesThenTheEntryOpens) {
    struct Case {
        int chimes;
        int openAfterTicks;
    };
    for (const Case& c : {Case{3, 3}, Case{0, 1}}) {
        SCOPED_TRACE(c.chimes);
        startRun();
        sounds.clear();
        w->Timer16->setEnabled(false);
        g_Borg_Chest_Chime = c.chimes;
        for (int k = 0; k < 5; ++k) {
            tick(60 + k);
            EXPECT_EQ(w->Timer16->enabled(), k + 1 >= c.openAfterTicks) << k;
            EXPECT_TRUE(w->SSPanel3[0].enabled());
        }
        EXPECT_EQ(heardFiles(3), std::vector<QString>(c.chimes, kCycleChime));
        EXPECT_EQ(w->SSPanel1->caption(), QStringLiteral("ボルグ値を選択します"));
        EXPECT_EQ(w->m_Borg_Minute, 0);
    }
}

// "連続": a chime at every tick until the operator answers; the entry never counts as open, so
// the half-minute leaves the pad open.
TEST_F(form5BorgCycle, ContinuousChimesRingEveryTick) {
    g_Borg_Chest_Chime = 3600;
    for (int t = 60; t <= 95; ++t) {
        tick(t);
    }
    EXPECT_EQ(heardFiles(3).size(), 36u);
    EXPECT_FALSE(w->Timer16->enabled());
    EXPECT_TRUE(w->SSPanel3[1].enabled());
    press(96, QStringLiteral("3"));
    sounds.clear();
    tick(97);
    tick(98);
    EXPECT_TRUE(heardFiles(3).empty());
    EXPECT_EQ(g_RT_Borg_Chest[1], QStringLiteral("3"));
}

// A minute without a prompt stays unrated and closes the pads; the walk-start caption
// held by Timer10 puts the prompt off to the first tick after it.
TEST_F(form5BorgCycle, MinuteWithoutPromptAndHeldPrompt) {
    g_Borg_Input_Minutes.fill(0);
    g_Borg_Input_Minutes[1] = 1;
    tick(0);
    EXPECT_EQ(g_RT_Borg_Chest[0], QStringLiteral("100"));
    EXPECT_EQ(w->m_Borg_Next_Chest_Minute, 1);
    EXPECT_FALSE(w->SSPanel3[0].enabled());
    EXPECT_TRUE(heardFiles(8).empty());

    g_Borg_Chest_Chime = 1;
    tick(59);
    w->Timer10->setEnabled(true);
    tick(60);
    EXPECT_TRUE(heardFiles(3).empty());
    EXPECT_EQ(w->m_Borg_Step_Pending, 1);
    w->Timer10->setEnabled(false);
    tick(61);
    EXPECT_EQ(heardFiles(3), std::vector<QString>{kCycleChime});
    EXPECT_TRUE(w->Timer16->enabled());
}

// The bar counts 30 units a second from the walk-start second: full one second before that
// second comes back, 1830 at it; while a value is stored it stays at 0.
TEST_F(form5BorgCycle, BarFollowsTheSecondsOfTheBorgMinute) {
    struct Case {
        int graphSec;
        int busy;
        double length;
    };
    w->m_Walk_Start_Minute_Sec = 10;
    for (const Case& c : {Case{11, 0, 30}, Case{9, 0, 1800}, Case{10, 0, 1830}, Case{40, 1, 0}}) {
        SCOPED_TRACE(c.graphSec);
        w->m_Elapsed_Sec = 125;
        w->Label1[3].setCaption(QStringLiteral("00:02:05"));
        w->m_Graph_Minute_Sec = c.graphSec;
        w->m_Borg_Entry_Busy = c.busy;
        w->GF_DSP();
        const auto bars = shapes(*w->VSDraw2, platform::DrawShape::Kind::Rectangle);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].x1, 0);
        EXPECT_EQ(bars[0].x2, c.length);
        EXPECT_EQ(bars[0].penColor, 16744576u);
    }
}

// Both parts off: no minute step, no bar, no prompt.
TEST_F(form5BorgCycle, BothOffHasNoCycle) {
    g_Borg_Chest_Mode = 1;
    tick(60);
    EXPECT_TRUE(w->VSDraw2->displayList().empty());
    EXPECT_NE(w->SSPanel1->caption(), QStringLiteral("ボルグ値を選択します"));
    EXPECT_EQ(g_RT_Borg_Chest[1], QStringLiteral("100"));
}

// Rest-only chest mode, 3/6/3: the first walk minute locks once the value pending at the walk
// start is confirmed, the rest of the walk and one minute after it are locked; t = 601 unlocks
// with a Borg event.
TEST_F(form5BorgCycle, RestOnlyModeLocksTheWalk) {
    g_Borg_Chest_Mode = 2;
    w->SSPanel3[0].setEnabled(true);
    w->m_Borg_Confirmed = 1;
    tick(200);
    EXPECT_EQ(w->m_Borg_Panel_Locked, 0);
    EXPECT_TRUE(w->SSPanel3[0].enabled());
    w->SSPanel3[0].setEnabled(false);
    tick(210);
    EXPECT_EQ(w->m_Borg_Panel_Locked, 1);
    EXPECT_EQ(w->m_Borg_Confirmed, 0);
    w->SSPanel3[0].setEnabled(true);
    w->m_Redraw_Only = 1;
    tick(241);
    EXPECT_EQ(w->m_Borg_Panel_Locked, 1);
    EXPECT_FALSE(w->SSPanel3[0].enabled());
    EXPECT_FALSE(w->SSPanel3[23].enabled());
    EXPECT_EQ(w->m_Redraw_Only, 1);
    tick(600);
    EXPECT_EQ(w->m_Borg_Panel_Locked, 1);
    w->m_Borg_Minute = 9;
    w->m_Borg_Minute_Counted = 0;
    w->m_Redraw_Only = 0;
    tick(601);
    EXPECT_EQ(w->m_Borg_Panel_Locked, 0);
    EXPECT_TRUE(w->SSPanel3[23].enabled());
    EXPECT_EQ(w->m_Borg_Minute, 10);
    EXPECT_TRUE(w->SSPanel3[0].enabled());
}

TEST_F(form5BorgCycle, WalkStopShownWithoutBorgEvent) {
    w->m_Stop_Marker_X = 600;
    tick(305);
    EXPECT_EQ(w->SSPanel1->caption(), QStringLiteral("歩行を中止しました"));
}

}  // namespace
