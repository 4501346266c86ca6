/*
 * Walks the samples of the window once and turns them into drawing steps, placing each sample by
 * the time that passed since the one before rather than by its index. Along the way it fills the
 * arrays that lead from a plot position back to a sample. dimensionPlotArrays has to run before
 * plotWindow, which neither sizes nor clears the arrays and drops writes outside them. Invalid
 * readings are overwritten in the caller's series, so a draw also changes the data it reads.
 */
#include "live/LivePlot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "live/LiveGraphScale.h"
#include "live/RestOverlay.h"
#include "platform/Colors.h"

namespace live {

namespace {

constexpr std::uint32_t kStripSpo2 = platform::rgb(0, 0, 255);
constexpr std::uint32_t kStripPulse = platform::rgb(0, 192, 0);
constexpr std::uint32_t kStripBoth = platform::rgb(255, 0, 0);
constexpr std::uint32_t kStripNoValue = platform::rgb(64, 64, 64);
// A hatched sample; a sample inside a walk interruption has kRestCode.
constexpr int kHatchCode = 450;
constexpr int kNoPlotValue = 254;

// The hatch code 450 fails the SpO2 range, and so does the 254 written by a repair, so a repaired
// sample stays invalid at the next draw.
bool valuesValid(int spo2, int pulse) {
    return spo2 >= 20 && spo2 <= 100 && pulse != kNoPlotValue;
}

// Adds 1 for low SpO2 and 2 for a pulse outside its limits, so 3 means both. A value equal to a
// limit raises no alarm. 0xFFFFFFFF stands for no mark.
std::uint32_t alarmColour(int spo2, int pulse, const PlotSettings& s) {
    int code = 0;
    if (spo2 < s.spo2Lower) {
        code += 1;
    }
    if (pulse < s.pulseLower || pulse > s.pulseUpper) {
        code += 2;
    }
    switch (code) {
        case 1:
            return kStripSpo2;
        case 2:
            return kStripPulse;
        case 3:
            return kStripBoth;
        default:
            return 0xFFFFFFFF;
    }
}

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
long long roundLong(double value) {
    return static_cast<long long>(std::nearbyint(value));
}

template <class T>
void setAt(std::vector<T>& array, long long index, const T& value) {
    if (index >= 0 && index < static_cast<long long>(array.size())) {
        array[static_cast<std::size_t>(index)] = value;
    }
}

}  // namespace

int plotArrayBound(int windowSamples, int sampleCount) {
    return 10 * (sampleCount < windowSamples ? windowSamples : sampleCount);
}

namespace {

// Most positions of a draw stay empty, so only the texts that hold something are emptied.
void clearTexts(std::vector<QString>& texts, std::size_t size) {
    if (texts.size() != size) {
        texts.assign(size, QString());
        return;
    }
    for (QString& text : texts) {
        if (!text.isNull()) {
            text = QString();
        }
    }
}

}  // namespace

void dimensionPlotArrays(PlotArrays& arrays, int bound, bool maps) {
    // One element more than the bound, because positions run from 0 to the bound inclusive; a
    // negative bound empties the arrays. Without maps the three map arrays keep their earlier
    // content.
    const std::size_t size = bound < 0 ? 0 : static_cast<std::size_t>(bound) + 1;
    arrays.sampleNo.assign(size, 0);
    clearTexts(arrays.time, size);
    arrays.spo2.assign(size, 0);
    arrays.pulse.assign(size, 0);
    if (maps) {
        arrays.sampleX.assign(size, 0);
        arrays.xSample.assign(size, 0);
        clearTexts(arrays.xTime, size);
    }
}

PlotResult plotWindow(PlotSeries series, const PlotSettings& s, PlotArrays& arrays) {
    PlotResult result;
    double x = 0;
    bool newTrace = true;
    long long lastJoined = 0;
    bool gap = false;
    int hatchRun = 0;
    int hatchSpacing = 0;
    std::optional<qint32> nextSeconds;
    long long nextIndex = -1;
    // The three vectors may differ in length; the shortest one decides which samples exist.
    const auto inSeries = [&](long long i) {
        return i >= 0 && i < static_cast<long long>(series.time.size()) &&
               i < static_cast<long long>(series.spo2.size()) &&
               i < static_cast<long long>(series.pulse.size());
    };
    const long long last = static_cast<long long>(s.windowSamples) + s.windowFirst;
    const long long plotted =
        std::min(last, static_cast<long long>(series.time.size()) - 1) - s.firstSample + 1;
    // A trace step and a strip mark at most per sample.
    result.steps.reserve(static_cast<std::size_t>(std::max(0LL, plotted) * 2));
    for (long long i = s.firstSample; i <= last; ++i) {
        // These checks come before any drawing, so the end sample of a completed range is itself
        // left out, and invalid data yields no steps at all.
        if (!inSeries(i) || series.time[i].isEmpty() ||
            (s.rangeState == 2 && i == s.rangeEndSample) || s.dataInvalid) {
            break;
        }
        const int spo2 = series.spo2[i];
        const int pulse = series.pulse[i];
        // Closes the part of the walk that was not walked: with window start 0, stop 200 and walk
        // end 420, the sample at position 200 is drawn at 420 and the following ones continue from
        // there.
        if (s.walkStopSample != 0 && s.walkStopMode == 1 &&
            x == static_cast<double>(s.walkStopSample) - s.windowFirst) {
            x = s.walkEnd;
        }
        if (valuesValid(spo2, pulse) && !gap) {
            hatchRun = 0;
            result.steps.push_back(
                {newTrace ? PlotStep::Kind::Start : PlotStep::Kind::Join, x, spo2, pulse, 0});
            newTrace = false;
            lastJoined = i;
            const std::uint32_t strip = alarmColour(spo2, pulse, s);
            if (strip != 0xFFFFFFFF) {
                result.steps.push_back({PlotStep::Kind::Strip, x, 0, 0, strip});
            }
        } else {
            // Carries the last joined level along to x, so the line to the next good sample starts
            // here and not back at the last good reading.
            if (inSeries(lastJoined)) {
                result.steps.push_back({PlotStep::Kind::Lift, x, series.spo2[lastJoined],
                                        series.pulse[lastJoined], 0});
            }
            if (spo2 != kRestCode && spo2 != kHatchCode) {
                // A reading cut off only by a reception gap keeps its values: they were measured.
                if (!valuesValid(spo2, pulse)) {
                    series.spo2[i] = kNoPlotValue;
                    series.pulse[i] = kNoPlotValue;
                }
                result.steps.push_back({PlotStep::Kind::Strip, x, 0, 0, kStripNoValue});
            }
            if (spo2 == kHatchCode) {
                ++hatchRun;
                ++hatchSpacing;
                // The first sample of a run gets a line at once, later ones every hundredth of the
                // window: every 6 samples for a window of 600. As the first line already sets
                // newTrace, the whole run breaks the traces.
                if (hatchRun == 1 || hatchSpacing >= s.windowSamples / 100.0) {
                    hatchSpacing = 0;
                    result.steps.push_back({PlotStep::Kind::Hatch, x, 0, 0, 0});
                    newTrace = true;
                }
            } else {
                hatchRun = 0;
            }
        }

        if (!(static_cast<double>(s.commInterval) * s.windowSamples >= x)) {
            break;
        }
        // Traces and cursor arrays include the pre-rest shortfall, while the maps below use the
        // bare x. The values are read from the series again because the repair above may have
        // replaced them. When two samples round to one position, the later one stays.
        const long long p = roundLong(x + s.preRestShortfall);
        setAt(arrays.sampleNo, p, static_cast<int>(i));
        setAt(arrays.time, p, series.time[i]);
        setAt(arrays.spo2, p, series.spo2[i]);
        setAt(arrays.pulse, p, series.pulse[i]);
        if (s.buildMaps) {
            const long long q = roundLong(x);
            setAt(arrays.sampleX, i, static_cast<int>(q));
            setAt(arrays.xSample, q, static_cast<int>(i));
            setAt(arrays.xTime, q, series.time[i]);
        }
        // A next sample with both values 0 is taken as the end of the data. Leaving before x moves
        // on keeps lastX at the sample just drawn, and an interval of 0 never reaches the division
        // below.
        if (!inSeries(i + 1) || (series.spo2[i + 1] == 0 && series.pulse[i + 1] == 0) ||
            s.commInterval == 0) {
            break;
        }
        // The time of sample i was read as the later one of the step before.
        const qint32 t1 =
            nextSeconds && nextIndex == i ? *nextSeconds : live::sampleSeconds(series.time[i]);
        const qint32 later = live::sampleSeconds(series.time[i + 1]);
        nextSeconds = later;
        nextIndex = i + 1;
        qint32 t2 = later;
        // An earlier time of day means midnight lies between the samples: 86399 followed by 1
        // gives 86401 and a difference of 2 seconds.
        if (t2 < t1) {
            t2 += 86400;
        }
        const double dx = static_cast<double>(t2 - t1) / s.commInterval;
        // More than three intervals without a sample is a reception gap. At an interval of 1
        // second, 3 seconds still join and 4 do not; the flag acts on the next sample, which is
        // lifted to instead of joined.
        gap = dx > 3;
        x += dx;
    }
    result.lastX = x;
    return result;
}

}  // namespace live
