#pragma once

#include <QString>
#include <array>
#include <vector>

// The rests marked during a live walk: the rest-marker table the rest button fills, and what the
// rest overlay makes of it for every sample (the marked SpO2 copy, the rest-bar positions and
// the marker lines over the graphs).
namespace live {

constexpr int kRestCode = 355;
constexpr int kMaxRests = 10;

struct RestTable {
    int& count;
    std::array<int, 11>& start;
    std::array<int, 11>& end;
    // 0: the next press records a start, 1: an end.
    int& edge;
    int& drawCount;
};

// One press of the rest button recorded at the live sample counter; false (nothing recorded)
// once the table is full.
bool recordRestEdge(RestTable table, int liveSampleNo);

struct RestOverlaySettings {
    int windowFirst = 0;
    int windowSamples = 0;
    int sampleCount = 0;
    int preRestShortfall = 0;
    int sampleInterval = 1;
    int rangeState = 0;
    int rangeEndSample = 0;
    bool dataInvalid = false;
    QString preMinutes;
    QString walkMinutes;
    QString postMinutes;
    int walkStopSample = 0;
    bool showRecoveryMarkers = false;
    int spo2RecoveryIndex = 0;
    int pulseRecoveryIndex = 0;
};

struct MarkerLine {
    enum class Kind { WalkStop, Spo2Recovery, PulseRecovery };
    Kind kind = Kind::WalkStop;
    double x = 0;
};

struct RestOverlay {
    std::array<int, 11> barStart{};
    std::array<int, 11> barEnd{};
    // Line width of the marker lines, from the protocol's minutes per sampling interval.
    int markerWidth = 1;
    std::vector<MarkerLine> markers;
    // At least one sample was walked: the surfaces' line widths are then left at 0.
    bool walked = false;
};

// Rebuilds the marked copy from the series and the table (an open rest gets its end set to its
// start in the table) and walks the window for the bar positions and the marker lines.
RestOverlay restOverlay(const std::vector<int>& spo2, const std::vector<QString>& time,
                        const std::vector<int>& pulse, RestTable table, std::vector<int>& marked,
                        const RestOverlaySettings& settings);

}  // namespace live
