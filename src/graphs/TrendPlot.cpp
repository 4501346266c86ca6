#include "graphs/TrendPlot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "live/LiveGraphScale.h"
#include "mainwindow/FieldNumbers.h"

namespace graphs {

namespace {

constexpr int kTrendNoValue = 254;
constexpr int kTrendCode259 = 259;
constexpr int kTrendHatched = 450;
constexpr int kTrendDaySeconds = 86400;
// A step of more than this many intervals is a hole in the recording.
constexpr double kTrendGapIntervals = 3.0;

bool trendHas(const std::vector<int>& values, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < values.size();
}

const QString kTrendNoTime;

const QString& trendTimeAt(const std::vector<QString>& times, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < times.size() ? times[i] : kTrendNoTime;
}

bool trendValid(const TrendSeries& series, int i) {
    if (!trendHas(series.spo2, i) || !trendHas(series.pulse, i)) {
        return false;
    }
    const int spo2 = series.spo2[i];
    return spo2 >= 20 && spo2 <= 100 && series.pulse[i] != kTrendNoValue;
}

// The strip mark of a valid sample by its class: SpO2 below its lower line adds 1, the pulse
// rate outside its lines 2; class 0 has none.
int trendMarkClass(int spo2, int pulse, const TrendPlotSettings& s) {
    return int(spo2 < s.spo2Lower) + 2 * int((pulse < s.pulseLower) | (pulse > s.pulseUpper));
}
constexpr StripMark kTrendClassMarks[] = {StripMark::NoValue, StripMark::Spo2Low,
                                          StripMark::PulseOut, StripMark::Both};

// The curves' points of sample i; an element that is not there lies at the bottom value.
struct TrendPoint {
    int spo2Y;
    int pulseY;
};

TrendPoint trendPointOf(const TrendSeries& series, int i, const TrendPlotSettings& s) {
    const int spo2 = trendHas(series.spo2, i) ? series.spo2[i] : 0;
    const int pulse = trendHas(series.pulse, i) ? series.pulse[i] : 0;
    return {s.spo2Height - (10 * spo2 - s.spo2Bottom10), s.pulseHeight - (pulse - s.pulseBottom)};
}

// std::nearbyint under the default rounding, without a library call for the positions of a
// plot: adding 2^52 leaves no fraction to a number below it, rounded to the nearest even.
double trendNearest(double x) {
    constexpr double kNoFraction = 4503599627370496.0;
    return x >= 0 && x < kNoFraction ? (x + kNoFraction) - kNoFraction : std::nearbyint(x);
}

void trendRecord(live::PlotArrays& a, const TrendSeries& series, int i, int pulse, double x,
                 bool maps) {
    const double p = trendNearest(x);
    if (p < 0 || p >= static_cast<double>(a.sampleNo.size())) {
        return;
    }
    const auto at = static_cast<std::size_t>(p);
    const QString& time = series.time[i];
    a.sampleNo[at] = i;
    a.time[at] = time;
    a.spo2[at] = trendHas(series.spo2, i) ? series.spo2[i] : 0;
    a.pulse[at] = pulse;
    if (maps) {
        if (static_cast<std::size_t>(i) < a.sampleX.size()) {
            a.sampleX[i] = static_cast<int>(p);
        }
        a.xSample[at] = i;
        a.xTime[at] = time;
    }
}

}  // namespace

std::vector<TrendPlotStep> plotTrend(const TrendSeries& series, const TrendPlotSettings& s,
                                     live::PlotArrays& arrays) {
    std::vector<TrendPlotStep> steps;
    plotTrend(series, s, arrays, steps);
    return steps;
}

void plotTrend(const TrendSeries& series, const TrendPlotSettings& s, live::PlotArrays& arrays,
               std::vector<TrendPlotStep>& steps) {
    steps.clear();
    // At most a lift and a hatch per sample; only what is written is ever touched.
    steps.reserve(2 * (std::size_t(std::max(s.windowSamples, 0)) + 1));
    double x = s.originX;
    // The point of the last valid sample, where a lift holds the curves.
    TrendPoint held = trendPointOf(series, 0, s);
    bool restart = true;
    bool timeGap = false;
    int run = 0;
    int since = 0;
    std::optional<int> nextSeconds;
    std::optional<int> lastDelta;
    double lastStep = 0;
    const double hatchEvery = s.windowSamples / 100.0;
    const double stopX = static_cast<double>(s.windowSamples) * s.interval;
    const long long last = static_cast<long long>(s.firstSample) + s.windowSamples;
    for (long long n = s.firstSample; n <= last; ++n) {
        const int i = static_cast<int>(n);
        if (s.noValidData || trendTimeAt(series.time, i).isEmpty()) {
            break;
        }
        const int spo2 = trendHas(series.spo2, i) ? series.spo2[i] : 0;
        // A sample without SpO2 has no pulse rate either, on the graph only: the stored series
        // keeps what the oximeter sent.
        int pulse = trendHas(series.pulse, i) ? series.pulse[i] : 0;
        if (!timeGap && trendValid(series, i)) {
            run = 0;
            held = trendPointOf(series, i, s);
            TrendPlotStep& step =
                steps.emplace_back(restart ? TrendPlotStep::Kind::Start : TrendPlotStep::Kind::Join,
                                   x, held.spo2Y, held.pulseY);
            restart = false;
            // Set without a branch: which samples lie outside their lines is anyone's guess.
            const int markClass = trendMarkClass(spo2, pulse, s);
            step.marked = markClass != 0;
            step.mark = kTrendClassMarks[markClass];
        } else {
            TrendPlotStep& lift =
                steps.emplace_back(TrendPlotStep::Kind::Lift, x, held.spo2Y, held.pulseY);
            if (spo2 == kTrendNoValue) {
                pulse = kTrendNoValue;
                lift.marked = true;
                lift.mark = StripMark::NoValue;
            } else if (spo2 == kTrendCode259) {
                lift.marked = true;
                lift.mark = StripMark::Code259;
            }
            if (spo2 == kTrendHatched) {
                ++run;
                ++since;
            }
            if (hatchEvery <= since || run == 1) {
                since = 0;
                steps.emplace_back(TrendPlotStep::Kind::Hatch, x);
                restart = true;
            }
            if (spo2 != kTrendHatched) {
                run = 0;
            }
        }
        if (stopX < x) {
            break;
        }
        trendRecord(arrays, series, i, pulse, x, s.buildMaps);
        if (s.interval != 0) {
            // The next sample's clock is read once, here and as the next t1.
            const QString& next = trendTimeAt(series.time, i + 1);
            const int t1 = nextSeconds ? *nextSeconds : live::sampleSeconds(series.time[i]);
            // Samples that share one text share its clock.
            int t2 = next.constData() == series.time[i].constData() &&
                             next.size() == series.time[i].size()
                         ? t1
                         : live::sampleSeconds(next);
            nextSeconds = t2;
            if (t1 > t2) {
                t2 += kTrendDaySeconds;
            }
            // Consecutive samples mostly lie one interval apart: the quotient is kept.
            if (t2 - t1 != lastDelta) {
                lastDelta = t2 - t1;
                lastStep = static_cast<double>(t2 - t1) / s.interval;
            }
            const double step = lastStep;
            timeGap = step > kTrendGapIntervals;
            x += step;
        }
    }
}

int protocolSamples(const QString& preMinutes, const QString& walkMinutes,
                    const QString& postMinutes, int interval) {
    const std::optional<int> pre = mainwindow::wholeNumber16(preMinutes.trimmed());
    const std::optional<int> walk = mainwindow::wholeNumber16(walkMinutes.trimmed());
    const std::optional<int> post = mainwindow::wholeNumber16(postMinutes.trimmed());
    if (!pre || !walk || !post || interval == 0) {
        return 0;
    }
    return static_cast<int>(std::nearbyint((*pre + *walk + *post) * 60.0 / interval));
}

bool recoveryPastWindow(const ComparisonWindowInput& in) {
    const int spo2After = in.spo2RecoveryIndex - in.windowFirst;
    const int pulseAfter = in.pulseRecoveryIndex - in.windowFirst;
    return in.protocolSamples < spo2After || in.protocolSamples < pulseAfter ||
           in.spo2RecoveryIndex == 0 || in.pulseRecoveryIndex == 0;
}

ComparisonWindow comparisonWindow(const ComparisonWindowInput& in, int recordingSamples) {
    ComparisonWindow out{recoveryPastWindow(in), in.windowSamples, in.maxSampleCount};
    if (out.recoveryPastWindow) {
        out.windowSamples = recordingSamples;
        if (out.maxSampleCount < out.windowSamples) {
            out.maxSampleCount = out.windowSamples;
        } else {
            out.windowSamples = out.maxSampleCount;
        }
        if (in.comparisonTabShown) {
            out.windowSamples = in.protocolSamples;
        }
    } else if (out.maxSampleCount < in.protocolSamples) {
        out.maxSampleCount = in.protocolSamples;
    } else if (in.multiSelect) {
        out.windowSamples = out.maxSampleCount;
    }
    return out;
}

}  // namespace graphs
