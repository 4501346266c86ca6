/*
 * Checks the button steps that change the axes of the evaluation pages, and the seconds, metres
 * and captions those steps lead to. A step function takes the present state and returns the new
 * one with a beep flag, which tells a refused or corrected press from a normal one. The functions
 * are called with plain numbers, so a row of presses is played by feeding each result into the
 * next call.
 */
#include "common/EvalAxisSteps.h"

#include <gtest/gtest.h>

using namespace mainwindow;

namespace {

struct EvalStepCase {
    const char* press;
    AxisStep (*step)(int);
    int from;
    int to;
    bool beep;
};

// These wrappers fix the second argument, so that both step functions fit the one-argument pointer
// in the table.
AxisStep evalFinerExact(int step) {
    return finerAxisStep(step, false);
}
AxisStep evalFinerBelow(int step) {
    return finerAxisStep(step, true);
}
AxisStep evalCoarserLap(int step) {
    return coarserAxisStep(step, 6);
}
AxisStep evalCoarserTime(int step) {
    return coarserAxisStep(step, 10);
}

}  // namespace

TEST(EvalAxisSteps, StepButtonsHoldTheirLadderEndsWithABeep) {
    // The flag of finerAxisStep decides what counts as the end of the ladder. With false only step
    // 1 itself stops, so 0 goes on to -1 without a beep; with true anything at or below 1 is set
    // to 1 with a beep.
    const EvalStepCase cases[] = {
        {"lap ↑ inside", evalFinerExact, 3, 2, false},
        {"lap ↑ at 1", evalFinerExact, 1, 1, true},
        {"lap ↑ never set walks below", evalFinerExact, 0, -1, false},
        {"correlation ↑ at 1", evalFinerBelow, 1, 1, true},
        {"correlation ↑ below the ladder", evalFinerBelow, -3, 1, true},
        {"lap ↓ inside", evalCoarserLap, 5, 6, false},
        {"lap ↓ at 6", evalCoarserLap, 6, 6, true},
        {"lap ↓ never set", evalCoarserLap, 0, 1, false},
        {"recovery ↓ at 10", evalCoarserTime, 10, 10, true},
        // The automatic picker's 240 s (step 11) lies above the buttons' ladder.
        {"recovery ↓ from the picker's 240 s", evalCoarserTime, 11, 10, true},
        {"recovery ↑ from the picker's 240 s", evalFinerExact, 11, 10, false},
    };
    for (const auto& c : cases) {
        const AxisStep s = c.step(c.from);
        EXPECT_EQ(s.step, c.to) << c.press;
        EXPECT_EQ(s.beep, c.beep) << c.press;
    }
}

TEST(EvalAxisSteps, LaddersAndTickCaptions) {
    EXPECT_EQ(lapAxisSeconds(1, 99), 10);
    EXPECT_EQ(lapAxisSeconds(6, 99), 60);
    // A step off the ladder returns the second argument unchanged, which is how the 240 s of step
    // 11 survive below.
    EXPECT_EQ(lapAxisSeconds(7, 99), 99);
    EXPECT_EQ(comparisonAxisSeconds(1, 99), 30);
    EXPECT_EQ(comparisonAxisSeconds(10, 99), 120);
    EXPECT_EQ(comparisonAxisSeconds(11, 240), 240);
    EXPECT_EQ(distanceAxisMetres(1, 99), 50);
    EXPECT_EQ(distanceAxisMetres(6, 99), 100);
    EXPECT_EQ(distanceAxisMetres(0, 30), 30);

    EXPECT_EQ(lapAxisCaptions(10).join(' '), "0:00 0:10 0:20 0:30 0:40 0:50 1:00 1:10 1:20 1:30");
    EXPECT_EQ(lapAxisCaptions(60).join(' '), "0:00 1:00 2:00 3:00 4:00 5:00 6:00 7:00 8:00 9:00");
    // Five characters from ten minutes on.
    EXPECT_EQ(timeAxisCaptions(120).join(' '),
              "0:00 2:00 4:00 6:00 8:00 10:00 12:00 14:00 16:00 18:00");
    EXPECT_EQ(timeAxisCaptions(30).at(9), "4:30");
    // Each caption has its own leading blank, so joining with a blank leaves two between numbers.
    EXPECT_EQ(distanceAxisCaptions(60).join(' '), " 0  60  120  180  240  300  360  420  480  540");
}

