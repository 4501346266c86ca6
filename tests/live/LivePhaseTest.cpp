/*
 * Checks the functions that turn a sample number and the settings of a run into what the live view
 * tells the user: stage and caption, elapsed time, the cues around the walk start and the prompts
 * during the walk. The tests fill a PhaseInput or pass plain numbers and compare the returned
 * value, so no window or clock takes part. walkTest supplies the usual run, 180 seconds of rest
 * and 360 of walking. Several tests go on changing one PhaseInput, so their later checks depend on
 * fields set earlier.
 */
#include <gtest/gtest.h>

#include "live/LivePhase.h"

namespace {

using live::Stage;

live::PhaseInput walkTest(int n) {
    live::PhaseInput in;
    in.runMode = 3;
    in.sampleNo = n;
    in.preSec = 180;
    in.walkSec = 360;
    return in;
}

TEST(LivePhase, CaptionsThroughRestWalkAndRecovery) {
    struct Case {
        int n;
        Stage stage;
        int phase;
        const char* caption;
    };
    // With 180 of rest and 360 of walking the stages change at samples 180 and 540, and the rows
    // sit on both sides of each change. After the walk the caption counts from its end: 725 - 540
    // = 185 seconds, or 03分05秒.
    const Case cases[] = {
        {0, Stage::PreRest, 1, " 歩行開始まで ： 03分00秒"},
        {179, Stage::PreRest, 1, " 歩行開始まで ： 00分01秒"},
        {180, Stage::Walk, 2, " 歩行開始より ： 00分00秒"},
        {539, Stage::Walk, 2, " 歩行開始より ： 05分59秒"},
        {540, Stage::AfterWalk, 3, " 歩行終了より ： 00分00秒"},
        {725, Stage::AfterWalk, 3, " 歩行終了より ： 03分05秒"},
    };
    for (const Case& c : cases) {
        const live::PhaseView v = live::phaseView(walkTest(c.n));
        EXPECT_EQ(v.stage, c.stage) << c.n;
        EXPECT_EQ(v.phase, c.phase) << c.n;
        EXPECT_EQ(v.caption, QString::fromUtf8(c.caption)) << c.n;
    }
}

TEST(LivePhase, EarlyWalkStopEndsTheWalkAtOnce) {
    live::PhaseInput in = walkTest(200);
    in.walkStopSample = 199;
    in.walkStopMode = 1;
    // The skip covers the part of the walk that was left out: 199 + 341 = 540, the planned end.
    // Sample 200 then counts as 541, one second after the walk.
    in.walkStopSkip = 341;
    const live::PhaseView v = live::phaseView(in);
    EXPECT_EQ(v.stage, Stage::AfterWalk);
    EXPECT_EQ(v.caption, QStringLiteral(" 歩行終了より ： 00分01秒"));
    // Stop sample and skip stay set, but with mode 0 they do not end the walk, and sample 200 lies
    // within 180 to 539.
    in.walkStopMode = 0;
    EXPECT_EQ(live::phaseView(in).stage, Stage::Walk);
}

TEST(LivePhase, WaitingForTheWalkStartStaysAtZero) {
    live::PhaseInput in = walkTest(180);
    // In mode 1 the end of the rest does not start the walk. Sample 180 is still rest with nothing
    // left, 181 waits, and at 400 the caption still holds at zero instead of running negative.
    in.runMode = 1;
    EXPECT_EQ(live::phaseView(in).stage, Stage::WaitingRest);
    EXPECT_EQ(live::phaseView(in).caption, QStringLiteral(" 歩行開始まで ： 00分00秒"));
    in.sampleNo = 181;
    EXPECT_EQ(live::phaseView(in).stage, Stage::WaitingForWalk);
    in.sampleNo = 400;
    EXPECT_EQ(live::phaseView(in).caption, QStringLiteral(" 歩行開始まで ： 00分00秒"));
}

TEST(LivePhase, ContinuousAndCheckCaptions) {
    live::PhaseInput in;
    in.runMode = 2;
    in.sampleNo = 3599;
    EXPECT_EQ(live::phaseView(in).caption, QStringLiteral(" 測定開始より ： 59分59秒"));
    // At 3600 seconds the caption changes to a form with hours and the phase is 2; 3599 still fits
    // minutes and seconds.
    in.sampleNo = 3600;
    EXPECT_EQ(live::phaseView(in).caption, QStringLiteral(" 開始より ： 01時間00分00秒"));
    EXPECT_EQ(live::phaseView(in).phase, 2);
    in.runMode = 4;
    EXPECT_EQ(live::phaseView(in).caption, QStringLiteral(" Bluetooth_データを確認中"));
    // afterTest takes precedence over the mode 4 caption. The time counts from the planned end:
    // 725 - 12 * 60 = 5 seconds.
    in.afterTest = 1;
    in.plannedMinutes = 12;
    in.sampleNo = 725;
    EXPECT_EQ(live::phaseView(in).caption, QStringLiteral("終了後経過時間 ：00分05秒"));
    // Mode 0 wins over afterTest, which is still set here.
    in.runMode = 0;
    EXPECT_EQ(live::phaseView(in).stage, Stage::Hidden);
}

TEST(LivePhase, ElapsedLabelsCountSamplesAndCrossMidnight) {
    live::PhaseInput in = walkTest(100);
    in.interval = 2;
    // Samples, not seconds: one second a sample at a 2-second interval.
    EXPECT_EQ(live::sampleElapsedSeconds(in), 100);
    in.walkStopSkip = 30;
    in.walkStopSample = 90;
    in.windowFirst = 5;
    EXPECT_EQ(live::sampleElapsedSeconds(in), 10);

    // The start lies 10 seconds before midnight and the present 10 seconds after it: 10 - 86390 +
    // 86400 = 20. The text reads 22, the 20 seconds plus the interval of 2.
    const live::ClockElapsed e = live::clockElapsed(10, 86390, 2);
    EXPECT_EQ(e.text, QStringLiteral("経過時間：00:00:22"));
    EXPECT_EQ(e.seconds, 20);
    // A start of 0 gives no elapsed seconds rather than 40000.
    EXPECT_EQ(live::clockElapsed(40000, 0, 0).seconds, 0);
}

TEST(LivePhase, CountDownAndWalkStartCue) {
    // The countdown opens 30 samples before the end of the rest, 180 - 30 = 150, and still
    // includes sample 180. In mode 3 samples 181 and 182 then carry one cue each; mode 2 gets none
    // even at 170.
    EXPECT_EQ(live::walkCue(1, 149, 180), live::WalkCue::None);
    EXPECT_EQ(live::walkCue(1, 150, 180), live::WalkCue::CountDown);
    EXPECT_EQ(live::walkCue(3, 180, 180), live::WalkCue::CountDown);
    EXPECT_EQ(live::walkCue(3, 181, 180), live::WalkCue::WalkStartCaption);
    EXPECT_EQ(live::walkCue(3, 182, 180), live::WalkCue::HidePopup);
    EXPECT_EQ(live::walkCue(1, 182, 180), live::WalkCue::None);
    EXPECT_EQ(live::walkCue(3, 185, 180), live::WalkCue::None);
    EXPECT_EQ(live::walkCue(2, 170, 180), live::WalkCue::None);
}

TEST(LivePhase, WalkingPromptShowsForThreeSeconds) {
    const QStringList rows = {QStringLiteral("01:00  がんばって"),
                              QStringLiteral("02:00  あと少し")};
    // At 119 the 01:00 row is over and the 02:00 row, due at 120, is not yet up.
    EXPECT_FALSE(live::walkingPrompt(rows, 119));
    for (int w : {120, 121, 122}) {
        EXPECT_EQ(live::walkingPrompt(rows, w), QStringLiteral("あと少し")) << w;
    }
    EXPECT_FALSE(live::walkingPrompt(rows, 123));
    // A row with a time but no text gives no prompt even when its time has come.
    EXPECT_FALSE(live::walkingPrompt({QStringLiteral("02:00  ")}, 120));
}

// Mode 2 takes list II (pick list 6, 10 rows); any other mode list I (pick list 5, 20 rows).
TEST(LivePhase, WalkingPromptRowsByMode) {
    std::array<std::array<QString, 201>, 7> lists;
    lists[5][1] = QStringLiteral("I-1");
    lists[5][20] = QStringLiteral("I-20");
    // Entries 21 and 11 lie just past the end of their lists, so one row too many would show in
    // the size and in the last entry. Rows start at index 1.
    lists[5][21] = QStringLiteral("I-21");
    lists[6][10] = QStringLiteral("II-10");
    lists[6][11] = QStringLiteral("II-11");
    const QStringList first = live::walkingPromptRows(lists, 1);
    ASSERT_EQ(first.size(), 20);
    EXPECT_EQ(first.front(), QStringLiteral("I-1"));
    EXPECT_EQ(first.back(), QStringLiteral("I-20"));
    const QStringList second = live::walkingPromptRows(lists, 2);
    ASSERT_EQ(second.size(), 10);
    EXPECT_EQ(second.back(), QStringLiteral("II-10"));
}

}  // namespace
