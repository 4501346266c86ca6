#pragma once

#include <QString>
#include <optional>

namespace longrec {

// "hh時間mm分ss秒" of a number of seconds.
QString durationCaption(qint64 seconds);
// The same of a duration text "hh:mm:ss"; empty for a text that holds no duration.
QString lengthCaption(const QString& hms);
// "mm分ss秒": the minutes and seconds of a duration.
QString shortDuration(qint64 seconds);
// "mm分ss秒" under an hour, "hh時間mm分ss秒" from an hour on.
QString longDuration(qint64 seconds);

// A mean with at least two integer digits and two decimals, cut to five characters (123.456
// gives 123.4).
QString meanText(double mean);
// part / whole as "0.00 %"; none without a whole.
std::optional<QString> shareText(qint64 part, qint64 whole);
// count per hour of `seconds`, as a general number cut to four characters; none without time.
std::optional<QString> perHourText(int count, qint64 seconds);
// A figure that could not be measured, as the frame shows it in place of a zero.
QString notMeasuredText();
// A sample's time, "00:00:00" where it has none.
QString clockText(const QString& time);

// A threshold row's caption: the literal and the reference right-aligned in three characters.
QString referenceCaption(const QString& literal, int reference);
// The captions of the decline and rise rows 0..2.
QString declineCaption(int row, int threshold);
QString riseCaption(int row, int threshold);

// The seconds scale beside the run graphs: the top value right-aligned in three characters, and
// step 1..6 below it as the last three characters of its general decimal text.
QString scaleTopCaption(int top);
QString scaleStepCaption(int top, int step);

}  // namespace longrec
