#pragma once

#include <QString>

// Correcting the test date and the start time of a shown recording: the end date and end time
// move with them so that the measuring time stays the same.
namespace store {

struct RecordingEnd {
    QString time;  // "hh:mm:ss"
    QString date;  // "yyyy/mm/dd"
};

// The end after the start time moved from oldStart to newStart (times "hh:mm:ss"). A later
// clock value is a later start on the same day; an end that reaches midnight is 00:00:00 of
// the next day, never 24:00:00.
RecordingEnd shiftEndForStartTime(const QString& oldStart, const QString& newStart,
                                  const RecordingEnd& end);
// The end date after the test date moved from oldDate to newDate.
QString shiftEndDateForTestDate(const QString& oldDate, const QString& newDate,
                                const QString& endDate);

// What Enter accepts in the start-time field: 8 characters "hh:mm:ss", a time of day.
bool isValidStartTimeText(const QString& text);
// What Enter accepts in the test-date field: "yyyy/mm/dd" once formatted, year 2000 to
// currentYear + 1, and a day the month has.
bool isValidTestDateText(const QString& text, int currentYear);

}  // namespace store
