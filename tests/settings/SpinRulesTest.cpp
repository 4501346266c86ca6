/*
 * Checks the press of a spin button as a pure calculation, with the tests of single presses going
 * through one table checker. A group and a label index select the value's rule, and one step then
 * yields the new value, the number of beeps and the caption. The tables fix where each value
 * stops, when it beeps and when the caption reads "OFF" in place of a number.
 */
#include <gtest/gtest.h>

#include "settings/SpinRules.h"

using settings::SpinGroup;

namespace {

constexpr bool kUp = true;
constexpr bool kDown = false;

// One press and what must come of it. The partner is the other end of the same scale; rows of the
// other groups pass 0.
struct SpinCase {
    SpinGroup group;
    int index;
    int value;
    int partner;
    bool up;
    int expected;
    int beeps;
    const char* caption;
};

// Runs the rows in order. The trace names the row, because a failure in here would otherwise point
// at the same line for each table.
void checkSpinCases(const std::vector<SpinCase>& cases) {
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "group " << static_cast<int>(c.group) << " index " << c.index << " value "
                     << c.value << (c.up ? " up" : " down"));
        const auto spin = settings::spinValue(c.group, c.index);
        // An unknown index must end the check here, before the optional is dereferenced.
        ASSERT_TRUE(spin.has_value());
        const settings::SpinStep step = settings::stepSpinValue(
            *spin, static_cast<qint16>(c.value), c.up, static_cast<qint16>(c.partner));
        EXPECT_EQ(step.value, c.expected);
        EXPECT_EQ(step.beeps, c.beeps);
        EXPECT_EQ(step.caption, QString::fromUtf8(c.caption));
    }
}

}  // namespace

TEST(SpinRules, LimitLinesStopAtTheirBoundsAndTheUpperLinesReadOff) {
    checkSpinCases({
        {SpinGroup::Lines, 1, 100, 0, kUp, 101, 0, "OFF"},
        {SpinGroup::Lines, 1, 101, 0, kUp, 101, 1, "OFF"},
        {SpinGroup::Lines, 1, 101, 0, kDown, 99, 0, "99"},
        {SpinGroup::Lines, 1, 81, 0, kDown, 80, 0, "80"},
        {SpinGroup::Lines, 1, 80, 0, kDown, 80, 1, "80"},
        {SpinGroup::Lines, 2, 95, 0, kUp, 96, 0, "96"},
        {SpinGroup::Lines, 2, 96, 0, kUp, 96, 1, "96"},
        {SpinGroup::Lines, 3, 325, 0, kUp, 330, 0, "OFF"},
        {SpinGroup::Lines, 3, 330, 0, kDown, 320, 0, "320"},
        {SpinGroup::Lines, 4, 120, 0, kUp, 120, 1, "120"},
        {SpinGroup::Lines, 4, 35, 0, kDown, 30, 0, "30"},
    });
}

// Unlike the other lines, the base line beeps on the step that arrives at 99 or 70, not just on a
// press beyond it.
TEST(SpinRules, BaseLineBeepsAsItReachesABound) {
    checkSpinCases({
        {SpinGroup::Lines, 0, 98, 0, kUp, 99, 1, "99"},
        {SpinGroup::Lines, 0, 71, 0, kDown, 70, 1, "70"},
        {SpinGroup::Lines, 0, 90, 0, kUp, 91, 0, "91"},
        {SpinGroup::Lines, 0, 90, 0, kDown, 89, 0, "89"},
    });
}

// A step is refused when it would make both ends equal. The SpO2 ends move by 10 and the pulse
// ends by 20, so a pulse top of 120 over a bottom of 100 cannot go down.
TEST(SpinRules, ScaleTopStaysAboveItsBottom) {
    checkSpinCases({
        // SpO2 scale bottom 80 under top 90: going up would meet the top.
        {SpinGroup::Scales, 13, 80, 90, kUp, 80, 1, "80"},
        {SpinGroup::Scales, 13, 70, 90, kUp, 80, 0, "80"},
        {SpinGroup::Scales, 13, 40, 90, kDown, 40, 1, "40"},
        // Pulse-rate scale bottom 80 under top 120 reaches its bound: "OFF".
        {SpinGroup::Scales, 15, 80, 120, kUp, 100, 1, "OFF"},
        // At the bound and refused by the top as well: two beeps.
        {SpinGroup::Scales, 15, 100, 120, kUp, 100, 2, "OFF"},
        {SpinGroup::Scales, 12, 90, 80, kUp, 100, 1, "OFF"},
        // A refused step at the bound shows the number.
        {SpinGroup::Scales, 12, 100, 90, kDown, 100, 1, "100"},
        {SpinGroup::Scales, 12, 100, 80, kDown, 90, 0, "90"},
        {SpinGroup::Scales, 14, 120, 100, kDown, 120, 1, "120"},
        {SpinGroup::Scales, 14, 320, 100, kUp, 340, 1, "OFF"},
    });
}

