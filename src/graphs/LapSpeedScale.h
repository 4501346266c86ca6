#pragma once

#include <QStringList>

// The speed axis of the lap graphs: its top from the fastest lap, nine divisions below it.
namespace graphs {

struct LapSpeedScale {
    double top = 0;
    double step = 0;
    // Two decimals in km/h, one in m/min.
    int decimals = 1;
};

// The smallest top of the unit's series that holds the fastest lap: 22.5, 45, 90 m/min or 0.9,
// 1.8, 4.5 km/h as the lap page has always shown them, then doubling on (180, 360 … m/min;
// 9, 18 … km/h) so that no lap is drawn above the graph.
LapSpeedScale lapSpeedScale(double fastest, bool metresPerMinute);

// The ten tick captions from the top down to 0.
QStringList lapSpeedCaptions(const LapSpeedScale& scale);

}  // namespace graphs
