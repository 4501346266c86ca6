#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The plot loop of the live graph: where each sample of the window lies, whether the traces
// join it, lift at it or restart after it, which alarm-strip marks it gets, and the per-position
// arrays the graph cursor reads. The window replays the steps onto its drawing surfaces.
namespace live {

// The live series as the plot loop reads it; an invalid sample is repaired in place.
struct PlotSeries {
    std::vector<int>& spo2;
    std::vector<int>& pulse;
    const std::vector<QString>& time;
};

struct PlotSettings {
    int firstSample = 0;
    int windowFirst = 0;
    int windowSamples = 0;
    int commInterval = 1;
    int preRestShortfall = 0;
    // Early walk stop: in mode 1 the sample at the stop position is drawn at the walk end.
    int walkStopSample = 0;
    int walkStopMode = 0;
    int walkEnd = 0;
    // A completed range selection (state 2) ends the plot at its end sample.
    int rangeState = 0;
    int rangeEndSample = 0;
    bool dataInvalid = false;
    int spo2Lower = 0;
    int pulseUpper = 0;
    int pulseLower = 0;
    // The sample/position maps are filled only while they are not built yet.
    bool buildMaps = false;
};

// The per-position arrays, all dimensioned 0..bound at every draw; the maps only while they are
// being built.
struct PlotArrays {
    std::vector<int>& sampleNo;
    std::vector<QString>& time;
    std::vector<int>& spo2;
    std::vector<int>& pulse;
    std::vector<int>& sampleX;
    std::vector<int>& xSample;
    std::vector<QString>& xTime;
};

struct PlotStep {
    enum class Kind {
        // Both traces start at the sample without a line.
        Start,
        // Both traces run on to the sample.
        Join,
        // Both traces lift: their current points move to x at the level of `spo2`/`pulse`.
        Lift,
        // A vertical line over the whole alarm strip in `colour`.
        Strip,
        // A grey vertical line over the full height of both graphs; the traces restart after it.
        Hatch,
    };
    Kind kind = Kind::Start;
    // Plot position; the traces lie at x + the pre-rest shortfall, marks at x.
    double x = 0;
    int spo2 = 0;
    int pulse = 0;
    std::uint32_t colour = 0;
};

struct PlotResult {
    std::vector<PlotStep> steps;
    // Position of the last plotted sample: where the now-line stands.
    double lastX = 0;
};

// The bound N of the plot arrays for a window of `windowSamples` in a series of `sampleCount`.
int plotArrayBound(int windowSamples, int sampleCount);
void dimensionPlotArrays(PlotArrays& arrays, int bound, bool maps);

PlotResult plotWindow(PlotSeries series, const PlotSettings& settings, PlotArrays& arrays);

}  // namespace live