// The caption has a blank before the number, where a minus sign would stand, so comparisons with
// these captions must include it.
TEST(SpinRules, AdapterAndStartMatValuesCarryASignBlank) {
    checkSpinCases({
        {SpinGroup::Adapter, 0, 10, 0, kUp, 11, 0, " 11"},
        {SpinGroup::Adapter, 5, 59, 0, kUp, 60, 0, " 60"},
        {SpinGroup::Adapter, 12, 2, 0, kDown, 2, 1, " 2"},
        {SpinGroup::StartMat, 7, 2, 0, kUp, 2, 1, " 2"},
        {SpinGroup::StartMat, 10, 0, 0, kDown, 0, 1, " 0"},
        {SpinGroup::StartMat, 6, 255, 0, kUp, 255, 1, " 255"},
    });
}

// A damaged file can bring any 16-bit value; a press never wraps it round.
TEST(SpinRules, ValuesNearThe16BitLimitsDoNotOverflow) {
    checkSpinCases({
        {SpinGroup::Lines, 1, 32767, 0, kUp, 101, 1, "OFF"},
        {SpinGroup::Lines, 1, -32768, 0, kDown, 80, 1, "80"},
        {SpinGroup::Lines, 1, -32768, 0, kUp, -32767, 0, "-32767"},
        {SpinGroup::Lines, 3, 32767, 0, kDown, 32757, 0, "32757"},
        {SpinGroup::Lines, 0, 32767, 0, kUp, 99, 1, "99"},
        {SpinGroup::Lines, 0, -32768, 0, kDown, 70, 1, "70"},
        {SpinGroup::Scales, 12, 32767, 80, kUp, 100, 1, "OFF"},
        {SpinGroup::Scales, 12, -32768, -32768, kDown, 80, 2, "80"},
        {SpinGroup::Scales, 14, 32767, -32768, kDown, 32747, 0, "32747"},
        {SpinGroup::Scales, 15, 32767, 32767, kUp, 100, 2, "OFF"},
        {SpinGroup::Scales, 15, -32768, 120, kUp, -32748, 0, "-32748"},
        {SpinGroup::Scales, 13, -32768, 90, kDown, 40, 1, "40"},
        {SpinGroup::StartMat, 6, -32768, 0, kDown, 0, 1, " 0"},
        {SpinGroup::Adapter, 8, 32767, 0, kUp, 60, 1, " 60"},
    });
}

// Label indexes have gaps, and an index outside the group gives an empty result instead of a
// default rule.
TEST(SpinRules, EachGroupKnowsOnlyItsOwnLabels) {
    EXPECT_EQ(settings::spinGroupLabels(SpinGroup::Lines), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(settings::spinGroupLabels(SpinGroup::Scales), (std::vector<int>{12, 13, 14, 15}));
    EXPECT_EQ(settings::spinGroupLabels(SpinGroup::Adapter), (std::vector<int>{0, 5, 8, 12}));
    EXPECT_EQ(settings::spinGroupLabels(SpinGroup::StartMat), (std::vector<int>{6, 7, 9, 10}));
    EXPECT_FALSE(settings::spinValue(SpinGroup::Scales, 0).has_value());
    EXPECT_FALSE(settings::spinValue(SpinGroup::StartMat, 12).has_value());
    // The same index names different values in different groups.
    EXPECT_EQ(settings::spinValue(SpinGroup::Lines, 0)->rule, settings::SpinRule::BaseLine);
    EXPECT_EQ(settings::spinValue(SpinGroup::Adapter, 0)->rule, settings::SpinRule::Bounded);
}
