#include "device/WristOxScan.h"

#include <algorithm>
#include <utility>

#include "device/DigitText.h"
#include "device/DownloadGlobals.h"
#include "device/DownloadRows.h"
#include "platform/Dora.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace device {

namespace {

constexpr int kMaxRecordings = 250;
constexpr int kHeaderChars = 54;
constexpr int kBlockChars = 27;
constexpr int kSampleChars = 9;
constexpr int kClosingZeroBytes = 9;

// The next occurrence of a digit run that starts on a byte's first digit, at or after a
// position. The scan asks for ever later positions, so the last answer is kept: every start up
// to the occurrence found gives that occurrence again.
class AlignedFinder {
public:
    AlignedFinder(const QByteArray& text, QByteArray needle)
        : m_text(text), m_needle(std::move(needle)) {}

    qint64 next(qint64 from) {
        from = from < 1 ? 1 : (from + 1) / 3 * 3 + 1;
        if (m_from > 0 && from >= m_from && (m_at == 0 || from <= m_at)) {
            return m_at;
        }
        m_from = from;
        m_at = 0;
        for (qsizetype i = from - 1;; ++i) {
            i = m_text.indexOf(m_needle, i);
            if (i < 0) {
                break;
            }
            if (i % 3 == 0) {
                m_at = i + 1;
                break;
            }
        }
        return m_at;
    }

private:
    const QByteArray& m_text;
    QByteArray m_needle;
    qint64 m_from = 0;
    qint64 m_at = 0;
};

bool allZeroDigits(const QByteArray& text, qint64 pos, qint64 length) {
    if (pos < 1 || pos - 1 + length > text.size()) {
        return false;
    }
    for (qint64 i = pos - 1; i < pos - 1 + length; ++i) {
        if (text[i] != '0') {
            return false;
        }
    }
    return true;
}

// Where the closing zero bytes of the dump begin, or just past its end when it has none.
qint64 closingZerosStart(const QByteArray& text) {
    qint64 end = text.size();
    while (end >= 3 && allZeroDigits(text, end - 2, 3)) {
        end -= 3;
    }
    return text.size() - end >= 3 * kClosingZeroBytes ? end + 1 : text.size() + 1;
}

QString twoDigits(const QByteArray& text, qint64 pos) {
    return QString::fromLatin1(text.mid(pos, 2));
}

// A time block (month, day, -, year, minute, -, second, hour, -) at `pos`.
struct TimeBlock {
    QString month, day, year, minute, second, hour;

    TimeBlock(const QByteArray& text, qint64 pos)
        : month(twoDigits(text, pos)),
          day(twoDigits(text, pos + 3)),
          year(twoDigits(text, pos + 9)),
          minute(twoDigits(text, pos + 12)),
          second(twoDigits(text, pos + 18)),
          hour(twoDigits(text, pos + 21)) {}

    QString time() const { return hour + QLatin1Char(':') + minute + QLatin1Char(':') + second; }

