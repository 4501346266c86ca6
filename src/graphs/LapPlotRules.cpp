/*
 * Converts lap seconds and speeds into the points of the lap graphs. Each lap moves x on by its
 * share of the walk, and the newSegment flags decide whether a point is joined to the one before.
 * Both point functions change the caller's flags, so a used array no longer holds the breaks it
 * came with.
 */
#include "graphs/LapPlotRules.h"

#include <optional>

#include "common/FieldNumbers.h"
#include "common/LapTableRules.h"
#include "platform/Dora.h"
#include "store/TimeText.h"

namespace graphs {

namespace {

constexpr double kLapPlotStartX = 20;
constexpr double kLapPlotWidth = 1400;
constexpr int kLapPlotLaps = 30;

}  // namespace

double lapPlotAdvance(int lapSec, int walkSeconds) {
    // A lap of 36 s in a walk of 360 s advances 140 of the 1400 units.
    return walkSeconds == 0 ? 0 : lapSec * kLapPlotWidth / walkSeconds;
}

int lapWalkSeconds(const QString& walkMinutes) {
    const std::optional<int> minutes = mainwindow::wholeNumber16(walkMinutes);
    // Unreadable minutes give 0, which lapPlotAdvance turns into no advance rather than a division
    // by zero.
    return minutes ? *minutes * 60 : 0;
}

int lapStandardSeconds(const QString& standardLapTime) {
    return lapEntrySeconds(store::trimBlanks(standardLapTime));
}

double lapStandardSpeedHeight(int axisTop, const QString& standardSpeed, double scaleTop) {
    const std::optional<double> speed = mainwindow::readNumber(standardSpeed);
    if (!speed || scaleTop == 0) {
        return 0;
    }
    // With an axis of 1000 units and a scale top of 100, a speed of 60 stands 600 high.
    return axisTop * *speed / scaleTop;
}

LapPlotLine lapTimePoints(const std::array<int, 31>& lapSec, std::array<int, 36>& newSegment,
                          int axisTop, int axisZero, int walkSeconds, bool dataInvalid) {
    LapPlotLine line;
    std::vector<LapPlotPoint>& points = line.points;
    double& x = line.endX;
    x = kLapPlotStartX;
    newSegment[0] = 1;
    // Invalid data gives no points and an end x of 20, though the first flag has already been set.
    if (dataInvalid) {
        return line;
    }
    for (int i = 0; i < kLapPlotLaps; ++i) {
        x += lapPlotAdvance(lapSec[i], walkSeconds);
        // y counts down from the top: axis 500, zero offset 50 and a 30 s lap give 420.
        const double y = axisTop - axisZero - lapSec[i];
        if (newSegment[i] == 1) {
            newSegment[i] = 0;
            if (lapSec[i] == 0) {
                // A lap without time passes its pending break on to the next lap. At the last lap
                // this writes element 30, which the 36 elements allow for.
                newSegment[i + 1] = 1;
            } else {
                points.push_back({x, y, false});
            }
        } else if (lapSec[i] != 0) {
            points.push_back({x, y, true});
        }
    }
    return line;
}

LapPlotLine lapSpeedPoints(const std::array<double, 31>& speeds, double scaleTop,
                           const std::array<int, 31>& lapSec, std::array<int, 36>& newSegment,
                           int axisTop, int axisZero, int walkSeconds, bool dataInvalid) {
    LapPlotLine line;
    std::vector<LapPlotPoint>& points = line.points;
    double& x = line.endX;
    x = kLapPlotStartX;
    newSegment[0] = 1;
    if (dataInvalid) {
        return line;
    }
    for (int i = 0; i < kLapPlotLaps; ++i) {
        const double height = scaleTop == 0 ? 0 : axisTop * speeds[i] / scaleTop;
        // Here a zero height always starts a new piece, whereas lapTimePoints joins across a lap
        // without time unless its flag is set.
        if (height == 0) {
            newSegment[i] = 1;
        }
        x += lapPlotAdvance(lapSec[i], walkSeconds);
        const double y = axisTop - (height + axisZero);
        if (newSegment[i] != 1) {
            points.push_back({x, y, true});
            continue;
        }
        newSegment[i] = 0;
        if (height != 0) {
            points.push_back({x, y, false});
        } else {
            newSegment[i + 1] = 1;
        }
    }
    return line;
}

}  // namespace graphs
