#pragma once

#include <QString>

// The forms in which the stored tests keep dates and times.
namespace store {

// A text that reads as a time of day ("9:5", "9:05:03", "23:59:58") in the form "hh:mm:ss";
// any other text (empty, "hh:mm:ss", "25:00:00") unchanged.
QString formatTimeText(const QString& text);
// A text that reads as a date ("2016/3/1", "2016-03-01") in the form "yyyy/mm/dd"; any other
// text unchanged.
QString formatDateText(const QString& text);

// The time of day `seconds` after midnight as "hh:mm:ss", counted on past midnight into the
// next day: never "24:00:00".
QString clockTimeText(int seconds);

// Trims only the ordinary blank U+0020 at both ends; full-width blanks are text.
QString trimBlanks(const QString& text);
// Whether trimBlanks leaves nothing of the text, without making the trimmed copy.
bool isBlankText(const QString& text);

// Trims the ordinary blank and the ideographic space U+3000 alike at both ends.
QString trimWideBlanks(const QString& text);

}  // namespace store
