/*
 * Checks the decision on the reference distance as a table of inputs and expected actions, with no
 * window involved. The same switch value and walk time can lead to different actions depending on
 * which of the two has just changed.
 */
#include <gtest/gtest.h>

#include "settings/ReferenceDistanceRule.h"

using settings::ReferenceDistanceAction;

// The switch's value, the walk-time text and which side moved, against what must follow.
TEST(ReferenceDistanceRule, ShownForASixMinuteWalkOnly) {
    // Names for the flag that tells which side moved, so the rows read without a bare true or
    // false.
    constexpr bool kWalkTime = true;
    constexpr bool kSwitch = false;
    // With the switch at 1 the text must be exactly "6" once trimmed, so "16" and "6分" warn. With
    // the switch at 0, a walk time changed to 6 asks first, while moving the switch itself just
    // hides. A switch value of 2 leads to nothing from either side.
    const struct {
        int switchValue;
        const char* walkMinutes;
        bool walkTimeChanged;
        ReferenceDistanceAction expected;
    } cases[] = {
        {1, "6", kSwitch, ReferenceDistanceAction::Show},
        {1, " 6 ", kSwitch, ReferenceDistanceAction::Show},
        {1, "3", kSwitch, ReferenceDistanceAction::ClearAndWarn},
        {1, "", kSwitch, ReferenceDistanceAction::ClearAndWarn},
        {1, "6分", kSwitch, ReferenceDistanceAction::ClearAndWarn},
        {1, "16", kSwitch, ReferenceDistanceAction::ClearAndWarn},
        {0, "6", kSwitch, ReferenceDistanceAction::Hide},
        {0, "3", kSwitch, ReferenceDistanceAction::Hide},
        {1, "6", kWalkTime, ReferenceDistanceAction::Show},
        {1, "12", kWalkTime, ReferenceDistanceAction::ClearAndWarn},
        {0, "6", kWalkTime, ReferenceDistanceAction::AskToShow},
        {0, "5", kWalkTime, ReferenceDistanceAction::Nothing},
        {0, "", kWalkTime, ReferenceDistanceAction::Nothing},
        {2, "6", kWalkTime, ReferenceDistanceAction::Nothing},
        {2, "3", kSwitch, ReferenceDistanceAction::Nothing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings::referenceDistanceAction(c.switchValue, QString::fromUtf8(c.walkMinutes),
                                                    c.walkTimeChanged),
                  c.expected)
            << c.switchValue << " '" << c.walkMinutes << "' " << c.walkTimeChanged;
    }
}
