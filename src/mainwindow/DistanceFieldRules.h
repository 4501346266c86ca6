#pragma once

#include <QString>

// The walking speeds the main window shows beside the walking-distance box.
namespace mainwindow::distance {

// Speed in metres a minute and in kilometres an hour, each with one decimal ("75.0", "4.5").
// The distance and the walk time in seconds (minutes × 60) are read as 16-bit whole numbers
// (halves to even); a value that is no such number, or a walk time of 0, leaves both at 0.0.
struct WalkSpeeds {
    QString perMinute;
    QString perHour;
};
WalkSpeeds walkSpeeds(const QString& distance, const QString& walkMinutes);

}  // namespace mainwindow::distance
