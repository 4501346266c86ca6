#pragma once

#include <QString>

// The lap page's own buttons: the speed unit and the item the lap graph shows.
namespace mainwindow {

// 0 km/h, 1 m/min; any unit other than 0 counts as m/min, so it becomes km/h.
int switchedSpeedUnit(int unit);

// The lap graph's items after a press of the item button, with the button's caption.
struct LapItems {
    int cycle = 0;
    int dual = 0;
    int mode = 0;
    QString caption;
};

// Without past tests a press steps on through both items, lap time and speed; with past tests
// it toggles between lap time and speed and leaves the dual display as it is. The cycle moves on
// one step either way.
LapItems nextLapItems(int cycle, bool compared, int dual, int mode);

}  // namespace mainwindow
