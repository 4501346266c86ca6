#pragma once

#include <QString>
#include <vector>

#include "graphs/TrendPlot.h"

// A past test of the same patient laid over the shown one: over how many samples it runs, where
// each of its samples lies on the shown test's time scale, where its traces join, lift or
// restart, and the per-position tables its cursor read-outs read. The window replays the steps
// onto its graphs.
namespace graphs {

// The recording's length from its first and last dates and times, in samples of `interval`
// seconds, at least 1. Dates more than five days apart (or an end before the start) give no
// new length: `previous` is then divided as the length would have been.
int pastRecordingSamples(const QString& startDate, const QString& endDate, const QString& startTime,
                         const QString& endTime, int interval, int previous);

// Whether the past test is drawn over its whole recording: a recovery point lies beyond the
// protocol or was not found.
bool pastWholeRecording(int protocolSamples, int windowFirst, int spo2RecoveryIndex,
                        int pulseRecoveryIndex);

struct PastSpanInput {
    bool wholeRecording = false;
    int protocolSamples = 0;
    int cmpSampleCount = 0;
    int maxSampleCount = 0;
    bool multiSelect = false;
    bool recoveryPastWindow = false;
};
struct PastSpan {
    int cmpSampleCount = 0;
    int maxSampleCount = 0;
};
// The past test's count and the largest count drawn so far; the graphs' x range follows the
// latter.
PastSpan pastSpan(const PastSpanInput& in);

struct PastSeries {
    const std::vector<int>& spo2;
    const std::vector<int>& pulse;
    const std::vector<QString>& time;
};

struct PastPlotSettings {
    int firstSample = 0;
    int samples = 0;
    // Seconds per position of the graphs (the shown test's interval) and per sample of the
    // past test: positions follow the clock, holes are judged by the past test's own rhythm.
    int interval = 1;
    int ownInterval = 1;
    // Positions left empty before the shown recording began; the hatch lines ignore it.
    double shortfall = 0;
    bool noValidData = false;
    bool rangeComplete = false;
    int rangeEndSample = 0;
    int spo2Height = 0;
    int spo2Bottom10 = 0;
    int pulseHeight = 0;
    int pulseBottom = 0;
};

// The past test at each plot position. A sample drawn as no value (254, or one after a hole)
// stands there as 254; the past series themselves are never changed.
struct PastPlotTables {
    std::vector<QString>& time;
    std::vector<int>& spo2;
    std::vector<int>& pulse;
};

// Start, Join, Lift and Hatch steps only.
std::vector<TrendPlotStep> plotPastTest(const PastSeries& series, const PastPlotSettings& settings,
                                        PastPlotTables& tables);

}  // namespace graphs
