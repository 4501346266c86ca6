/*
 * Checks single clicks on the spinners that set the top and bottom of the SpO2 and pulse axes.
 * Each table row gives the axis before the click and the expected step: whether it is taken, the
 * resulting value and whether it beeps.
 */
#include <gtest/gtest.h>

#include "graphs/AxisSpin.h"

namespace {

using graphs::AxisSpinner;

// Top and bottom are the axis ends before the click; value is the end that the spinner moves,
// unchanged when the step is refused.
struct AxisSpinCase {
    const char* what;
    AxisSpinner spinner;
    bool up;
    int top;
    int bottom;
    bool taken;
    int value;
    bool beep;
};

// SpO2 moves by 2 and pulse by 10. A step past a limit is cut to it, 335 up giving 340, and
// reaching the limit beeps even when nothing was cut. A step that would bring the ends too close
// is refused with a beep: SpO2 top 90 over 80 stays, while 91 goes to 89. A top already at 100
// still counts as taken.
const AxisSpinCase kAxisSpinCases[] = {
    {"SpO2 top up", AxisSpinner::Spo2Top, true, 94, 80, true, 96, false},
    {"SpO2 top meets 100 exactly", AxisSpinner::Spo2Top, true, 98, 80, true, 100, true},
    {"SpO2 top at 100 stays", AxisSpinner::Spo2Top, true, 100, 80, true, 100, true},
    {"SpO2 top down with gap 10 refused", AxisSpinner::Spo2Top, false, 90, 80, false, 90, true},
    {"SpO2 top down with gap 11", AxisSpinner::Spo2Top, false, 91, 80, true, 89, false},
    {"SpO2 top down to 80", AxisSpinner::Spo2Top, false, 82, 60, true, 80, true},
    {"SpO2 bottom 90 up to 92", AxisSpinner::Spo2Bottom, true, 100, 90, true, 92, true},
    {"SpO2 bottom 92 up cut to 92", AxisSpinner::Spo2Bottom, true, 100, 92, true, 92, true},
    {"SpO2 bottom up with gap 6 refused", AxisSpinner::Spo2Bottom, true, 90, 84, false, 84, true},
    {"SpO2 bottom down", AxisSpinner::Spo2Bottom, false, 100, 80, true, 78, false},
    {"SpO2 bottom down to 40", AxisSpinner::Spo2Bottom, false, 100, 41, true, 40, true},
    {"PR top up", AxisSpinner::PulseTop, true, 150, 50, true, 160, false},
    {"PR top up cut to 340", AxisSpinner::PulseTop, true, 335, 50, true, 340, true},
    {"PR top 120 over 100 down refused", AxisSpinner::PulseTop, false, 120, 100, false, 120, true},
    {"PR top down to 90", AxisSpinner::PulseTop, false, 100, 50, true, 90, true},
    {"PR bottom 100 under 120 up refused", AxisSpinner::PulseBottom, true, 120, 100, false, 100,
     true},
    {"PR bottom up to 100", AxisSpinner::PulseBottom, true, 150, 90, true, 100, true},
    {"PR bottom 10 down to 0", AxisSpinner::PulseBottom, false, 150, 10, true, 0, true},
    {"PR bottom down", AxisSpinner::PulseBottom, false, 150, 50, true, 40, false},
};

TEST(AxisSpin, StepsBoundsAndGaps) {
    for (const AxisSpinCase& c : kAxisSpinCases) {
        SCOPED_TRACE(c.what);
        const graphs::AxisSpinStep step = graphs::axisSpinStep(c.spinner, c.up, c.top, c.bottom);
        EXPECT_EQ(step.taken, c.taken);
        EXPECT_EQ(step.value, c.value);
        EXPECT_EQ(step.beep, c.beep);
    }
}

}  // namespace
