#pragma once

#include <QString>

// The texts of the target heart-rate report that it builds from the main window's captions.
namespace reports {

// A zone's pulse range: the trimmed lower limit, " ～ " and the trimmed upper limit.
QString targetZoneRange(const QString& lower, const QString& upper);

// The pre-walk rest value. Without a recovery ("*******" or "---") the pulse baseline as it
// stands; else the baseline out of the pair "( 72 - 95 )", with the blanks beside it (" 72 ");
// else empty: a pair the analysis did not write has no baseline to print.
QString preWalkRestText(const QString& recoveryTime, const QString& pair, const QString& baseline);

// The note on the exercise intensities, with the limits in percent of the maximum heart rate
// that the zones use.
QString intensityNoteText();

}  // namespace reports
