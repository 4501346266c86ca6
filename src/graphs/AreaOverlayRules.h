#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The rules of the overlay of the target heart-rate page: the rest intervals in the marked SpO2
// series and the places and pen of the two recovery markers.
namespace graphs {

// The marker pen by the protocol's minutes per second of interval, q: 1 for q up to 3, 2 for 4
// to 7, 3 for 8 to 20, 1 otherwise (the 3-6-3 protocol: 3 at 1 s, 2 at 2 s, 1 at 4 s).
int areaMarkerPenWidth(const QString& preRestMinutes, const QString& walkMinutes,
                       const QString& postRestMinutes, int interval);

// Writes 355 into every sample of each rest interval, markers 1 .. count (at most 10) up to the
// first with start 0; a marker still open (end 0) is closed at its own start.
void markRestIntervals(std::vector<int>& marked, std::array<int, 11>& starts,
                       std::array<int, 11>& ends, int count);

struct AreaMarkerInput {
    const std::vector<QString>& times;
    const std::vector<int>& spo2;
    const std::vector<int>& pulse;
    int interval = 1;
    int first = 0;
    int last = 0;
    // The x of the first visited sample.
    double xStart = 0;
    // The visited sample at which each marker stands; 0 stands for none.
    int spo2Sample = 0;
    int pulseSample = 0;
    bool rangeComplete = false;
    int rangeEndSample = 0;
    bool dataInvalid = false;
};

struct AreaMarkerPlaces {
    std::optional<double> spo2;
    std::optional<double> pulse;
};

// Walks the samples as the traces do, a time step of the clock per interval, so a gap in the
// recording moves a later marker right.
AreaMarkerPlaces areaMarkerPlaces(const AreaMarkerInput& in);

}  // namespace graphs
