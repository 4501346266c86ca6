#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <ranges>

// File, drive, time and date utilities the windows call by name.
//
// Time texts. Time2Num reads one to three fields separated by colons, the largest unit
// first: "hh:mm:ss", "mm:ss" (so a clock label "01:23" is 83) or a bare count of seconds
// ("0" is 0, "98" is 98). The full-width colon "：" counts as a colon, and blanks around
// the text and around each field are ignored. The first field takes as many digits as fit
// 32 bits (hours past 23 are read, so a duration Num2Time wrote reads back the same); the later
// fields take one or two digits each and are counted as they stand, so "00:60:00" is 3600.
// Anything else, an empty text included, gives -1: every caller that tests for "no time"
// looks for -1 or for a result of 0 or less.
//
// Num2Time writes "hh:mm:ss" with two digits a field. From 86400 on the hours go on
// counting ("24:00:00", "25:00:00"), since long recordings and day-spanning durations must
// read back through Time2Num; past 99 hours the hour field grows to three digits and more.
// A negative count is taken as a clock difference that crossed midnight and is written as
// that count plus 86400 (plus as many days as it takes): -5 gives "23:59:55".
//
// Date texts. JDate2Num reads "yyyy/mm/dd" with a four-digit year and a month and day of
// one or two digits ("2024/1/5" is read) and gives the days since 0000/01/01 plus one, on
// the Gregorian calendar carried back to the year 0000, which is a leap year. Consecutive
// days differ by 1 and no date gives 0; a text that is no date (02/30, 04/31, 2023/02/29,
// "********") gives 0. JNum2Date writes "yyyy/mm/dd" back, and an empty text for a number
// outside 0000/01/01 .. 9999/12/31, so a non-date never survives the round trip.
//
// Path patterns. DCount, FCount and ReadFileT take a folder and a name pattern joined by
// "/" (a pattern without "/" looks in the current folder). In a name with "*" or "?" the
// letters match in either case, as on Windows, so "*.KPF" finds "a.kpf"; a name without
// wildcards names one entry and is matched exactly, as the file system resolves it, so
// DCount(".../data") never reports a "Data" folder in place of the one the caller will use.
// Hidden (dot) entries, such as the "._name.KPF" companions other systems leave on copied
// media, are not listed. ReadFileT gives the names without folder, sorted.
//
// Drives. Where a caller passes a drive ("C", "C:", "C:\") the program folder (the current
// folder) stands for it; any other text is a folder. Sizes are 64-bit, so free space of
// 2 GB and more is not cut to a negative count; -1 means the size could not be read.
namespace platform::dora {

// The parts of an "hh:mm:ss" text of digits, read directly and not held to their ranges;
// nothing for any other text.
struct ClockParts {
    int hours;
    int minutes;
    int seconds;

    int ofDay() const { return hours * 3600 + minutes * 60 + seconds; }
    // A clock time of the day: each part within its range.
    bool withinDay() const { return hours < 24 && minutes < 60 && seconds < 60; }
};
inline std::optional<ClockParts> clockParts(const QString& time) {
    if (time.size() == 8) {
        const QChar* c = time.constData();
        const auto digit = [&](int at) { return unsigned(c[at].unicode()) - u'0'; };
        if (c[2] == u':' && c[5] == u':' && digit(0) <= 9 && digit(1) <= 9 && digit(3) <= 9 &&
            digit(4) <= 9 && digit(6) <= 9 && digit(7) <= 9) {
            return ClockParts{int(digit(0) * 10 + digit(1)), int(digit(3) * 10 + digit(4)),
                              int(digit(6) * 10 + digit(7))};
        }
    }
    return std::nullopt;
}

qint32 Time2Num(const QString& text);
// A time of day as a file or a device gives one: three fields as Time2Num reads them, the hour
// of one or two digits up to 23, the minute and the second up to 59; its seconds after
// midnight, nothing for any other text (a duration such as "25:00:00", "12:60:00", "mm:ss").
std::optional<qint32> ClockTime2Num(const QString& text);
QString Num2Time(qint32 seconds);
qint32 JDate2Num(const QString& text);
QString JNum2Date(qint32 dayNumber);

qint32 DCount(const QString& pattern);
qint32 FCount(const QString& pattern);
QStringList ReadFileT(const QString& pattern);

// A file or a folder.
bool Exist(const QString& path);
// Bytes of a file; -1 for a folder or a missing file.
qint64 FileSize(const QString& path);
// Total and free bytes of the file system that holds the folder or drive.
qint64 DiskSize(const QString& path);
qint64 DiskRoom(const QString& path);
// The folder or drive exists.
bool GoodDrive(const QString& path);
// The folder or drive can be listed.
bool ReadTest(const QString& path);
// A file can be made (and is removed again) in the folder or drive.
bool WriteTest(const QString& path);

// Ascending sort of a numeric array in place.
template <std::ranges::random_access_range Range>
void ArraySortNum(Range& values) {
    std::ranges::sort(values);
}

// Smallest and largest element; 0 for an empty array.
template <std::ranges::forward_range Range>
auto MinL(const Range& values) {
    const auto it = std::ranges::min_element(values);
    return it == std::ranges::end(values) ? std::ranges::range_value_t<Range>{} : *it;
}

template <std::ranges::forward_range Range>
auto MaxL(const Range& values) {
    const auto it = std::ranges::max_element(values);
    return it == std::ranges::end(values) ? std::ranges::range_value_t<Range>{} : *it;
}

}  // namespace platform::dora
