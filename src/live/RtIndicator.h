#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The time axis of the RT-capture window's walk-test indicator: its width, the phase bounds and
// the progress in x units, the progress colours, and the thinned hatching of the rests.
namespace live {

struct RtAxis {
    int totalMin = 0;
    int unit = 0;
    // Planned width, and the width drawn: wider once the run goes on past its planned end.
    int graphWidth = 0;
    double xExtent = 0;
    int progressX = 0;
    int walkStartX = 0;
    int walkEndX = 0;
    int postRestWidth = 0;
};

// The axis at run time runSec; none for a run of no minutes.
std::optional<RtAxis> rtAxis(int preMin, int walkMin, int postMin, int runSec);

// X of minute m = 0..totalMin, accumulated as the graph has always placed them.
std::vector<double> rtMinutePositions(int graphWidth, int totalMin);

// A run of progress x units [from, to] in one colour.
struct RtProgressZone {
    int from = 0;
    int to = 0;
    std::uint32_t colour = 0;
    bool operator==(const RtProgressZone&) const = default;
};

constexpr std::uint32_t kRtRestProgress = 65535;
constexpr std::uint32_t kRtWalkProgress = 8438015;
constexpr std::uint32_t kRtStoppedProgress = 8421504;
constexpr std::uint32_t kRtOverProgress = 14737632;

// The progress from x = 0 to the progress position (cut at the drawn width) in runs of one
// colour: rests yellow, the walk light orange (grey past a walk stop that ends the walk), past the
// post-walk rest light grey.
std::vector<RtProgressZone> rtProgressZones(const RtAxis& axis, int stopMarkerX, int walkStopMode);

// The hatching of a range: walking x upwards with one counter, a line at a range's first x and
// whenever the counter passes xExtent / density, so about `density` lines span the whole width.
class RtHatching {
public:
    RtHatching(double xExtent, int density) : m_limit(xExtent / density) {}
    // The x's of [from, to] that get a line; firstCounts makes `from` take one whatever the count.
    std::vector<int> lines(int from, int to, bool firstCounts);

private:
    double m_limit;
    int m_counter = 0;
};

}  // namespace live
