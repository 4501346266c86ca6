#pragma once

#include <QString>
#include <array>

// What the lap report works out for itself: the length and the two speeds of a lap row.
namespace reports {

// The slot of the lap-time table that holds the laps of the test opened from the history list.
inline constexpr int kLapShownSlot = 11;

// The seconds of a lap text "mm分ss秒"; 0 for a lap without time (empty, "00分00秒", or a text
// that gives no time).
int lapTextSeconds(const QString& lapText);

// The three computed cells of a lap row: "/   100 m", "75.0 m" (m/min) and "4.50 km" (km/h).
// All three are empty for a lap without time; a length that is no whole number gives the
// speeds 0.0 m and 0.00 km.
struct LapRowTexts {
    QString length;
    QString perMinute;
    QString perHour;
};
LapRowTexts lapRowTexts(const QString& lapText, const QString& lapLength);

// The whole lap length out of the lap table's caption "/  100 m": "100", also for lengths of
// one or four digits ("/    5 m" gives "5", "/ 1000 m" gives "1000").
QString lapLengthWhole(const QString& caption);

// The slot of the lap-time table that holds the compared test of the lap page. No_1 (index 0)
// is the shown test, whose laps the table keeps in slot 11.
int lapComparedSlot(int lapCmpIndex);

// The course (metres) the lap page's compared test was walked on: the shown test's own for No_1,
// else the one its slot keeps; none for an index without a slot.
QString lapComparedLength(int lapCmpIndex, const QString& shownLength,
                          const std::array<QString, 12>& slotLengths);

}  // namespace reports