    // "yyyy/mm/dd" with years 00..29 in this century, 30..99 in the last; empty when the digits
    // are no date.
    QString date() const {
        bool yearOk = false;
        const int shortYear = year.toInt(&yearOk);
        const QDate when(shortYear + (shortYear < 30 ? 2000 : 1900), month.toInt(), day.toInt());
        return yearOk && when.isValid() ? when.toString(QStringLiteral("yyyy/MM/dd")) : QString();
    }
};

int wholeDaysOf(double seconds, int most) {
    int days = 0;
    while (days < most && seconds >= 86400.0 * (days + 1)) {
        ++days;
    }
    return days;
}

void recordingDuration(int n) {
    g_DL_Session_Index = n;
    if (const auto seconds =
            recordingSeconds(g_Rec_Start_Date, g_Rec_End_Date, g_Rec_Start_Time, g_Rec_End_Time)) {
        g_Window_Samples = int(*seconds);
    }
    g_Rec_Length_Text = durationText(g_Window_Samples);
    g_DL_Session_Length[n] = g_Rec_Length_Text;
}

bool rowUsable(int interval) {
    return g_Rec_Start_Time.trimmed() != QStringLiteral("00:00:00") && interval > 0 &&
           interval <= 4 && g_Rec_Length_Text.trimmed() != QStringLiteral("00:00:00") &&
           g_Rec_Start_Date.trimmed().size() == 10;
}

// Adds recording n's row when it passes the row check.
void listRecording(RecordingScan& scan, int n) {
    const int interval = g_DL_Session_Interval[n];
    if (!rowUsable(interval)) {
        return;
    }
    const int row = int(scan.rows.size()) + 1;
    scan.rows.append(downloadRow(row, g_Rec_Start_Date, g_Rec_Start_Time, g_Rec_End_Time,
                                 g_Rec_Length_Text, interval));
    scan.rowSession[row] = n;
}

// The last recording of a "2500" dump is timed back from its end by its sample count: its
// header's start is not to be trusted. Its own row, if it had one, gives way to the corrected
// one; no other recording's row is touched.
void correctLastRecording(RecordingScan& scan, int n) {
    const int rows = int(scan.rows.size());
    if (rows > 0 && scan.rowSession[rows] == n) {
        scan.rows.removeLast();
        scan.rowSession[rows] = 0;
    }
    // n samples span n - 1 intervals, as every other recording's length counts them.
    const qint64 seconds = qint64(g_Sample_Interval) * std::max(g_DL_Count - 1, 0);
    g_Rec_Length_Text = durationText(seconds);
    g_DL_Session_Length[n] = g_Rec_Length_Text;

    const QStringList fields = g_Rec_Length_Text.split(QLatin1Char(':'));
    int hours = fields.value(0).toInt();
    if (hours >= 24 && hours <= 215) {
        hours %= 24;
    }
    const qint32 reduced = hours * 3600 + fields.value(1).toInt() * 60 + fields.value(2).toInt();
    qint32 start = platform::dora::Time2Num(g_Rec_End_Time) - reduced;
    if (start < 0) {
        start += 86400;
    }
    g_Rec_Start_Time = platform::dora::Num2Time(start);
    g_DL_Session_Start_Time[n] = g_Rec_Start_Time;
    listRecording(scan, n);

    const int days = wholeDaysOf(double(seconds), 4);
    g_DL_Session_Start_Date[n] =
        platform::dora::JNum2Date(platform::dora::JDate2Num(g_DL_Session_End_Date[n]) - days);
}

}  // namespace

