#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The pass over the shown window that places the trend markers and finds the rest breaks:
// graph positions follow the sample times, so a hole in the recording moves the next marker
// right by the intervals that passed.
namespace graphs {

// Pen width of the marker lines for the protocol's phase lengths (minutes as text) at
// `interval` seconds per sample: short protocols get the widest pen, so that a line still
// shows on a graph with few positions.
int markerPenWidth(const QString& preRest, const QString& walk, const QString& postRest,
                   int interval);

struct MarkerPassInput {
    const std::vector<QString>& times;
    const std::vector<int>& spo2;
    const std::vector<int>& pulse;
    // The SpO2 series with 355 in every sample inside a rest break.
    const std::vector<int>& marked;
    int windowFirst = 0;
    int windowSamples = 0;
    int interval = 1;
    // Graph position of the window's first sample.
    int firstX = 0;
    // Sample indexes of the markers; 0 = none.
    int walkStopSample = 0;
    int spo2RecoveryIndex = 0;
    int pulseRecoveryIndex = 0;
    // Elements 1..10, the first 0 ends the list.
    const std::array<int, 11>& commentTimes;
    bool showRecovery = false;
    bool showComments = false;
    bool fullSpan = false;
    // The whole-span view puts a comment tick at the sample's graph position plus this offset;
    // unset, the tick stands at the sample index.
    std::optional<int> commentOffset;
    // A completed range selection ends the pass at its end sample.
    bool rangeComplete = false;
    int rangeEndSample = 0;
    bool noValidData = false;
};

enum class MarkerKind { WalkStop, Comment, Spo2Recovery, PulseRecovery };

struct TrendMarker {
    MarkerKind kind;
    // Graph position of the line; for a comment tick the sample index.
    double x;
};

// Rest breaks beyond this many are not recorded.
constexpr int kBreakSlots = 11;

struct MarkerPassResult {
    // Rounded graph positions of the first and last sample of each run of marked samples; a
    // run of one sample starts and ends at its own position. Unused slots hold 0.
    std::array<int, kBreakSlots> breakStart{};
    std::array<int, kBreakSlots> breakEnd{};
    // Markers in the order of the pass.
    std::vector<TrendMarker> markers;
    // Graph position of the walk-stop line when the pass reached it.
    std::optional<double> walkStopX;
    // Samples the pass looked at; 0 when it ended before the first one.
    int samplesVisited = 0;
};

MarkerPassResult trendMarkerPass(const MarkerPassInput& in);

}  // namespace graphs