TEST(EvalAxisSteps, RefSteppingOverTheComparedTests) {
    // After the last compared test comes index 11, and then 1 again. With nine tests index 10 is
    // skipped; with none the steps still alternate between 1 and 11.
    struct {
        int cmpCount;
        int from;
        std::vector<int> presses;
    } const cases[] = {
        {3, 11, {1, 2, 3, 11, 1}},
        {9, 8, {9, 11, 1}},
        {0, 11, {1, 11, 1, 11}},
        // From the shown test (0), as opening a test leaves it.
        {2, 0, {1, 2, 11}},
    };
    for (const auto& c : cases) {
        int index = c.from;
        std::vector<int> seen;
        for (std::size_t k = 0; k < c.presses.size(); ++k) {
            index = nextLapCmpIndex(index, c.cmpCount);
            seen.push_back(index);
        }
        EXPECT_EQ(seen, c.presses) << c.cmpCount << " compared, from " << c.from;
    }
}

TEST(EvalAxisSteps, TargetPageDivisionsAndWindows) {
    // The SpO2 ladder is 1, 2, 5. At its lower end 1 stays without a beep, but 0 is moved to 1
    // with one.
    struct {
        const char* press;
        AxisStep got;
        int to;
        bool beep;
    } const divisions[] = {
        {"SpO2 ↑ 0", largerSpo2Division(0), 1, false},
        {"SpO2 ↑ 2", largerSpo2Division(2), 5, false},
        {"SpO2 ↑ 5", largerSpo2Division(5), 5, true},
        {"SpO2 ↓ 5", smallerSpo2Division(5), 2, false},
        {"SpO2 ↓ 1 silent", smallerSpo2Division(1), 1, false},
        {"SpO2 ↓ never set", smallerSpo2Division(0), 1, true},
    };
    for (const auto& c : divisions) {
        EXPECT_EQ(c.got.step, c.to) << c.press;
        EXPECT_EQ(c.got.beep, c.beep) << c.press;
    }

    // The upper SpO2 limit looks at the top before the step: 98 may rise to 103, and the next
    // press sets it back to 100. Lowering depends on the window's bottom, where 21 still allows a
    // step and 20 does not.
    struct {
        const char* press;
        AxisTop got;
        int top;
        bool beep;
    } const windows[] = {
        {"SpO2 higher from 98 by 5", higherSpo2Top(98, 5), 103, false},
        {"SpO2 higher from 103 snaps", higherSpo2Top(103, 5), 100, true},
        {"SpO2 lower, bottom 21", lowerSpo2Top(100, 21, 2), 98, false},
        {"SpO2 lower, bottom 20", lowerSpo2Top(100, 20, 2), 100, true},
        {"PR higher from 245", higherPulseTop(245, 10), 255, false},
        {"PR higher from 250", higherPulseTop(250, 10), 250, true},
        {"PR lower, bottom 20", lowerPulseTop(120, 20, 10), 120, true},
    };
    for (const auto& c : windows) {
        EXPECT_EQ(c.got.top, c.top) << c.press;
        EXPECT_EQ(c.got.beep, c.beep) << c.press;
    }

    // The step number stays within 1 and 2, whichever way it is pushed.
    EXPECT_EQ(pulseStepNumber(0, 1), 1);
    EXPECT_EQ(pulseStepNumber(2, 1), 2);
    EXPECT_EQ(pulseStepNumber(0, -1), 1);
    EXPECT_EQ(pulseDivision(2, 0), 5);
    EXPECT_EQ(pulseDivision(1, 5), 10);
    // Eleven captions run down from the top: 97 - 10 x 2 = 77.
    EXPECT_EQ(verticalAxisCaptions(97, 2).join(' '), "97 95 93 91 89 87 85 83 81 79 77");
}