RecordingScan scanRecordings(const QByteArray& text, bool wristox, const QDate& today, qint64 step,
                             const std::function<void(qint64 position)>& onStep) {
    RecordingScan scan;
    const qint64 length = text.size();
    AlignedFinder syncs(text, QByteArrayLiteral("254253251"));
    AlignedFinder marks(text, QByteArrayLiteral("2520"));
    AlignedFinder memoryEnds(text, QByteArrayLiteral("252") + QByteArray(28, '0'));
    AlignedFinder zeroRuns(text, QByteArray(28, '0'));
    const qint64 closingZeros = closingZerosStart(text);
    qint64 progress = 0;
    int n = 1;
    g_DL_Session_Count = n;

    for (qint64 pos = 1; pos <= length; pos += 3) {
        if (groupValue(text, pos) > 250) {
            continue;
        }
        if (n == 1) {
            if (wristox) {
                g_Sample_Interval = groupValue(text, 1);
                g_DL_Session_Interval[1] = g_Sample_Interval;
                pos += 36;
            } else {
                g_Sample_Interval = 4;
                pos += 27;
            }
        }
        const TimeBlock endBlock(text, pos);
        const TimeBlock startBlock(text, pos + kBlockChars);
        pos += kHeaderChars;
        g_DL_Count = 0;

        g_DL_Session_Start_Pos[n] = qint32(pos);
        bool last = false;
        // The dump ends inside this recording: neither a sync, a marker nor the closing zeros
        // came after it.
        bool cut = false;
        if (wristox) {
            if (const qint64 sync = syncs.next(pos); sync > 0) {
                g_DL_Session_End_Pos[n] = qint32(sync + 17);
                g_DL_Session_Interval[n + 1] = groupValue(text, sync + 9);
            } else {
                g_DL_Session_End_Pos[n] = qint32(closingZeros);
                cut = closingZeros > length;
            }
        } else {
            if (const qint64 mark = marks.next(pos); mark > 0) {
                g_DL_Session_End_Pos[n] =
                    qint32(groupValue(text, mark + 3) < 99 ? mark + 3 : marks.next(mark + 3) + 3);
                g_DL_Session_Interval[n] = g_Sample_Interval;
            } else {
                g_DL_Session_End_Pos[n] = qint32(length + 1);
                g_DL_Session_Interval[n] = g_Sample_Interval;
                cut = true;
            }
            const qint64 end = g_DL_Session_End_Pos[n];
            if (const qint64 memoryEnd = memoryEnds.next(pos);
                memoryEnd > 0 && memoryEnd == end - 3 && memoryEnds.next(end + 3) == 0) {
                g_DL_Session_End_Pos[n] = qint32(zeroRuns.next(pos) - 1);
                last = true;
            }
        }

        const int interval = g_DL_Session_Interval[n];
        if (startBlock.day == QStringLiteral("00")) {
            const double seconds =
                double(g_DL_Session_End_Pos[n] - g_DL_Session_Start_Pos[n]) / 9.0 * interval;
            g_DL_Session_Start_Date[n] =
                today.addDays(-wholeDaysOf(seconds, 3)).toString(QStringLiteral("yyyy/MM/dd"));
            g_DL_Session_End_Date[n] = today.toString(QStringLiteral("yyyy/MM/dd"));
            const QString startTime = startBlock.time();
            g_DL_Session_Start_Time[n] =
                startTime == QStringLiteral("00:00:00") ? QStringLiteral("00:00:01") : startTime;
        } else {
            g_DL_Session_Start_Date[n] = startBlock.date();
            // An end block that is no date (day 0) is read as the start's day.
            const QString endDate = endBlock.date();
            g_DL_Session_End_Date[n] = endDate.isEmpty() ? g_DL_Session_Start_Date[n] : endDate;
            g_DL_Session_Start_Time[n] = startBlock.time();
        }
        g_DL_Session_End_Time[n] = endBlock.time();
        g_Rec_Start_Date = g_DL_Session_Start_Date[n];
        g_Rec_End_Date = g_DL_Session_End_Date[n];
        g_Rec_Start_Time = g_DL_Session_Start_Time[n];
        g_Rec_End_Time = g_DL_Session_End_Time[n];

        recordingDuration(n);
        const qint64 headerSeconds = g_Window_Samples;
        if (!cut) {
            listRecording(scan, n);
        }

        int count = 0;
        do {
            ++count;
            pos += kSampleChars;
            if (pos < length && step > 0 && ++progress > step) {
                progress = 0;
                if (onStep) {
                    onStep(pos / step);
                }
            }
        } while (pos < g_DL_Session_End_Pos[n]);
        g_DL_Count = count - 1;
        g_DL_Session_Samples[n] = g_DL_Count;

        // A cut recording is listed only when its samples reach over its header's span: a row
        // never claims samples that did not arrive. Nothing comes after it.
        if (cut) {
            if (interval > 0 && headerSeconds <= qint64(g_DL_Count) * interval) {
                listRecording(scan, n);
            }
            break;
        }
        if (last) {
            correctLastRecording(scan, n);
        }

        if (allZeroDigits(text, pos, kHeaderChars)) {
            break;
        }
        pos += 24;
        if (allZeroDigits(text, pos + 3, kBlockChars)) {
            break;
        }
        ++n;
        g_DL_Session_Count = n;
        if (n > kMaxRecordings) {
            break;
        }
    }
    return scan;
}

}  // namespace device
