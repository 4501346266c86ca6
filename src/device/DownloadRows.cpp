/*
 * Writes the rows of the download list, works out how long a recording lasted, and sets or removes
 * the "*" mark of a row. The mark lives in the row text itself, so the marking functions depend on
 * the column layout that downloadRow produces.
 */
#include "device/DownloadRows.h"

#include "platform/Dora.h"

namespace device {

namespace {

QString rightAligned(int value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char(' '));
}

QString lastTwo(qint64 value) {
    return (QStringLiteral("00") + QString::number(value)).right(2);
}

QString pad(qsizetype digits) {
    if (digits == 1) {
        return QStringLiteral("   ");
    }
    return digits == 2 ? QStringLiteral("  ") : QStringLiteral(" ");
}

}  // namespace

QString downloadRow(int rowNumber, const QString& startDate, const QString& startTime,
                    const QString& endTime, const QString& duration, int interval) {
    // The blank in front is the column the mark later takes. Row 7 starts with three blanks, row
    // 12 with two and row 123 with one.
    return QLatin1Char(' ') + rightAligned(rowNumber, 3) + QStringLiteral("  ") +
           startDate.trimmed() + QStringLiteral("  ") + startTime.trimmed() +
           QStringLiteral(" ～ ") + endTime.trimmed() + QStringLiteral("  ") + duration.trimmed() +
           QLatin1Char(' ') + (QLatin1Char(' ') + QString::number(interval)).right(3) +
           QStringLiteral(" Sec");
}

QString listCountCaption(int rows) {
    return QStringLiteral("ダウンロードファイル リスト") + QStringLiteral(" 　総数［  ") +
           QString::number(rows) + QStringLiteral(" ］");
}

std::optional<qint64> recordingSeconds(const QString& startDate, const QString& endDate,
                                       const QString& startTime, const QString& endTime) {
    const qint64 days = platform::dora::JDate2Num(endDate) - platform::dora::JDate2Num(startDate);
    const std::optional<qint32> startOfDay = platform::dora::ClockTime2Num(startTime);
    const std::optional<qint32> endOfDay = platform::dora::ClockTime2Num(endTime);
    if (!startOfDay || !endOfDay) {
        return std::nullopt;
    }
    const qint64 start = *startOfDay;
    const qint64 end = *endOfDay;
    // Equal dates with an earlier end time are taken as a run past midnight: 23:50:00 to 00:10:00
    // gives 600 - 85800 + 86400 = 1200 seconds.
    if (days == 0) {
        return end - start + (end < start ? 86400 : 0);
    }
    // An end date before the start, or more than 5 days after it, gives no length.
    if (days >= 1 && days <= 5) {
        return end - start + 86400 * days;
    }
    return std::nullopt;
}

QString durationText(qint64 seconds) {
    // 3725 seconds make 1 hour, 2 minutes and 5 seconds, shown as "01:02:05".
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds - 3600 * hours) / 60;
    const qint64 rest = seconds - 3600 * hours - 60 * minutes;
    return lastTwo(hours) + QLatin1Char(':') + lastTwo(minutes) + QLatin1Char(':') + lastTwo(rest);
}

bool rowMarked(const QString& row) {
    // An unmarked row from downloadRow begins with a blank, so the first character is enough.
    return row.startsWith(QLatin1Char('*'));
}

QString markRow(const QString& row) {
    if (rowMarked(row)) {
        return row;
    }
    const QString trimmed = row.trimmed();
    // The first three characters hold the number and perhaps blanks after it: "7  " counts 1
    // digit, "12 " counts 2. The prefix then keeps the number in its column, as in "*  7" and "*
    // 12".
    const qsizetype digits = trimmed.left(3).trimmed().size();
    const QString prefix = digits == 1   ? QStringLiteral("*  ")
                           : digits == 2 ? QStringLiteral("* ")
                                         : QStringLiteral("*");
    return prefix + trimmed;
}

QString unmarkRow(const QString& row) {
    if (!rowMarked(row)) {
        return row;
    }
    // The four characters after the mark cover the number and its padding. The digit count picks
    // the blanks that downloadRow had put there, so marking and unmarking give back the same row.
    const qsizetype digits = row.trimmed().mid(1, 4).trimmed().size();
    return pad(digits) + row.mid(1).trimmed();
}

QString unmarkRowBeforeDownload(const QString& row) {
    if (!rowMarked(row)) {
        return row;
    }
    // The indent is three blanks whatever the number's length, so row 12 gets one more than
    // unmarkRow would give it.
    return QStringLiteral("   ") + row.mid(1).trimmed();
}

}  // namespace device
