/*
 * Keeps the bounds and steps of the spin values in one table and works out what a press does to a
 * value. A label index may occur in two groups (12 is both a scale and an adapter value), so a
 * lookup first takes the group's rows and then searches them for the index. Stepping stores
 * nothing: the new value, the beeps and the caption go back to the caller.
 */
#include "settings/SpinRules.h"

#include <algorithm>

#include "settings/ParamLoadRules.h"

namespace settings {

namespace {

// Rows are addressed by position, so they must stay together by group, and adding or removing one
// means adjusting rangeOf. The columns follow SpinValue: index, rule, down, up, lower, upper,
// partner, offAtTop, signedCaption.
const SpinValue kSpinValues[] = {
    // Limit lines and the SpO2 base line.
    {0, SpinRule::BaseLine, 1, 1, 70, 99},
    {1, SpinRule::Bounded, 2, 1, 80, 101, -1, true},
    {2, SpinRule::Bounded, 2, 1, 50, 96},
    {3, SpinRule::Bounded, 10, 10, 80, 330, -1, true},
    {4, SpinRule::Bounded, 10, 10, 30, 120},
    // Standard scales.
    {12, SpinRule::ScaleTop, 10, 10, 80, 100, 13, true},
    {13, SpinRule::ScaleBottom, 10, 10, 40, 90, 12, false},
    {14, SpinRule::ScaleTop, 20, 20, 90, 340, 15, true},
    {15, SpinRule::ScaleBottom, 20, 20, 0, 100, 14, true},
    // The PC's Bluetooth adapter.
    {0, SpinRule::Bounded, 1, 1, 1, 60, -1, false, true},
    {5, SpinRule::Bounded, 2, 2, 2, 60, -1, false, true},
    {8, SpinRule::Bounded, 1, 1, 1, 60, -1, false, true},
    {12, SpinRule::Bounded, 2, 2, 2, 60, -1, false, true},
    // The start mat.
    {6, SpinRule::Bounded, 1, 1, 0, 255, -1, false, true},
    {7, SpinRule::Bounded, 1, 1, 1, 2, -1, false, true},
    {9, SpinRule::Bounded, 1, 1, 7, 9, -1, false, true},
    {10, SpinRule::Bounded, 1, 1, 0, 4, -1, false, true},
};

struct GroupRange {
    int first;
    int count;
};

GroupRange rangeOf(SpinGroup group) {
    switch (group) {
        case SpinGroup::Lines:
            return {0, 5};
        case SpinGroup::Scales:
            return {5, 4};
        case SpinGroup::Adapter:
            return {9, 4};
        case SpinGroup::StartMat:
            return {13, 4};
    }
    // Reached only by a value that is no enumerator; the empty range then gives no labels and no
    // spin value.
    return {0, 0};
}

}  // namespace

std::vector<int> spinGroupLabels(SpinGroup group) {
    const GroupRange range = rangeOf(group);
    std::vector<int> indexes;
    for (int i = range.first; i < range.first + range.count; ++i) {
        indexes.push_back(kSpinValues[i].index);
    }
    return indexes;
}

std::optional<SpinValue> spinValue(SpinGroup group, int index) {
    const GroupRange range = rangeOf(group);
    for (int i = range.first; i < range.first + range.count; ++i) {
        if (kSpinValues[i].index == index) {
            return kSpinValues[i];
        }
    }
    return std::nullopt;
}

SpinStep stepSpinValue(const SpinValue& spin, qint16 value, bool up, qint16 partner) {
    int result = value;
    int beeps = 0;
    // Reaching a bound stops there with a beep.
    const auto stopAtUpper = [&] {
        if (result >= spin.upper) {
            result = spin.upper;
            ++beeps;
        }
    };
    const auto stopAtLower = [&] {
        if (result <= spin.lower) {
            result = spin.lower;
            ++beeps;
        }
    };
    switch (spin.rule) {
        case SpinRule::Bounded:
            // Landing on the bound is silent, and only a press made when already there beeps: with
            // an upper bound of 330 and a step of 10, 320 goes to 330 quietly and the next press
            // beeps.
            if (up) {
                if (result < spin.upper) {
                    result = std::min(result + spin.up, spin.upper);
                } else {
                    result = spin.upper;
                    ++beeps;
                }
            } else if (result > spin.lower) {
                result = std::max(result - spin.down, spin.lower);
            } else {
                result = spin.lower;
                ++beeps;
            }
            break;
        case SpinRule::BaseLine:
            // Unlike Bounded, the step that arrives beeps too: 98 up to the bound 99 gives one
            // beep.
            if (up) {
                result += spin.up;
                stopAtUpper();
            } else {
                result -= spin.down;
                stopAtLower();
            }
            break;
        case SpinRule::ScaleTop:
            if (up) {
                result += spin.up;
                stopAtUpper();
            } else {
                // A step that would meet or pass the partner is refused with a beep: 100 stays at
                // 100 over a partner of 90. The bound is checked as well, so 80 over a partner of
                // 70, with lower bound 80, beeps twice.
                if (result - spin.down <= partner) {
                    ++beeps;
                } else {
                    result -= spin.down;
                }
                stopAtLower();
            }
            break;
        case SpinRule::ScaleBottom:
            if (up) {
                // The mirror case: 80 under a partner of 90 stays at 80 with one beep.
                if (result + spin.up >= partner) {
                    ++beeps;
                } else {
                    result += spin.up;
                }
                stopAtUpper();
            } else {
                result -= spin.down;
                stopAtLower();
            }
            break;
    }
    SpinStep step;
    // The narrowing loses nothing, since under each rule an up step ends no higher than the upper
    // bound and a down step no lower than the lower one.
    step.value = static_cast<qint16>(result);
    step.beeps = beeps;
    if (up && spin.offAtTop && result == spin.upper) {
        step.caption = QStringLiteral("OFF");
    } else {
        step.caption = spin.signedCaption ? signedNumberText(result) : numberText(result);
    }
    return step;
}

}  // namespace settings
