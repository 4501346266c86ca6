/*
 * Converts clock and date texts to numbers and back, finds files by pattern, and examines folders
 * and disks. A plain hh:mm:ss text takes a direct route through clockParts, while other forms are
 * split into fields and checked one by one. Dates pass through a day count based on 1970, shifted
 * so that valid dates number from 1. The pattern calls share one matcher, and the drive calls
 * first turn a drive text into the current folder. Unreadable input shows in the return value: -1,
 * 0, nothing or an empty text, depending on the function.
 */
#include "platform/Dora.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <filesystem>
#include <limits>

namespace platform::dora {

namespace {

constexpr qint64 kSecondsPerDay = 86400;
constexpr QChar kFullWidthColon(0xFF1A);

// Needs v in 0..99, since a larger value would give a character past '9'; returns the place after
// the two digits so that calls can be chained.
QChar* putTwoDigits(QChar* at, int v) {
    at[0] = QLatin1Char(char('0' + v / 10));
    at[1] = QLatin1Char(char('0' + v % 10));
    return at + 2;
}

// Signs, blanks and digits of other scripts are refused, and the length limit keeps the later
// toInt or toLongLong from overflowing.
bool isAsciiNumber(QStringView text, qsizetype maxDigits) {
    if (text.isEmpty() || text.size() > maxDigits) {
        return false;
    }
    return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Days from 1970-01-01 on the Gregorian calendar carried back without end (year 0 exists).
qint64 daysFromCivil(qint64 year, qint64 month, qint64 day) {
    // The year is taken to start in March, so a leap day comes last and shifts no later month.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are lowered first to round down:
    // 0000/01/01 has become year -1 here and must land in era -1, not 0.
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    // Month lengths from March on follow the 153-days-in-five-months pattern: March 1 gives 0, and
    // February 29 gives (153 * 11 + 2) / 5 + 28 = 365.
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    qint64 year;
    int month;
    int day;
};

CivilDate civilFromDays(qint64 days) {
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters only on day 146096,
    // the end of an era, which would otherwise fall in year 400 instead of 399.
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool isLeapYear(qint64 year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(qint64 year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// The day before 0000/01/01, so that this date gets number 1 and 0 stays free to mean "no date".
const qint64 kDayZero = daysFromCivil(0, 1, 1) - 1;
const qint64 kLastDayNumber = daysFromCivil(9999, 12, 31) - kDayZero;

struct PathPattern {
    QString folder;
    QString name;
};

PathPattern splitPattern(const QString& pattern) {
    const qsizetype slash = pattern.lastIndexOf(u'/');
    if (slash < 0) {
        return {QStringLiteral("."), pattern};
    }
    return {pattern.left(slash + 1), pattern.mid(slash + 1)};
}

// Entries of the pattern's folder whose names match, in code-unit order whatever the locale.
QStringList matchingEntries(const QString& pattern, QDir::Filters kind) {
    const PathPattern parts = splitPattern(pattern);
    if (parts.name.isEmpty()) {
        return {};
    }
    const QStringList entries =
        QDir(parts.folder).entryList(kind | QDir::NoDotAndDotDot, QDir::Unsorted);
    const bool wildcard = parts.name.contains(u'*') || parts.name.contains(u'?');
    // The name is sought in the listing rather than asked of the file system, so its case must
    // agree even where the file system ignores case.
    if (!wildcard) {
        return entries.contains(parts.name) ? QStringList{parts.name} : QStringList{};
    }
    QString expression;
    for (const QChar c : parts.name) {
        if (c == u'*') {
            expression += QStringLiteral(".*");
        } else if (c == u'?') {
            expression += u'.';
        } else {
            // Escaping makes the dot in "*.KPF" a literal one.
            expression += QRegularExpression::escape(QString(c));
        }
    }
    // Anchored, so "*.KPF" does not find "a.kpf.bak".
    const QRegularExpression matcher(
        QRegularExpression::anchoredPattern(expression),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QStringList matches;
    for (const QString& entry : entries) {
        if (matcher.match(entry).hasMatch()) {
            matches.append(entry);
        }
    }
    matches.sort();
    return matches;
}

// The folder a path or a drive stands for: the program folder takes the place of a drive.
QString folderOf(const QString& path) {
    // A lone letter always counts as a drive, so a folder named "d" has to be passed as "./d".
    static const QRegularExpression drive(QStringLiteral(R"(^[A-Za-z]:?[\\/]?$)"));
    if (drive.match(path.trimmed()).hasMatch()) {
        return QDir::currentPath();
    }
    return path;
}

std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

qint32 Time2Num(const QString& text) {
    // "hh:mm:ss", the form every sample time has, read without taking the text apart.
    if (const std::optional<ClockParts> parts = clockParts(text)) {
        return parts->ofDay();
    }
    QString normalised = text;
    normalised.replace(kFullWidthColon, u':');
    const QStringList fields = normalised.split(u':');
    if (fields.size() > 3) {
        return -1;
    }
    qint64 seconds = 0;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString field = fields[i].trimmed();
        // Ten digits are enough for the largest 32-bit count, 2147483647.
        if (!isAsciiNumber(field, i == 0 ? 10 : 2)) {
            return -1;
        }
        seconds = seconds * 60 + field.toLongLong();
        // Tested after each field, so the next multiplication by 60 starts from a 32-bit value and
        // cannot overflow 64 bits.
        if (seconds > std::numeric_limits<qint32>::max()) {
            return -1;
        }
    }
    return static_cast<qint32>(seconds);
}

std::optional<qint32> ClockTime2Num(const QString& text) {
    if (const std::optional<ClockParts> parts = clockParts(text)) {
        // A text in the direct form but out of range ends here; the field checks below would
        // refuse it too.
        return parts->withinDay() ? std::optional<qint32>(parts->ofDay()) : std::nullopt;
    }
    QString normalised = text;
    normalised.replace(kFullWidthColon, u':');
    const QStringList fields = normalised.split(u':');
    if (fields.size() != 3) {
        return std::nullopt;
    }
    const int limits[] = {23, 59, 59};
    qint32 seconds = 0;
    for (qsizetype i = 0; i < 3; ++i) {
        const QString field = fields[i].trimmed();
        if (!isAsciiNumber(field, 2) || field.toInt() > limits[i]) {
            return std::nullopt;
        }
        // "7:05:09" goes 7, 425, 25509.
        seconds = seconds * 60 + field.toInt();
    }
    return seconds;
}

QString Num2Time(qint32 seconds) {
    qint64 count = seconds;
    if (count < 0) {
        // The remainder of a negative count is negative or zero; the second modulo brings -86400
        // to 0 rather than 86400.
        count = (count % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    }
    // Written digit by digit: the windows' time lists make thousands of these in one loading.
    const qint64 hours = count / 3600;
    const bool twoDigits = hours < 100;
    const QString longHours = twoDigits ? QString() : QString::number(hours);
    // The text starts uninitialised, so its length must match what is written below: 360000
    // seconds needs three hour digits plus six characters for ":00:00".
    QString text(longHours.size() + (twoDigits ? 8 : 6), Qt::Uninitialized);
    QChar* at = std::copy(longHours.begin(), longHours.end(), text.data());
    if (twoDigits) {
        at = putTwoDigits(at, static_cast<int>(hours));
    }
    *at++ = u':';
    at = putTwoDigits(at, static_cast<int>(count / 60 % 60));
    *at++ = u':';
    putTwoDigits(at, static_cast<int>(count % 60));
    return text;
}

qint32 JDate2Num(const QString& text) {
    const QStringList fields = text.trimmed().split(u'/');
    if (fields.size() != 3 || fields[0].size() != 4 || !isAsciiNumber(fields[0], 4) ||
        !isAsciiNumber(fields[1], 2) || !isAsciiNumber(fields[2], 2)) {
        return 0;
    }
    const int year = fields[0].toInt();
    const int month = fields[1].toInt();
    const int day = fields[2].toInt();
    // The month is tested before daysInMonth, which uses it as an array index.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
        return 0;
    }
    return static_cast<qint32>(daysFromCivil(year, month, day) - kDayZero);
}

QString JNum2Date(qint32 dayNumber) {
    if (dayNumber < 1 || dayNumber > kLastDayNumber) {
        return {};
    }
    const CivilDate date = civilFromDays(dayNumber + kDayZero);
    const QChar zero(u'0');
    return QStringLiteral("%1/%2/%3")
        .arg(date.year, 4, 10, zero)
        .arg(date.month, 2, 10, zero)
        .arg(date.day, 2, 10, zero);
}

qint32 DCount(const QString& pattern) {
    return static_cast<qint32>(matchingEntries(pattern, QDir::Dirs).size());
}

qint32 FCount(const QString& pattern) {
    return static_cast<qint32>(matchingEntries(pattern, QDir::Files).size());
}

QStringList ReadFileT(const QString& pattern) {
    return matchingEntries(pattern, QDir::Files);
}

bool Exist(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

qint64 FileSize(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

qint64 DiskSize(const QString& path) {
    const QStorageInfo storage(folderOf(path));
    return storage.isValid() && storage.isReady() ? storage.bytesTotal() : -1;
}

qint64 DiskRoom(const QString& path) {
    const QStorageInfo storage(folderOf(path));
    // Counts the bytes the current user may use, which can be less than all free space.
    return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
}

bool GoodDrive(const QString& path) {
    return QFileInfo(folderOf(path)).isDir();
}

bool ReadTest(const QString& path) {
    const QString folder = folderOf(path);
    if (!QFileInfo(folder).isDir()) {
        return false;
    }
    std::error_code error;
    // Opening the listing is the actual test; with an error code given, a refusal is reported
    // there instead of thrown. An empty folder still passes.
    std::filesystem::directory_iterator probe(nativePath(folder), error);
    return !error;
}

bool WriteTest(const QString& path) {
    const QString folder = folderOf(path);
    if (!QFileInfo(folder).isDir()) {
        return false;
    }
    // Creating a real file is the test, and the destructor removes it on return. The X's are
    // replaced to make a unique name, so no existing file is touched.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}

}  // namespace platform::dora
