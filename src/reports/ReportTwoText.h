#pragma once

#include <QString>

// How the walk report beside a compared test words the cells of both tests' walk block.
namespace reports {

// A lap-average cell of the lap page's "heading：value" caption: the value (at most ten
// characters after the colon), or the underscores while the caption is the heading alone.
QString lapAverageText(const QString& caption, const QString& heading, const QString& underscores);

// An average or standard lap time with its test's lap length: "01分23秒/30m"; the underscores
// given stand instead while the line is its heading alone (none given: the line always prints).
QString lapTimeWithLength(const QString& caption, const QString& lapLength,
                          const QString& underscores = QString());

// A lap-length cell of a test's own lap length in metres: "/   " (a slash and three blanks), the
// trimmed length and " m"; "/    m" for an empty length.
QString lapLengthCell(const QString& lapLength);

// One lap row of the compared test: its time and its lap-length cell, or ten underscores in
// both while the lap was not entered.
struct LapCells {
    QString time;
    QString length;
};
LapCells comparedLapCells(const QString& lapTime, const QString& lapLength);

// The trimmed value, or the underscores when nothing but blanks is left.
QString valueOrUnderscores(const QString& value, const QString& underscores);

// The elapsed time of a walk-stop caption "heading：mm分ss秒", or nine underscores when the walk
// was not stopped.
QString walkStopTime(const QString& caption);

// A value entered without its unit, printed with it: " 歳" alone when the box is empty.
QString withUnit(const QString& source, const QString& unit);

}  // namespace reports
