#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "store/PlotArray.h"
#include "store/PlotTimes.h"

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

    bool operator==(const PlotSettings&) const = default;
};

// The per-position arrays, all dimensioned 0..bound at every draw; the maps only while they are
// being built.
struct PlotArrays {
    store::PlotArray<int>& sampleNo;
    store::PlotTimes& time;
    store::PlotArray<int>& spo2;
    store::PlotArray<int>& pulse;
    store::PlotArray<int>& sampleX;
    store::PlotArray<int>& xSample;
    store::PlotTimes& xTime;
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
// Makes the arrays ready at the program's start for a drawing of a day of samples at 1 s, with
// their values unchanged: the first such drawing then writes into memory the program holds, as
// every later one does.
void prepareDayPlotArrays(PlotArrays& arrays);

PlotResult plotWindow(PlotSeries series, const PlotSettings& settings, PlotArrays& arrays);

// Where the plot loop of a window stopped, and the state it stopped in.
struct PlotProgress {
    bool valid = false;
    PlotSettings settings;
    std::size_t bound = 0;
    long long sample = 0;
    // The loop stopped before stepping on from `sample`, not before plotting it.
    bool beforeStep = false;
    double x = 0;
    bool newTrace = true;
    long long lastJoined = 0;
    bool gap = false;
    int hatchRun = 0;
    int hatchSpacing = 0;
    std::optional<qint32> nextSeconds;
    long long nextIndex = -1;
    // A hatched sample's spacing and a position outside the arrays depend on the window's size.
    bool hatchSeen = false;
    bool outside = false;
    // The first and the last plotted sample as they were plotted.
    QString firstTime;
    long long checkSample = -1;
    int checkSpo2 = 0;
    int checkPulse = 0;
    QString checkTime;
};

// The plot of a live window at one step: its steps from `progress` on when the samples before it
// were plotted under the same settings into the same arrays (only the window may have grown),
// else the whole window into arrays dimensioned 0..bound. The earlier steps are then left out of
// the result, which says so; `progress` holds where this plot stopped.
struct PlotStepResult {
    PlotResult plot;
    bool resumed = false;
};
// How a window's traces were drawn: a plot goes on onto the kept traces only when it draws them
// with the same levels, colours and graph heights.
struct TraceLook {
    double spo2Top = 0;
    double pulseTop = 0;
    std::uint32_t spo2Colour = 0;
    std::uint32_t pulseColour = 0;
    double spo2Height = 0;
    double pulseHeight = 0;

    bool operator==(const TraceLook&) const = default;
};

// What the live graph keeps of its last plot for the next step.
struct KeptPlot {
    PlotProgress progress;
    TraceLook look;
};

PlotStepResult plotWindowOn(PlotSeries series, const PlotSettings& settings, PlotArrays& arrays,
                            int bound, PlotProgress& progress);

}  // namespace live
