/*
 * Feeds rangeMove a table of button presses and checks both the outcome and the view it returns,
 * each row starting from its own view.
 */
#include <gtest/gtest.h>

#include "longrec/LongRecRangeMove.h"

namespace {

using longrec::RangeOutcome;

TEST(LongRecRangeMove, StepsOfTheFourButtons) {
    constexpr auto ok = RangeOutcome::Accepted;
    constexpr auto refused = RangeOutcome::Refused;
    // Widening at 28800 samples is dropped although the series holds 100000; running into the
    // series' end is refused instead.
    constexpr auto dropped = RangeOutcome::Dropped;
    const struct {
        const char* name;
        // Buttons 2 and 3 change the count in eights: a step of 1 gives 8, a step of 20 gives 24.
        int button, step, start, count, samples, interval;
        RangeOutcome outcome;
        // A refused move can still change the view: 10 left from 5 ends at 1.
        int start2, count2;
    } cases[] = {
        {"left", 0, 10, 50, 200, 1000, 1, ok, 40, 200},
        {"left to 1", 0, 4, 5, 200, 1000, 1, ok, 1, 200},
        {"left past 1", 0, 10, 5, 200, 1000, 1, refused, 1, 200},
        {"right to the end", 1, 5, 795, 200, 1000, 1, ok, 800, 200},
        {"right at the end", 1, 1, 800, 200, 1000, 1, refused, 800, 200},
        {"widen to 8s", 2, 1, 1, 800, 1000, 1, ok, 1, 808},
        {"widen at the end", 2, 1, 1, 998, 1000, 1, refused, 1, 998},
        {"widen past 28800", 2, 1, 1, 28800, 100000, 1, dropped, 1, 28800},
        {"widen to 28800", 2, 1, 1, 28792, 100000, 1, ok, 1, 28800},
        {"narrow 1 s", 3, 1, 1, 184, 1000, 1, ok, 1, 176},
        {"narrow 1 s at 180", 3, 1, 1, 181, 1000, 1, refused, 1, 181},
        {"narrow 2 s", 3, 1, 1, 152, 1000, 2, ok, 1, 144},
        {"narrow 4 s at 300", 3, 1, 1, 76, 1000, 4, refused, 1, 76},
        {"narrow by 20", 3, 20, 1, 400, 1000, 1, ok, 1, 376},
    };
    for (const auto& c : cases) {
        // Names the failing row, as all rows share the expectations below.
        SCOPED_TRACE(c.name);
        const longrec::RangeMove r =
            longrec::rangeMove(c.button, c.step, {c.start, c.count}, c.samples, c.interval);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.view.start, c.start2);
        EXPECT_EQ(r.view.count, c.count2);
    }
}

}  // namespace
