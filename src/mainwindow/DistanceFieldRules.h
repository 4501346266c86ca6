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

// A distance every figure and report can be worked out from: empty, or a 16-bit whole number
// of metres (halves to even). A longer one is a slip of the keys that the reports would each
// read differently.
bool distanceTaken(const QString& distance);

}  // namespace mainwindow::distance
