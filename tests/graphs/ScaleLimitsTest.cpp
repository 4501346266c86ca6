/*
 * Checks how the axis limits of the graph are derived from the highest and lowest values of a
 * recording, for the automatic scale and for long recordings. Both calculations take the standard
 * scale as a fallback, used for each axis on its own when it had no valid data. They differ in the
 * SpO2 bottom, where a long recording needs a limit below the minimum and the automatic scale may
 * sit on it.
 */
#include <gtest/gtest.h>

#include "graphs/ScaleLimits.h"

namespace {

using graphs::AxisLimits;
using graphs::Extremes;

// Extremes with every axis valid; each case changes one of them.
constexpr Extremes kScaleSteady{98, 86, 120, 60};
// The fallback limits, in the order SpO2 top and bottom, then pulse top and bottom. They differ
// from the limits the steady extremes give for the pulse, so a wrongly used fallback is noticed
// there.
constexpr AxisLimits kScaleStandard{100, 80, 150, 50};

// The member pointers let one table row name both the extreme to change and the limit to check.
// The other three limits aren't looked at in that row.
struct ScaleCase {
    const char* what;
    int Extremes::*extreme;
    int value;
    int AxisLimits::*limit;
    int expected;
};

TEST(ScaleLimits, AutomaticLimitsFollowTheExtremes) {
    // Pulse limits are multiples of 20 strictly outside the extreme: 120 gives 140 and 119 gives
    // 120, with the top held at 340 and the bottom at 80. The SpO2 bottom is the even number at or
    // below the minimum, so 95 gives 94, but a result above 94 is replaced by 92, as for 97.
    const ScaleCase cases[] = {
        {"pulse max 120", &Extremes::pulseMax, 120, &AxisLimits::pulseTop, 140},
        {"pulse max 119", &Extremes::pulseMax, 119, &AxisLimits::pulseTop, 120},
        {"pulse max 400 capped", &Extremes::pulseMax, 400, &AxisLimits::pulseTop, 340},
        {"pulse min 60", &Extremes::pulseMin, 60, &AxisLimits::pulseBottom, 40},
        {"pulse min 90", &Extremes::pulseMin, 90, &AxisLimits::pulseBottom, 80},
        {"pulse min 120 held at 80", &Extremes::pulseMin, 120, &AxisLimits::pulseBottom, 80},
        {"pulse min 10", &Extremes::pulseMin, 10, &AxisLimits::pulseBottom, 0},
        {"spo2 max 98", &Extremes::spo2Max, 98, &AxisLimits::spo2Top, 100},
        {"spo2 max 100", &Extremes::spo2Max, 100, &AxisLimits::spo2Top, 100},
        {"spo2 max 89", &Extremes::spo2Max, 89, &AxisLimits::spo2Top, 90},
        {"spo2 min 90", &Extremes::spo2Min, 90, &AxisLimits::spo2Bottom, 90},
        {"spo2 min 91", &Extremes::spo2Min, 91, &AxisLimits::spo2Bottom, 90},
        {"spo2 min 95", &Extremes::spo2Min, 95, &AxisLimits::spo2Bottom, 94},
        {"spo2 min 97", &Extremes::spo2Min, 97, &AxisLimits::spo2Bottom, 92},
        {"spo2 min 100", &Extremes::spo2Min, 100, &AxisLimits::spo2Bottom, 92},
    };
    for (const ScaleCase& c : cases) {
        // A fresh copy for each row, so that a changed extreme doesn't carry over to the next.
        Extremes extremes = kScaleSteady;
        extremes.*c.extreme = c.value;
        EXPECT_EQ(graphs::automaticLimits(extremes, kScaleStandard).*c.limit, c.expected) << c.what;
    }
}

TEST(ScaleLimits, AnAxisWithoutValidDataKeepsTheStandardScale) {
    // What the extremes hold when no valid sample was analysed.
    EXPECT_EQ(graphs::automaticLimits({0, 100, 0, 330}, kScaleStandard), kScaleStandard);
    // Only the axis whose search found nothing keeps the standard scale.
    EXPECT_EQ(graphs::automaticLimits({0, 100, 120, 60}, kScaleStandard),
              (AxisLimits{100, 80, 140, 40}));
    // Here the pulse found nothing and keeps 150 and 50, while SpO2 still follows its data: the
    // minimum of 86 is even and becomes the bottom itself.
    EXPECT_EQ(graphs::automaticLimits({98, 86, 0, 330}, kScaleStandard),
              (AxisLimits{100, 86, 150, 50}));
}

TEST(ScaleLimits, LongRecordingLimitsTakeTheSpo2BottomStrictlyBelowTheMinimum) {
    // The SpO2 bottom is the next even number below the minimum, so 90 gives 88 where the
    // automatic scale gives 90. The replacement by 92 comes after that step: 97 first gives 96,
    // and 100 first gives 98.
    const ScaleCase cases[] = {
        {"pulse max 100", &Extremes::pulseMax, 100, &AxisLimits::pulseTop, 120},
        {"pulse max 119", &Extremes::pulseMax, 119, &AxisLimits::pulseTop, 120},
        {"pulse max 330", &Extremes::pulseMax, 330, &AxisLimits::pulseTop, 340},
        {"pulse max 400 capped", &Extremes::pulseMax, 400, &AxisLimits::pulseTop, 340},
        {"pulse min 60", &Extremes::pulseMin, 60, &AxisLimits::pulseBottom, 40},
        {"pulse min 61", &Extremes::pulseMin, 61, &AxisLimits::pulseBottom, 60},
        {"pulse min 5", &Extremes::pulseMin, 5, &AxisLimits::pulseBottom, 0},
        {"pulse min 120 held at 80", &Extremes::pulseMin, 120, &AxisLimits::pulseBottom, 80},
        {"spo2 max 98", &Extremes::spo2Max, 98, &AxisLimits::spo2Top, 100},
        {"spo2 max 90", &Extremes::spo2Max, 90, &AxisLimits::spo2Top, 100},
        {"spo2 max 89", &Extremes::spo2Max, 89, &AxisLimits::spo2Top, 90},
        {"spo2 min 90", &Extremes::spo2Min, 90, &AxisLimits::spo2Bottom, 88},
        {"spo2 min 91", &Extremes::spo2Min, 91, &AxisLimits::spo2Bottom, 90},
        {"spo2 min 97, 96 replaced", &Extremes::spo2Min, 97, &AxisLimits::spo2Bottom, 92},
        {"spo2 min 100, 98 replaced", &Extremes::spo2Min, 100, &AxisLimits::spo2Bottom, 92},
        {"spo2 min 1", &Extremes::spo2Min, 1, &AxisLimits::spo2Bottom, 0},
    };
    for (const ScaleCase& c : cases) {
        Extremes extremes = kScaleSteady;
        extremes.*c.extreme = c.value;
        EXPECT_EQ(graphs::longRecordingLimits(extremes, kScaleStandard).*c.limit, c.expected)
            << c.what;
    }
    // No valid sample at all (the extremes as the analysis starts them) would give a pulse axis
    // from 20 down to 80 and an SpO2 axis from 10 to 92: both keep the standard limits.
    EXPECT_EQ(graphs::longRecordingLimits({0, 100, 0, 500}, kScaleStandard), kScaleStandard);
}

}  // namespace
