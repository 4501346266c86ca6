#include <gtest/gtest.h>

#include "analysis/BorgPhases.h"

using namespace analysis;

namespace {

// A 3-6-3 protocol at one sample a second, nothing short.
BorgPhaseLayout borgThreeSixThree() {
    return {3, 6, 3, 1, 180, 0, 180, 0};
}

void fillBorg(BorgBoxTexts& boxes, int from, std::initializer_list<const char*> texts) {
    for (const char* t : texts) {
        boxes[from++] = QString::fromUtf8(t);
    }
}

}  // namespace

TEST(BorgPhases, ExtremesAndRecovery) {
    const struct {
        const char* name;
        std::initializer_list<const char*> rest, walk, recovery;
        double walkMax, walkMin;
        const char *walkMaxMinute, *walkMinMinute;
        const char *time, *value;
    } cases[] = {
        {"walk 2 3 5 5 4 3",
         {"1", "1", "1", "1"},
         {"2", "3", "5", "5", "4", "3"},
         {"1"},
         5,
         2,
         "( 02:00 )",
         "( 00:00 )",
         "01分00秒",
         "1"},
        {"back in the third minute",
         {"0.5", "0.5", "0.5", "0.5"},
         {"1", "2", "3", "4", "3", "2"},
         {"3", "1", "0.5"},
         4,
         1,
         "( 03:00 )",
         "( 00:00 )",
         "03分00秒",
         "0.5"},
        // An unchanged walk gives no time and leaves the value alone.
        {"walk all 2",
         {"1", "1", "1", "1"},
         {"2", "2", "2", "2", "2", "2"},
         {"3", "2", "2"},
         2,
         2,
         "( 00:00 )",
         "( 00:00 )",
         "00分00秒",
         ""},
        {"never back",
         {"1", "1", "1", "1"},
         {"2", "3", "4", "4", "3", "3"},
         {"3", "2", "2"},
         4,
         2,
         "( 02:00 )",
         "( 00:00 )",
         "-----",
         "2"},
        // A walk minute without a rating is no 0: the minimum is the 2 of minute 0.
        {"an empty walk box",
         {"1", "1", "1", "1"},
         {"2", "", "4", "4", "3", "3"},
         {"1"},
         4,
         2,
         "( 02:00 )",
         "( 00:00 )",
         "01分00秒",
         "1"},
        // The test ended before the second recovery prompt: 3 is not back at the rest's 2, and
        // the unanswered minute is no recovery at 02分00秒 with 0.
        {"an unanswered last prompt",
         {"2", "2", "2", "2"},
         {"3", "4", "5", "5", "4", "3"},
         {"3", ""},
         5,
         3,
         "( 02:00 )",
         "( 00:00 )",
         "-----",
         "3"},
        // Without a rated rest minute there is no level to come back to: no recovery, where the
        // untouched rest minimum of 100 would find one in the first recovery minute.
        {"no rated rest minute",
         {"", "", "", ""},
         {"2", "3", "4", "4", "3", "3"},
         {"3", "1"},
         4,
         2,
         "( 02:00 )",
         "( 00:00 )",
         "",
         ""},
        // One rated walk minute and nothing rated before it: no recovery, not "00分00秒".
        {"one rated walk minute alone",
         {},
         {"", "", "3"},
         {},
         3,
         3,
         "( 02:00 )",
         "( 02:00 )",
         "",
         ""},
        // Without a rated walk minute there is nothing to come back from.
        {"no rated walk minute", {"1", "1", "1", "1"}, {}, {"1", "1"}, -1, 100, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BorgBoxTexts boxes;
        fillBorg(boxes, 0, c.rest);
        fillBorg(boxes, 25, c.walk);
        fillBorg(boxes, 50, c.recovery);
        const BorgValues v = borgValues(boxes, borgThreeSixThree());
        EXPECT_EQ(v.walk.max, c.walkMax);
        EXPECT_EQ(v.walk.min, c.walkMin);
        EXPECT_EQ(v.walk.maxMinute, c.walkMaxMinute);
        EXPECT_EQ(v.walk.minMinute, c.walkMinMinute);
        EXPECT_EQ(v.recoveryTime, c.time);
        EXPECT_EQ(v.valueAtRecovery, c.value);
    }
}

// Minutes before the start of the recording and after its end take no part in the extremes;
// the recovery boxes with a rating are still tested.
TEST(BorgPhases, MinutesOutsideTheRecording) {
    BorgBoxTexts boxes;
    fillBorg(boxes, 0, {"9", "9", "2", "3"});
    fillBorg(boxes, 25, {"4", "5", "6", "5", "4", "5"});
    fillBorg(boxes, 50, {"4", "", ""});
    BorgPhaseLayout shortRest = borgThreeSixThree();
    shortRest.preShortfall = 90;
    shortRest.tailShortfall = 80;
    const BorgValues v = borgValues(boxes, shortRest);
    EXPECT_EQ(v.rest.max, 3.0);
    EXPECT_EQ(v.rest.maxMinute, "( 03:00 )");
    EXPECT_EQ(v.recovery.max, 4.0);
    EXPECT_EQ(v.recovery.min, 4.0);
    // The empty boxes after the recording have no rating: 4 is not back at the rest's 2.
    EXPECT_EQ(boxes[51], "");
    EXPECT_EQ(v.recoveryTime, "-----");
    EXPECT_EQ(v.valueAtRecovery, "4");

    // Without any rating no phase has extremes and no box is written.
    BorgPhaseLayout longRest{5, 6, 3, 1, 300, 0, 180, 60};
    BorgBoxTexts empty;
    const BorgValues none = borgValues(empty, longRest);
    EXPECT_TRUE(none.rest.untouched() && none.walk.untouched() && none.recovery.untouched());
    EXPECT_EQ(empty[50], "");
    EXPECT_TRUE(none.recoveryTime.isEmpty());
}

TEST(BorgPhases, TextsOfStoredValues) {
    const struct {
        double value;
        const char *shown, *stored;
    } cases[] = {{0.5, "0.5", "0.5"},
                 {2, "2", "2"},
                 {1.5, "1.5", "1.5"},
                 {0.25, "0.25", ".25"},
                 {10, "10", "10"}};
    for (const auto& c : cases) {
        EXPECT_EQ(borgValueText(c.value), c.shown) << c.value;
        EXPECT_EQ(storedBorgText(c.value), c.stored) << c.value;
    }
}
