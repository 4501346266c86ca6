/*
 * Moves a recording's end along with a corrected start time or test date, and checks the texts
 * typed for both. Times are compared as seconds of the day and dates as day numbers, so a shift is
 * plain addition with a carry into the date. The shift functions do not validate their input; the
 * two checks are separate calls.
 */
#include "store/TestDateChange.h"

#include <QDate>

#include "platform/Dora.h"
#include "store/TimeText.h"

namespace store {

namespace {

using platform::dora::JDate2Num;
using platform::dora::JNum2Date;
using platform::dora::Time2Num;

// The number in text[from, from + n), or -1 when it is not all digits.
int digitsAt(const QString& text, int from, int n) {
    if (text.size() < from + n) {
        return -1;
    }
    int value = 0;
    for (int i = from; i < from + n; ++i) {
        // isDigit also accepts digits of other scripts, such as full-width ones, so the code-unit
        // limit keeps this to ASCII.
        if (!text[i].isDigit() || text[i].unicode() > 0x7F) {
            return -1;
        }
        value = value * 10 + text[i].digitValue();
    }
    return value;
}

}  // namespace

RecordingEnd shiftEndForStartTime(const QString& oldStart, const QString& newStart,
                                  const RecordingEnd& end) {
    const int before = Time2Num(oldStart);
    const int after = Time2Num(newStart);
    const int endSeconds = Time2Num(end.time);
    RecordingEnd moved = end;
    int e = 0;
    if (before < after) {
        e = endSeconds + (after - before);
        // One day is enough, as both terms are below 86400. Start 23:00:00 to 23:30:00 with end
        // 23:45:00 gives 85500 + 1800 = 87300, so 900, which is 00:15:00 the next day.
        if (e >= 86400) {
            e -= 86400;
            moved.date = JNum2Date(JDate2Num(end.date) + 1);
        }
    } else {
        const int s = before - after;
        // The end would fall before midnight: 00:10:00 moved back 20 minutes is 600 + 86400 - 1200
        // = 85800, 23:50:00 the day before.
        if (endSeconds < s) {
            e = endSeconds + 86400 - s;
            moved.date = JNum2Date(JDate2Num(end.date) - 1);
        } else {
            e = endSeconds - s;
        }
    }
    moved.time = platform::dora::Num2Time(e);
    return moved;
}

QString shiftEndDateForTestDate(const QString& oldDate, const QString& newDate,
                                const QString& endDate) {
    const int days = JDate2Num(formatDateText(newDate)) - JDate2Num(oldDate);
    return formatDateText(JNum2Date(JDate2Num(formatDateText(endDate)) + days));
}

bool isValidStartTimeText(const QString& text) {
    // Length is tested before trimming too, so a valid time with blanks around it is refused.
    if (text.size() != 8) {
        return false;
    }
    const QString t = trimBlanks(text);
    if (t.size() != 8 || t[2] != u':' || t[5] != u':') {
        return false;
    }
    const int h = digitsAt(t, 0, 2);
    const int m = digitsAt(t, 3, 2);
    const int s = digitsAt(t, 6, 2);
    return h >= 0 && h <= 23 && m >= 0 && m <= 59 && s >= 0 && s <= 59;
}

bool isValidTestDateText(const QString& text, int currentYear) {
    const QString t = formatDateText(trimBlanks(text));
    if (t.size() != 10 || t[4] != u'/' || t[7] != u'/') {
        return false;
    }
    const int y = digitsAt(t, 0, 4);
    const int m = digitsAt(t, 5, 2);
    const int d = digitsAt(t, 8, 2);
    // A part that is not all digits arrives as -1 and fails here as well.
    return y >= 2000 && y <= currentYear + 1 && QDate(y, m, d).isValid();
}

}  // namespace store
