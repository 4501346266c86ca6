#pragma once

#include <QString>
#include <optional>

// The rows of the download list and their linking marks, and the durations the list shows.
namespace device {

// One row: " ", the row number right-aligned in three, two blanks, the start date, two blanks,
// the start time, " ～ ", the end time, two blanks, the duration, the interval after two blanks
// (one for two digits) and " Sec". Texts are taken trimmed.
QString downloadRow(int rowNumber, const QString& startDate, const QString& startTime,
                    const QString& endTime, const QString& duration, int interval);

// The list frame's caption with the number of rows.
QString listCountCaption(int rows);

// The notice of a dump that ended before its end: the list holds only the recordings received
// whole.
inline const QString kDumpCutCaption = QStringLiteral(" ダウンロード");
inline const QString kDumpCutText =
    QStringLiteral("メモリデータの受信が途中で終わりました。表示は受信できた分だけです。");

// Seconds from start to end: the same day (86400 added when the end is the earlier time) or 1 to
// 5 days later; nothing for dates further apart, reversed or unreadable, or a time that is no
// time of day.
std::optional<qint64> recordingSeconds(const QString& startDate, const QString& endDate,
                                       const QString& startTime, const QString& endTime);

// "hh:mm:ss" with each field cut to its last two digits (360000 s gives "00:00:00").
QString durationText(qint64 seconds);

// Linking marks: "*" in place of the blanks before the number, so the number keeps its column.
bool rowMarked(const QString& row);
QString markRow(const QString& row);
QString unmarkRow(const QString& row);
// The mark taken off before a new download: three blanks before the number whatever its width.
QString unmarkRowBeforeDownload(const QString& row);

}  // namespace device
