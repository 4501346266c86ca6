/*
 * Checks the timing rules of a run as plain functions of the elapsed second. rtBounds turns the
 * three phase lengths into boundaries, which rtPhase and rtClockPanel then read. The remaining
 * tests cover the count-down before the walk, marker and lap times, the table of Borg slots and
 * the horizontal position on the graph.
 */
#include <gtest/gtest.h>

#include <QString>

#include "live/RtRunPhase.h"

namespace {

using live::RtBounds;

TEST(RtRunPhase, BoundsAndPhasesOfA363Run) {
    // The bounds are running totals in seconds: 3 × 60 = 180, plus 360 gives 540, plus 180 gives
    // 720.
    const RtBounds b = live::rtBounds(3, 6, 3);
    EXPECT_EQ(b.pre, 180);
    EXPECT_EQ(b.walk, 540);
    EXPECT_EQ(b.end, 720);
    const struct {
        int t;
        int phase;
    } cases[] = {{0, 1}, {179, 1}, {180, 2}, {540, 2}, {541, 3}, {719, 3}, {720, 4}, {5000, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(live::rtPhase(c.t, b), c.phase) << c.t;
    }
    EXPECT_EQ(live::rtBounds(20, 20, 20).end, 3600);
}

TEST(RtRunPhase, ClockPanelByPhase) {
    const RtBounds b = live::rtBounds(3, 6, 3);
    const struct {
        int t;
        const char* since;
        const char* sinceText;
        const char* until;
        const char* untilText;
        // In phase 4 two counts run side by side. At 756 the rest has lasted 756 - 540 = 216 s, or
        // 00:03:36, and the overrun is 756 - 720 = 36 s. One second later the first count gives
        // way to dashes while the overrun goes on.
        const char* phaseText;
    } cases[] = {
        {125, "安静開始より", "00:02:05", "歩行開始まで", "00:00:55", "02分05秒"},
        {180, "歩行開始より", "00:00:00", "歩行終了まで", "00:06:00", "00分00秒"},
        {541, "安静開始より", "00:00:01", "安静終了まで", "00:02:59", "00分01秒"},
        {756, "安静開始より", "00:03:36", "安静時間_継続中より", "00:00:36", "00分36秒"},
        {757, "安静開始より", "--------", "安静時間_継続中より", "00:00:37", "00分37秒"},
    };
    for (const auto& c : cases) {
        const live::RtClockPanel p = live::rtClockPanel(c.t, b);
        EXPECT_EQ(p.sinceCaption, QString::fromUtf8(c.since)) << c.t;
        EXPECT_EQ(p.sinceText, QString::fromUtf8(c.sinceText)) << c.t;
        EXPECT_EQ(p.untilCaption, QString::fromUtf8(c.until)) << c.t;
        EXPECT_EQ(p.untilText, QString::fromUtf8(c.untilText)) << c.t;
        EXPECT_EQ(p.phaseElapsed, QString::fromUtf8(c.phaseText)) << c.t;
    }
}

// Steps come only at exactly 30, 20, 10, 3, 2 and 1 seconds before the walk, so a skipped second
// would lose its step. Only the one at 10 seconds holds the ticks, and the last two have a status
// but no sound.
TEST(RtRunPhase, CountDownBeforeTheWalk) {
    const struct {
        int t;
        const char* status;  // nullptr: no step
        const char* sound;
        int slot;
        bool holds;
    } cases[] = {
        {149, nullptr, "", 0, false},
        {150, "歩行開始前 = 30 秒", "kaishimae_1.wav", 7, false},
        {160, "歩行開始前 = 20 秒", "kaishimae_1.wav", 7, false},
        {170, "歩行開始前 = 10 秒", "kaishimae_1.wav", 7, true},
        {171, nullptr, "", 0, false},
        {177, "歩行開始前 =  3 秒", "kaishimae_4_2sec.wav", 6, false},
        {178, "歩行開始前 =  2 秒", "", 0, false},
        {179, "歩行開始前 =  1 秒", "", 0, false},
        {180, nullptr, "", 0, false},
    };
    for (const auto& c : cases) {
        const auto step = live::rtCountDown(c.t, 180);
        ASSERT_EQ(step.has_value(), c.status != nullptr) << c.t;
        if (!step) {
            continue;
        }
        EXPECT_EQ(step->status, QString::fromUtf8(c.status));
        EXPECT_EQ(step->sound, QString::fromUtf8(c.sound));
        EXPECT_EQ(step->volumeSlot, c.slot);
        EXPECT_EQ(step->holdsTicks, c.holds);
    }
}

TEST(RtRunPhase, MarkerTimesAndLapTexts) {
    // Times fall back to a multiple of the interval: 302 at 4 gives 300.
    EXPECT_EQ(live::rtMarkerTime(302, 4), 300);
    EXPECT_EQ(live::rtMarkerTime(300, 4), 300);
    EXPECT_EQ(live::rtMarkerTime(301, 1), 301);
    // No device interval yet must not divide by zero.
    EXPECT_EQ(live::rtMarkerTime(301, 0), 301);

    // The hour is dropped, not turned into minutes. In the third case 67 s at an interval of 2
    // becomes 66 s, and the blanks around the text are ignored.
    EXPECT_EQ(live::rtLapText(QStringLiteral("01:02:03"), 1), QStringLiteral("02分03秒"));
    EXPECT_EQ(live::rtLapText(QStringLiteral("00:01:05"), 1), QStringLiteral("01分05秒"));
    EXPECT_EQ(live::rtLapText(QStringLiteral(" 00:01:07 "), 2), QStringLiteral("01分06秒"));
}

TEST(RtRunPhase, BorgSlotsOfARun) {
    std::array<QString, 75> table;
    live::rtBorgSlotsFill(table, 3, 6, 3);
    for (int i = 0; i < 75; ++i) {
        // Each phase has its own block of 25 slots. For 3-6-3 the first block awaits four values,
        // 0 to 3, one more than its minutes, while the others await six and three. "100" marks an
        // awaited slot and "200" an unused one.
        const bool awaited = i <= 3 || (i >= 25 && i <= 30) || (i >= 50 && i <= 52);
        EXPECT_EQ(table[std::size_t(i)], awaited ? QStringLiteral("100") : QStringLiteral("200"))
            << i;
    }
    table[0] = QStringLiteral("2");
    table[1] = QStringLiteral("3");
    // Slots 0 and 1 now hold values, so the first one still at "100" is 2.
    EXPECT_EQ(live::rtAwaitedSlot(table, 0, 3), 2);
    EXPECT_EQ(live::rtAwaitedSlot(table, 26, 30), 26);
    table.fill(QStringLiteral("1"));
    // With nothing left to await, the lower end of the range comes back, so the result alone does
    // not prove that a slot is open.
    EXPECT_EQ(live::rtAwaitedSlot(table, 25, 30), 25);
}

TEST(RtRunPhase, GraphPositionRoundsHalvesToEven) {
    // 180 s of a 12-minute test is a quarter of the width: 1440 × 180 / 720 = 360. A total of 0
    // minutes gives 0 instead of a division by zero.
    EXPECT_EQ(live::rtGraphX(1440, 180, 1, 12), 360);
    EXPECT_EQ(live::rtGraphX(750, 1, 1, 1), 12);  // 12.5
    EXPECT_EQ(live::rtGraphX(750, 3, 1, 1), 38);  // 37.5
    EXPECT_EQ(live::rtGraphX(1440, 180, 1, 0), 0);
}

}  // namespace
