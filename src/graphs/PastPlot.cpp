/*
 * Lays a past test over the shown one on the shown test's time scale. Three small functions settle
 * how long the past recording is, whether all of it is drawn, and over how many samples both tests
 * run. plotPastTest then walks the samples, turns clock differences into x positions, returns the
 * drawing steps and fills the read-out tables in place. The input series are only read; the
 * helpers answer 0 or an empty text outside a series, so the walk can ask for an index that is not
 * there.
 */
#include "graphs/PastPlot.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "common/LiveGraphScale.h"
#include "platform/Dora.h"

namespace graphs {

namespace {

constexpr int kPastNoValue = 254;
// A record's SpO2 without a pulse rate: neither trace joins it, and its table keeps the code.
constexpr int kPastNoPulse = 255;
// Both codes exceed 100 and so lift the trace, and both stay in the read-out table as they are.
// Only 450 produces hatch lines and a restart of the trace.
constexpr int kPastRestMark = 355;
constexpr int kPastHatched = 450;
constexpr int kPastDaySeconds = 86400;
constexpr int kPastMaxDays = 5;
// A step of more than this many of the past test's own intervals is a hole in its recording.
constexpr double kPastGapIntervals = 3.0;

bool pastHas(const std::vector<int>& values, long long i) {
    return i >= 0 && static_cast<std::size_t>(i) < values.size();
}

int pastAt(const std::vector<int>& values, long long i) {
    return pastHas(values, i) ? values[static_cast<std::size_t>(i)] : 0;
}

QString pastTimeAt(const std::vector<QString>& times, long long i) {
    return i >= 0 && static_cast<std::size_t>(i) < times.size() ? times[static_cast<std::size_t>(i)]
                                                                : QString();
}

int pastRound(double value) {
    // Under the default rounding mode halves go to the even neighbour: 3605 s at interval 2 is
    // 1802.5 and gives 1802 samples.
    return static_cast<int>(std::nearbyint(value));
}

bool pastFits16(long long value) {
    return value >= std::numeric_limits<qint16>::min() &&
           value <= std::numeric_limits<qint16>::max();
}

}  // namespace

int pastRecordingSamples(const QString& startDate, const QString& endDate, const QString& startTime,
                         const QString& endTime, int interval, int previous) {
    const int days = platform::dora::JDate2Num(endDate) - platform::dora::JDate2Num(startDate);
    const int start = platform::dora::Time2Num(startTime);
    const int end = platform::dora::Time2Num(endTime.trimmed());
    double seconds = previous;
    if (days == 0) {
        // On one date, an end before the start is taken as past midnight: 23:50:00 to 00:10:00 is
        // 600 - 85800 + 86400 = 1200 s.
        seconds = end - start + (end < start ? kPastDaySeconds : 0);
    } else if (days >= 1 && days <= kPastMaxDays) {
        seconds = static_cast<double>(kPastDaySeconds) * days - start + end;
    }
    const int count = interval != 0 ? pastRound(seconds / interval) : previous;
    return count == 0 ? 1 : count;
}

bool pastWholeRecording(int protocolSamples, int windowFirst, int spo2RecoveryIndex,
                        int pulseRecoveryIndex) {
    // Recovery indexes count from the start of the recording and protocolSamples from the window,
    // so windowFirst comes off first. With windowFirst 60 and a protocol of 360, index 430 becomes
    // 370 and asks for the whole recording. The "not found" test below must use the raw index,
    // where 0 means none.
    const long long spo2After = static_cast<long long>(spo2RecoveryIndex) - windowFirst;
    const long long pulseAfter = static_cast<long long>(pulseRecoveryIndex) - windowFirst;
    return protocolSamples < spo2After || protocolSamples < pulseAfter || spo2RecoveryIndex == 0 ||
           pulseRecoveryIndex == 0;
}

PastSpan pastSpan(const PastSpanInput& in) {
    PastSpan out{in.cmpSampleCount, in.maxSampleCount};
    // Both counts end at the larger one: 500 and 400 become 500 and 500.
    if (in.wholeRecording) {
        if (out.maxSampleCount < out.cmpSampleCount) {
            out.maxSampleCount = out.cmpSampleCount;
        } else {
            out.cmpSampleCount = out.maxSampleCount;
        }
    } else if (out.maxSampleCount < in.protocolSamples) {
        // Only the largest count grows here; the past test keeps its own count.
        out.maxSampleCount = in.protocolSamples;
    } else if (in.multiSelect || in.recoveryPastWindow) {
        // The largest count already covers the protocol, so the past test is stretched to it and
        // the x range stays as it is.
        out.cmpSampleCount = out.maxSampleCount;
    } else {
        // Here the x range can shrink: a largest count of 500 with a protocol of 360 leaves both
        // at 360.
        out.cmpSampleCount = in.protocolSamples;
        out.maxSampleCount = in.protocolSamples;
    }
    return out;
}

std::vector<TrendPlotStep> plotPastTest(const PastSeries& series, const PastPlotSettings& s,
                                        PastPlotTables& tables) {
    std::vector<TrendPlotStep> steps;
    // y falls as a value rises, and SpO2 is scaled in tenths: with height 300 and bottom 700, an
    // SpO2 of 95 lies at 300 - (950 - 700) = 50. Pulse moves one unit of y per beat.
    const auto pointOf = [&](long long i) {
        return std::pair{s.spo2Height - (10 * pastAt(series.spo2, i) - s.spo2Bottom10),
                         s.pulseHeight - (pastAt(series.pulse, i) - s.pulseBottom)};
    };
    // A first sample that does not fit the 16 bits it is held in starts the walk at the
    // recording's first sample.
    const long long first = pastFits16(s.firstSample) ? s.firstSample : 0;
    const long long end = first + s.samples;
    const double stopX = static_cast<double>(s.samples) * s.interval;
    // 1000 samples give 10: within a hatched break the first sample gets a line, then every tenth.
    const double hatchEvery = s.samples / 100.0;
    double x = 0;
    long long last = 0;
    bool restart = true;
    bool gap = false;
    int run = 0;
    int since = 0;
    for (long long v = first; v < end; ++v) {
        const QString time = pastTimeAt(series.time, v);
        if (time.isEmpty() || s.noValidData || (s.rangeComplete && v == s.rangeEndSample)) {
            break;
        }
        const double at = x + s.shortfall;
        const int spo2 = pastAt(series.spo2, v);
        int pulse = pastAt(series.pulse, v);
        const bool noPulse = pulse == kPastNoPulse;
        // The first sample after a hole counts as invalid whatever its values, so the trace lifts
        // there instead of bridging the hole.
        const bool valid = !gap && pastHas(series.spo2, v) && pastHas(series.pulse, v) &&
                           spo2 >= 20 && spo2 <= 100 && pulse != kPastNoValue && !noPulse;
        int shownSpo2 = spo2;
        if (valid) {
            run = 0;
            const auto [y1, y2] = pointOf(v);
            steps.push_back(
                {restart ? TrendPlotStep::Kind::Start : TrendPlotStep::Kind::Join, at, y1, y2});
            restart = false;
            last = v;
        } else {
            // The lift takes the height of the last valid sample; before there is one, last is 0
            // and the height comes from sample 0 of the series.
            const auto [y1, y2] = pointOf(last);
            steps.push_back({TrendPlotStep::Kind::Lift, at, y1, y2});
            // The rest codes and a missing pulse stay readable in the tables; any other invalid
            // sample is shown as 254 in both.
            if (spo2 != kPastRestMark && spo2 != kPastHatched && !noPulse) {
                shownSpo2 = kPastNoValue;
                pulse = kPastNoValue;
            }
            if (spo2 == kPastHatched) {
                ++run;
                ++since;
                if (hatchEvery <= since || run == 1) {
                    since = 0;
                    steps.push_back({TrendPlotStep::Kind::Hatch, x});
                }
                // Only a hatched break makes the next valid sample a Start. After other invalid
                // samples it is a Join that follows the lift.
                restart = true;
            } else {
                run = 0;
            }
        }
        // Tested after the step is stored: the first sample beyond stopX still has its drawing
        // step but gets no table entry.
        if (stopX < x) {
            break;
        }
        const double p = std::nearbyint(at);
        // Only the time table's length is checked, so the SpO2 and pulse tables must be at least
        // as long. When two samples round to one position, the later one stays.
        if (p >= 0 && p < static_cast<double>(tables.time.size())) {
            const auto slot = static_cast<std::size_t>(p);
            tables.time[slot] = time;
            tables.spo2[slot] = shownSpo2;
            tables.pulse[slot] = pulse;
        }
        // Two zeros together mean the recording has ended; a single zero does not stop the walk.
        if (!pastHas(series.spo2, v + 1) || !pastHas(series.pulse, v + 1) ||
            (series.spo2[v + 1] == 0 && series.pulse[v + 1] == 0)) {
            break;
        }
        const int t1 = live::sampleSeconds(time);
        int t2 = live::sampleSeconds(pastTimeAt(series.time, v + 1));
        // A clock that runs backwards has passed midnight: 86399 followed by 1 becomes 86401, a
        // step of 2 s.
        if (t1 > t2) {
            t2 += kPastDaySeconds;
        }
        const int seconds = t2 - t1;
        // At an own interval of 2 s, a step of 6 s is exactly 3 intervals and no hole, while 8 s
        // is 4 and marks the next sample. x still advances by the full time, so a hole keeps its
        // width on the graph.
        gap =
            s.ownInterval != 0 && static_cast<double>(seconds) / s.ownInterval > kPastGapIntervals;
        if (s.interval != 0) {
            x += static_cast<double>(seconds) / s.interval;
        }
    }
    return steps;
}

}  // namespace graphs
