#pragma once

#include <QString>
#include <array>
#include <vector>

// Where the lap graphs of the shown test put their points and standard lines. Across, the walk
// phase spans 1400 units from x = 20, so a lap's point lies at the walking time when it ended;
// down, the surface's y runs from 0 at the top to the axis top at the bottom.
namespace graphs {

// One point of a lap line; joined means a line comes to it from the point before.
struct LapPlotPoint {
    double x = 0;
    double y = 0;
    bool joined = false;
};

// A lap line and the x the walk has reached after the last lap.
struct LapPlotLine {
    std::vector<LapPlotPoint> points;
    double endX = 20;
};

// The walk seconds spread over the graph's width: the whole minutes of the text times 60, 0 when
// the text holds no number (then no lap moves the points off x = 20).
int lapWalkSeconds(const QString& walkMinutes);

// How far a lap of `lapSec` seconds moves the plot along the walk; nothing without walk seconds.
double lapPlotAdvance(int lapSec, int walkSeconds);

// The standard lap time of a "mm分ss秒" text in seconds; -1 for a text that is not one.
int lapStandardSeconds(const QString& standardLapTime);

// The standard speed's height above the bottom edge; 0 when the text is no number.
double lapStandardSpeedHeight(int axisTop, const QString& standardSpeed, double scaleTop);

// The lap-time points. A lap with 0 seconds after a new segment starts the next one afresh; an
// empty lap elsewhere is passed over and the line runs on. newSegment is updated as the run's
// later graphs expect it. No point while the data are invalid.
LapPlotLine lapTimePoints(const std::array<int, 31>& lapSec, std::array<int, 36>& newSegment,
                          int axisTop, int axisZero, int walkSeconds, bool dataInvalid);

// The speed points on a scale of scaleTop at the top edge: a lap without a speed breaks the line.
LapPlotLine lapSpeedPoints(const std::array<double, 31>& speeds, double scaleTop,
                           const std::array<int, 31>& lapSec, std::array<int, 36>& newSegment,
                           int axisTop, int axisZero, int walkSeconds, bool dataInvalid);

}  // namespace graphs
