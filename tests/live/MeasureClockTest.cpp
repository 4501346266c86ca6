/*
 * Checks the timing rules of a running measurement: the phase of a counted second, the time since
 * a step began, the next slot in use, the minute a slot prompts for, and the seconds around a
 * minute boundary. Each rule gets its inputs as arguments, so no clock has to run.
 */
#include <gtest/gtest.h>

#include "live/MeasureClock.h"

namespace {

TEST(MeasureClock, PhaseOfTheCountedSecond) {
    // Each phase includes its last second: the rest ends at 180, the walk at 180 + 360 = 540 and
    // the recovery at 540 + 180 = 720.
    const live::PhaseSeconds s{1, 180, 360, 180};
    struct Case {
        int t;
        live::ClockPhase phase;
    };
    const Case cases[] = {
        {0, live::ClockPhase::None},       {1, live::ClockPhase::PreRestStart},
        {2, live::ClockPhase::PreRest},    {180, live::ClockPhase::PreRest},
        {181, live::ClockPhase::Walk},     {540, live::ClockPhase::Walk},
        {541, live::ClockPhase::Recovery}, {720, live::ClockPhase::Recovery},
        {721, live::ClockPhase::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(live::clockPhase(c.t, s), c.phase) << c.t;
    }
    // A rest of no minutes: the first second still starts it, the walk follows.
    EXPECT_EQ(live::clockPhase(1, {1, 0, 360, 180}), live::ClockPhase::PreRestStart);
    EXPECT_EQ(live::clockPhase(2, {1, 0, 360, 180}), live::ClockPhase::Walk);
}

TEST(MeasureClock, StepTimeRunsOnAcrossMidnight) {
    EXPECT_EQ(live::stepElapsed(36060, 36000), 60);
    // The midnight tick moved the origin below zero.
    EXPECT_EQ(live::stepElapsed(20, -40), 60);
    // No tick fell on 00:00:00: the step began the day before.
    EXPECT_EQ(live::stepElapsed(20, 86360), 60);
}

TEST(MeasureClock, SlotAdvanceTakesTheFirstSlotInUse) {
    const auto enabled = [](int slot) { return slot != 26 && slot <= 30; };
    // The search includes the slot it starts from; 26 is not in use, so 27 follows. With none in
    // use up to the end the result is empty.
    EXPECT_EQ(live::slotAdvance(26, 30, enabled), 27);
    EXPECT_FALSE(live::slotAdvance(31, 49, enabled));
}

TEST(MeasureClock, PromptMinuteOfEachPhase) {
    EXPECT_EQ(live::promptMinute(3, 3, 6), 3);
    // Slot 25 is the first walk minute, 3 + 1 = 4, and slot 50 the first after the walk, 3 + 6 + 1
    // = 10. Slot 74 with 25 and 25 would come to 75 and gives -1.
    EXPECT_EQ(live::promptMinute(25, 3, 6), 4);
    EXPECT_EQ(live::promptMinute(30, 3, 6), 9);
    EXPECT_EQ(live::promptMinute(50, 3, 6), 10);
    EXPECT_EQ(live::promptMinute(74, 25, 25), -1);
}

TEST(MeasureClock, SecondsAroundTheMinuteBoundary) {
    EXPECT_FALSE(live::promptTimeoutSecond(QStringLiteral("00:03:29")));
    EXPECT_TRUE(live::promptTimeoutSecond(QStringLiteral("00:03:30")));
    // The window covers seconds 30 to 34, and blanks around the text do not matter.
    EXPECT_TRUE(live::promptTimeoutSecond(QStringLiteral(" 00:03:34 ")));
    EXPECT_FALSE(live::promptTimeoutSecond(QStringLiteral("00:03:35")));

    struct Case {
        const char* caption;
        bool hide;
    };
    const Case cases[] = {
        {" 歩行開始まで ： 01分05秒", true},
        {" 歩行開始まで ： 01分06秒", false},
        {" 歩行開始より ： 02分55秒", true},
        {" 歩行開始より ： 02分54秒", false},
        {"終了後経過時間 ：03分00秒", true},
        {"終了後経過時間 ：03分01秒", false},
        {"測定待機中", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(live::hideBeforeBoundary(QString::fromUtf8(c.caption)), c.hide) << c.caption;
    }
    // Ten seconds into the minute the flag already gives the whole 1800; without it the end is
    // 330, which is 11/60 of that.
    EXPECT_EQ(live::minuteBarEnd(true, QStringLiteral("00:01:10")), 1800);
    EXPECT_EQ(live::minuteBarEnd(false, QStringLiteral("00:01:10")), 330);
}

}  // namespace
