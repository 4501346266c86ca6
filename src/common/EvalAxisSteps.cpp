/*
 * Works out what a press on a scale button does to an axis: the new step, division or top, whether
 * to beep, and the captions that follow. Nothing is stored here, so the caller passes in the
 * current values and keeps the results. Captions are built from the division, so a step has to be
 * turned into seconds or metres first.
 */
#include "common/EvalAxisSteps.h"

#include "platform/Dora.h"

namespace mainwindow {

namespace {

constexpr int kAxisTicks = 10;
// lowerPulseTop tests against this floor too, so a change moves the limit of both axes.
constexpr int kSpo2Floor = 20;
constexpr int kSpo2Ceiling = 100;
constexpr int kPulseCeiling = 250;

QString axisClock(int seconds) {
    return platform::dora::Num2Time(seconds);
}

}  // namespace

AxisStep finerAxisStep(int step, bool belowCounts) {
    const int next = step - 1;
    // From step 1 the result is 0 and holds at 1 with a beep. From step 0 it is -1, which holds
    // only with belowCounts.
    if (next == 0 || (belowCounts && next < 0)) {
        return {1, true};
    }
    return {next, false};
}

AxisStep coarserAxisStep(int step, int top) {
    const int next = step + 1;
    return next > top ? AxisStep{top, true} : AxisStep{next, false};
}

int lapAxisSeconds(int step, int kept) {
    return step >= 1 && step <= 6 ? 10 * step : kept;
}

int comparisonAxisSeconds(int step, int kept) {
    return step >= 1 && step <= 10 ? 20 + 10 * step : kept;
}

int distanceAxisMetres(int step, int kept) {
    return step >= 1 && step <= 6 ? 40 + 10 * step : kept;
}

QStringList lapAxisCaptions(int seconds) {
    QStringList captions;
    for (int k = 0; k < kAxisTicks; ++k) {
        // Four characters are enough: at the widest division, 60 s, the last tick is 540 s, or
        // 9:00.
        captions << axisClock(k * seconds).right(4);
    }
    return captions;
}

QStringList timeAxisCaptions(int seconds) {
    QStringList captions;
    for (int k = 0; k < kAxisTicks; ++k) {
        const QString five = axisClock(k * seconds).right(5);
        // At 120 s per division the last tick is 1080 s and needs all of "18:00"; a leading zero
        // or a non-digit is dropped.
        captions << (five.at(0).isDigit() && five.at(0) != u'0' ? five : five.right(4));
    }
    return captions;
}

QStringList distanceAxisCaptions(int metres) {
    QStringList captions;
    for (int k = 0; k < kAxisTicks; ++k) {
        // The blank holds the sign place of a non-negative number.
        captions << QStringLiteral(" ") + QString::number(k * metres);
    }
    return captions;
}

int nextLapCmpIndex(int index, int cmpCount) {
    const int next = index + 1;
    // 11 stands for no test, so 12 wraps to the first. With three compared tests the presses run
    // 1, 2, 3, 11, 1.
    if (next == 12) {
        return 1;
    }
    return next > cmpCount ? 11 : next;
}

AxisStep largerSpo2Division(int division) {
    switch (division) {
        case 0:
            return {1, false};
        case 1:
            return {2, false};
        case 2:
            return {5, false};
        case 5:
            return {5, true};
        default:
            return {division, false};
    }
}

AxisStep smallerSpo2Division(int division) {
    switch (division) {
        case 5:
            return {2, false};
        case 2:
        case 1:
            return {1, false};
        case 0:
            return {1, true};
        default:
            return {division, false};
    }
}

AxisTop lowerSpo2Top(int top, int bottom, int division) {
    // The bottom is tested before the move: at 5 per division a top of 75 with bottom 25 still
    // goes to 70, and the next press is refused.
    return bottom <= kSpo2Floor ? AxisTop{top, true} : AxisTop{top - division, false};
}

AxisTop higherSpo2Top(int top, int division) {
    return top >= kSpo2Ceiling ? AxisTop{kSpo2Ceiling, true} : AxisTop{top + division, false};
}

AxisTop higherPulseTop(int top, int division) {
    return top >= kPulseCeiling ? AxisTop{top, true} : AxisTop{top + division, false};
}

AxisTop lowerPulseTop(int top, int bottom, int division) {
    return bottom <= kSpo2Floor ? AxisTop{top, true} : AxisTop{top - division, false};
}

int pulseStepNumber(int step, int delta) {
    // The bounds also bring a step of 0 onto the ladder, at 1 for either direction.
    return qBound(1, step + delta, 2);
}

int pulseDivision(int step, int kept) {
    if (step == 1) {
        return 10;
    }
    return step == 2 ? 5 : kept;
}

QStringList verticalAxisCaptions(int top, int division) {
    QStringList captions;
    // Ten divisions have eleven edges, hence k up to and including 10: a top of 100 at 5 ends at
    // 50.
    for (int k = 0; k <= kAxisTicks; ++k) {
        captions << QString::number(top - k * division);
    }
    return captions;
}

}  // namespace mainwindow
