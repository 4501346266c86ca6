#include "graphs/AreaTimeAxis.h"

#include <cmath>
#include <optional>

#include "common/FieldNumbers.h"
#include "platform/Dora.h"

namespace graphs {

namespace {

// A caption above this many seconds would have overflowed the old 16-bit product; it is left
// unwritten rather than shown wrong.
constexpr int kAreaAxisCaptionLimit = 32767;

int areaAxisMinutesOf(const QString& text) {
    return mainwindow::wholeNumber16(text.trimmed()).value_or(0);
}

// The samples of a phase as a real number: 3 minutes at 4 s give 45.
double areaAxisPhaseSamples(const QString& minutes, int interval) {
    return interval == 0 ? 0.0 : areaAxisMinutesOf(minutes) * 60.0 / interval;
}

int areaAxisRounded(double value) {
    return static_cast<int>(std::nearbyint(value));
}

void areaAxisCaption(AreaTimeAxis& axis, int spo2Index, const QString& text) {
    // The PR graph's labels run the other way: 66 pairs with 53, 75 with 44.
    axis.captions.emplace_back(spo2Index, text);
    axis.captions.emplace_back(119 - spo2Index, text);
}

// The span after the walk start as a multiple of walk and recovery: the first of 1, 1.5, 2, 3
// that reaches beyond the recovery point; a point beyond three spans shows the plain span.
double areaAxisScaleFactor(double offset, double walkAndRecovery) {
    for (const double factor : {1.0, 1.5, 2.0, 3.0}) {
        if (offset < factor * walkAndRecovery) {
            return factor;
        }
    }
    return 1.0;
}

void areaAxisStandardLayout(AreaTimeAxis& axis, double offset, double walkAndRecovery) {
    const double factor = areaAxisScaleFactor(offset, walkAndRecovery);
    axis.extent = walkAndRecovery * factor + axis.third;
    axis.spanSamples = areaAxisRounded(axis.extent);
    const int step = areaAxisRounded(60 * factor);
    const int walkCaptions = areaAxisRounded(6 / factor);
    for (int j = 1; j <= walkCaptions; ++j) {
        areaAxisCaption(axis, 66 + j, areaMinuteCaption(j * step));
    }
    for (int j = 1; j <= 9 - walkCaptions; ++j) {
        areaAxisCaption(axis, 66 + walkCaptions + j, areaMinuteCaption(j * step));
    }
}

void areaAxisShortLayout(AreaTimeAxis& axis, double offset, double walkAndRecovery, int walk,
                         int total) {
    const double factor = areaAxisScaleFactor(offset, walkAndRecovery);
    const double stretch = 9.0 / total * factor;
    axis.extent = walkAndRecovery * stretch + axis.third;
    axis.spanSamples = areaAxisRounded(axis.extent + axis.third);
    for (int index = 66; index <= 75; ++index) {
        areaAxisCaption(axis, index, QString());
    }
    for (int i = 0; i <= walk; ++i) {
        areaAxisCaption(axis, 66 + i, areaMinuteCaption(areaAxisRounded(factor * 60 * i)));
    }
    for (int i = 1; i <= 9 - walk; ++i) {
        areaAxisCaption(axis, 66 + walk + i, areaMinuteCaption(areaAxisRounded(factor * 60 * i)));
    }
}

int areaAxisStepMultiple(int total) {
    if (total < 10 || total > 54) {
        return 0;
    }
    return (total - 1) / 9 + 1;
}

// Protocols of more than nine minutes count every caption from the walk start, in steps of
// whole minutes chosen so that nine steps reach beyond the recovery point.
void areaAxisLongLayout(AreaTimeAxis& axis, double offset, double walkAndRecovery, int total) {
    const int recoveryOffset = areaAxisRounded(offset);
    std::optional<int> multiple;
    for (int k = 1; k <= total && recoveryOffset >= 1; ++k) {
        if (walkAndRecovery * k > recoveryOffset) {
            multiple = k;
            break;
        }
    }
    if (!multiple) {
        axis.noRecovery = true;
        return;
    }
    const double stretch = 9.0 / total * *multiple;
    const int stepMultiple = areaAxisStepMultiple(total);
    axis.extent = walkAndRecovery * stretch * stepMultiple + axis.third;
    axis.spanSamples = areaAxisRounded(axis.extent + axis.third);
    for (int index = 67; index <= 75; ++index) {
        axis.captions.emplace_back(index, QString());
    }
    for (int i = 0; i <= 9; ++i) {
        const int seconds = stepMultiple * *multiple * 60 * i;
        if (seconds <= kAreaAxisCaptionLimit) {
            areaAxisCaption(axis, 66 + i, platform::dora::Num2Time(seconds).right(5));
        }
    }
}

}  // namespace

QString areaMinuteCaption(int seconds) {
    const QString text = platform::dora::Num2Time(seconds);
    return text.right(seconds < 600 ? 4 : 5);
}

AreaTimeAxis areaTimeAxis(const AreaTimeInput& in) {
    AreaTimeAxis axis;
    if (in.interval != 0) {
        axis.third = areaAxisRounded(60.0 / in.interval / 3.0);
    }
    const double preRest = areaAxisPhaseSamples(in.preRestMinutes, in.interval);
    const double walkAndRecovery = areaAxisPhaseSamples(in.walkMinutes, in.interval) +
                                   areaAxisPhaseSamples(in.postRestMinutes, in.interval);
    const double offset = in.recoveryIndex - (preRest + in.windowFirst);
    const QString protocol =
        in.preRestMinutes.trimmed() + in.walkMinutes.trimmed() + in.postRestMinutes.trimmed();
    if (protocol == QStringLiteral("363")) {
        axis.noRecovery = offset < 1;
        if (!axis.noRecovery) {
            areaAxisStandardLayout(axis, offset, walkAndRecovery);
        }
        return axis;
    }
    axis.clearSpo2First = true;
    const int walk = areaAxisMinutesOf(in.walkMinutes);
    const int total = walk + areaAxisMinutesOf(in.postRestMinutes);
    if (total > 9) {
        areaAxisLongLayout(axis, offset, walkAndRecovery, total);
        return axis;
    }
    axis.noRecovery = offset < 1 || total <= 0;
    if (!axis.noRecovery) {
        areaAxisShortLayout(axis, offset, walkAndRecovery, walk, total);
    }
    return axis;
}

}  // namespace graphs
