#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "common/LivePlot.h"
#include "store/SharedClock.h"

// The plotting of the trend curves: where each sample of the shown window lies by its time of
// day, where the curves join, lift or restart, the hatching of code-450 stretches, the alarm
// strip's marks, and the per-position arrays the cursor read-out and the markers read. The
// window replays the steps onto its drawing surfaces.
namespace graphs {

// The shown series; only read, so a drawing never changes what a save writes.
struct TrendSeries {
    std::span<const int> spo2;
    std::span<const int> pulse;
    std::span<const QString> time;
    // Where the times are known to be shared clock texts in steady steps, as their writer noted.
    store::SharedClockStretch knownClocks{};
};

struct TrendPlotSettings {
    int firstSample = 0;
    int windowSamples = 0;
    int interval = 1;
    // Where the first sample lies: the positions left empty before the recording began.
    double originX = 0;
    bool noValidData = false;
    int spo2Lower = 0;
    int pulseLower = 0;
    int pulseUpper = 0;
    // Frame values of the two graphs: scale heights and bottoms (SpO2 bottom in tenths).
    int spo2Height = 0;
    int spo2Bottom10 = 0;
    int pulseHeight = 0;
    int pulseBottom = 0;
    bool buildMaps = false;
};

enum class StripMark : std::uint8_t {
    // SpO2 254: no value.
    NoValue,
    // SpO2 259.
    Code259,
    // Valid samples outside their limit lines: SpO2 below its lower line, the pulse rate outside
    // its lines, or both.
    Spo2Low,
    PulseOut,
    Both,
};

struct TrendPlotStep {
    enum class Kind : std::uint8_t {
        // Both curves start a new line at the point without drawing.
        Start,
        // Both curves run on to the point.
        Join,
        // Both curves' current points move to x at the last valid sample's level, unseen.
        Lift,
        // A grey full-height line on both graphs; the curves restart after it.
        Hatch,
    };
    Kind kind = Kind::Start;
    double x = 0;
    int spo2Y = 0;
    int pulseY = 0;
    // A full-height mark on the alarm strip at x, drawn with the step: the strip is a surface
    // of its own, so a mark needs no step of its own.
    bool marked = false;
    StripMark mark = StripMark::NoValue;
    // The sample the step is made of.
    int sample = 0;
};

std::vector<TrendPlotStep> plotTrend(const TrendSeries& series, const TrendPlotSettings& settings,
                                     live::PlotArrays& arrays);

// Samples of the protocol's three phases at `interval` seconds; 0 when a phase text is no
// number.
int protocolSamples(const QString& preMinutes, const QString& walkMinutes,
                    const QString& postMinutes, int interval);

// While past tests are loaded for comparison: whether the shown test's recovery points lie
// beyond the protocol (or are missing), and the window length and largest count that follow.
struct ComparisonWindowInput {
    int protocolSamples = 0;
    int windowFirst = 0;
    int spo2RecoveryIndex = 0;
    int pulseRecoveryIndex = 0;
    int windowSamples = 0;
    int maxSampleCount = 0;
    bool multiSelect = false;
    bool comparisonTabShown = false;
};
struct ComparisonWindow {
    bool recoveryPastWindow = false;
    int windowSamples = 0;
    int maxSampleCount = 0;
};
bool recoveryPastWindow(const ComparisonWindowInput& in);
// `recordingSamples` is the whole recording's length, needed only past the window.
ComparisonWindow comparisonWindow(const ComparisonWindowInput& in, int recordingSamples);

}  // namespace graphs
