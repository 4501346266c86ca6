/*
 * Lays out the walk summary as lines and carries them to and from the file. rtSummaryLines builds
 * the whole text in order, handing the Borg, rest and lap parts to one helper each, which append
 * to the same list. The lines then become either window text or code page 932 bytes. Reading goes
 * the other way and ends in the same function that makes the window text, so both routes stop at
 * the first "END". The small formatting pieces are shared with the main window's list.
 */
#include "live/RtSummary.h"

#include <algorithm>
#include <vector>

#include "common/FieldNumbers.h"
#include "common/LapTableRules.h"
#include "store/AtomicFile.h"
#include "store/Cp932.h"
#include "store/TimeText.h"

namespace live {

namespace {

using store::trimBlanks;

// Writes the Borg values by minute, with a heading and a rule before each phase. With both parts
// off, one line says so and no minutes follow; with one part off, its note stands beside the first
// heading and only the other column is listed.
void appendBorgBlock(QStringList& out, const RtSummaryInput& in) {
    const bool chestOn = in.chestMode != 1;
    const bool legsOn = in.legsMode != 1;
    if (!chestOn && !legsOn) {
        out << QStringLiteral(" 胸部 ボルグ値：ＯＦＦ") + QString(15, u' ') +
                   QStringLiteral("下肢 ボルグ値：ＯＦＦ");
        return;
    }
    const bool both = chestOn && legsOn;
    // The rule spans two columns, or just one when a part is off.
    const QString rule = u' ' + QString(both ? 64 : 16, u'-');
    QString heading = QStringLiteral(" 歩行前安静");
    if (!both) {
        heading += QString(15, QChar(0x3000)) + (chestOn ? QStringLiteral("下肢 ボルグ値：ＯＦＦ")
                                                         : QStringLiteral("胸部 ボルグ値：ＯＦＦ"));
    }
    out << heading << rule;
    // These limits must match those in rtBorgSlots, because the phase of a row is worked out from
    // its position in that list. For 3/6/3, rows 0 to 3 are the rest before, 4 to 9 the walk and
    // 10 to 12 the rest after.
    const int pre = std::clamp(in.preRestMin, 0, 24);
    const int walk = std::clamp(in.walkMin, 0, 25);
    const std::vector<int> minuteSlots = rtBorgSlots(in.preRestMin, in.walkMin, in.postRestMin);
    for (int i = 0; i < int(minuteSlots.size()); ++i) {
        const bool walking = i > pre && i <= pre + walk;
        const bool after = i > pre + walk;
        // With a walk of 0 minutes, row pre + 1 already belongs to the rest after the walk; the
        // second condition then leaves the row to the next branch.
        if (i == pre + 1 && walking) {
            out << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" 歩行テスト")
                << rule;
        } else if (i == pre + walk + 1) {
            out << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" 歩行後安静")
                << rule;
        }
        // Minutes restart with each phase: for 3/6/3, row 4 is walk minute 1 and row 10 is minute
        // 1 of the rest after.
        const int minute = after ? i - pre - walk : walking ? i - pre : i;
        const QString number = rightAlignedIn(QString::number(minute), 2) + u'：';
        // The slot is at most 74 because of the limits in rtBorgSlots, so it stays inside the 75
        // entries of both tables.
        const int slot = minuteSlots[std::size_t(i)];
        const QString chest = QStringLiteral("胸部 ボルグ値") + number +
                              rightAlignedIn(rtBorgText(in.borgChest[std::size_t(slot)]), 4);
        const QString legs =
            (after ? QStringLiteral("下肢 ボルグ値") : QStringLiteral("下肢部 ボルグ値")) + number +
            rightAlignedIn(rtBorgText(in.borgLegs[std::size_t(slot)]), 4);
        out << u' ' + (both ? chest + QString(15, u' ') + legs : chestOn ? chest : legs);
        out << QStringLiteral(" ");
    }
}

// Lists rests from entry 1 and ends at the first one without a length, so entries behind a gap are
// not shown. The "none" line appears only when entry 1 itself is empty.
void appendRestBlock(QStringList& out, const RtSummaryInput& in, const QString& separator) {
    for (int n = 1; n <= 10; ++n) {
        const QString length = trimBlanks(in.restLengthText[std::size_t(n)]);
        if (length.isEmpty()) {
            if (n == 1) {
                out << QStringLiteral(" 休止時刻・時間：無し");
            }
            return;
        }
        out << QStringLiteral(" 休止時刻・時間") + rightAlignedIn(QString::number(n), 2) +
                   separator + rtRestText(in.restStartText[std::size_t(n)], length);
        out << QStringLiteral(" ");
    }
}

// Follows the same pattern as the rests: the first empty lap ends the list, and entry 0 is not
// read. All laps share one lap length, so distance and speed on each line rest on the same figure.
void appendLapBlock(QStringList& out, const RtSummaryInput& in, const QString& separator) {
    const QString lapLength = trimBlanks(in.lapLength);
    for (int n = 1; n <= 20; ++n) {
        const QString lap = trimBlanks(in.lapText[std::size_t(n)]);
        if (lap.isEmpty()) {
            if (n == 1) {
                out << QStringLiteral(" ラップタイム：無し");
            }
            return;
        }
        const LapSpeedTexts speed = lapSpeedTexts(lap, lapLength);
        out << QStringLiteral(" ラップタイム") + rightAlignedIn(QString::number(n), 2) + separator +
                   lap + QStringLiteral(" / ") + lapLength + QStringLiteral(" m") +
                   QStringLiteral("   分速 :") + speed.perMinute + QStringLiteral("   時速 :") +
                   speed.perHour;
        out << QStringLiteral(" ");
    }
}

// The distance decides alone: when it is empty the line is 0 m, whatever the remainder holds. An
// empty remainder is written out as "無し" rather than dropped.
QString distanceLine(const RtSummaryInput& in, bool list) {
    const QString distance = trimBlanks(in.distance);
    const QString remainder = trimBlanks(in.remainder);
    if (distance.isEmpty()) {
        return QStringLiteral("  0 m");
    }
    const QString open = list ? QStringLiteral(" (端数") : QStringLiteral(" ( 端数");
    const QString tail = remainder.isEmpty()
                             ? open + QStringLiteral(" 無し)")
                             : open + QStringLiteral(" = ") + remainder + QStringLiteral(" m )");
    return QStringLiteral("  ") + distance + QStringLiteral(" m") + tail;
}

}  // namespace

QString rightAlignedIn(const QString& text, int n) {
    // Putting n blanks in front first means there are always n characters to take: "7" in 2 gives
    // " 7", and "123" in 2 gives "23".
    return (QString(n, u' ') + text).right(n);
}

QString rtBorgText(const QString& stored) {
    const QString value = trimBlanks(stored);
    if (value == QStringLiteral("0.1")) {
        return QStringLiteral("0");
    }
    if (value == QStringLiteral(".5")) {
        return QStringLiteral("0.5");
    }
    if (value == QStringLiteral("100")) {
        return QString();
    }
    return value;
}

// The table has 25 slots per phase. The first block begins with minute 0 and so ends at minute 24,
// while the others run from minute 1 to 25, in slots 25 to 49 and 50 to 74.
std::vector<int> rtBorgSlots(int pre, int walk, int post) {
    std::vector<int> minuteSlots;
    for (int m = 0; m <= std::clamp(pre, 0, 24); ++m) {
        minuteSlots.push_back(m);
    }
    for (int m = 1; m <= std::clamp(walk, 0, 25); ++m) {
        minuteSlots.push_back(24 + m);
    }
    for (int m = 1; m <= std::clamp(post, 0, 25); ++m) {
        minuteSlots.push_back(49 + m);
    }
    return minuteSlots;
}

QString rtRestText(const QString& start, const QString& length) {
    const QString s = trimBlanks(start);
    const QString l = trimBlanks(length);
    // The digits are cut out by position, so both texts must keep the full "hh:mm:ss" form:
    // "00:02:30" gives 02 and 30.
    return QStringLiteral("歩行開始より ") + s.mid(3, 2) + u'分' + s.mid(6, 2) +
           QStringLiteral("秒後に ") + l.mid(3, 2) + u'分' + l.mid(6, 2) + QStringLiteral("秒間");
}

LapSpeedTexts lapSpeedTexts(const QString& lapText, const QString& lapLength) {
    const int seconds = graphs::lapEntrySeconds(trimBlanks(lapText));
    bool isNumber = false;
    const int metres = trimBlanks(lapLength).toInt(&isNumber);
    // Checked before the division, so a lap of 0 s never becomes a divisor. The blanks are as wide
    // as a real speed, which keeps the columns in line.
    if (!isNumber || seconds <= 0) {
        return {QString(8, u' '), QString(8, u' ')};
    }
    // The conversion to double keeps the fraction: 30 m in 45 s is 40.0 m per minute, and 2.4 km
    // per hour.
    const double perMinute = double(metres) / seconds * 60.0;
    // The lap table shows the hourly speed to two decimals; this summary to one.
    return {rightAlignedIn(graphs::lapMminText(perMinute), 8),
            rightAlignedIn(
                mainwindow::fixedText(perMinute * 60.0 / 1000.0, 1) + QStringLiteral(" km"), 8)};
}

// Both targets go through the same sequence; the list differs in its lead blanks, some labels, and
// one more empty line after the name.
QStringList rtSummaryLines(const RtSummaryInput& in, RtSummaryTarget target) {
    const bool list = target == RtSummaryTarget::List;
    const QString valueLead = list ? QStringLiteral("  ") : QStringLiteral(" ");
    const QString separator = list ? QStringLiteral(" ：   ") : QStringLiteral(" ：  ");
    QStringList out;
    out << QString()
        << QStringLiteral(" RT_キャプチャ\u3000 歩行テストデータ\u3000一覧   （測定データ）")
        << u' ' + QString(55, u'-') << QString();
    out << QStringLiteral(" 検査日：") << u' ' + in.testDate << QString();
    out << QStringLiteral(" ＩＤ：") << u' ' + trimBlanks(in.patientId) << QString();
    out << QStringLiteral(" 名前：") << u' ' + trimBlanks(in.patientName) << QString();
    if (list) {
        out << QString();
    }
    out << QStringLiteral(" 歩行テスト時間：") << u' ' + in.phaseMinutesText << QString();
    out << QStringLiteral(" 測定間隔：")
        << u' ' + QString::number(in.intervalSec) + QStringLiteral(" 秒") << QString();
    out << QStringLiteral(" 歩行前安静開始時刻：") << u' ' + in.restStartTime << QString();
    out << (list ? QStringLiteral(" 歩行開始時刻") : QStringLiteral(" 歩行開始時刻:"))
        << u' ' + in.walkStartTime << QString();
    out << QStringLiteral(" 歩行開始後、中止までの時間：") << valueLead + in.stopAfterWalkStart
        << (list ? QStringLiteral(" ") : QString());
    out << QStringLiteral(" 歩行テスト終了時刻：") << valueLead + in.walkEndTime << QString();
    out << QStringLiteral(" 歩行テスト継続後終了時刻：") << valueLead + in.continuedEndTime
        << QString();
    out << QStringLiteral(" 歩行距離：") << distanceLine(in, list);
    const QString pad = list ? QString() : QStringLiteral(" ");
    out << pad << pad;
    appendBorgBlock(out, in);
    out << pad << pad << QString();
    appendRestBlock(out, in, separator);
    out << QString() << QString();
    appendLapBlock(out, in, separator);
    // The end mark has to come last, since rtSummaryText drops whatever follows it.
    out << QString() << QStringLiteral("END");
    return out;
}

QString rtSummaryText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line + QStringLiteral("\r\n");
        // The test comes after the append, so the end mark itself is part of the text.
        if (trimBlanks(line) == QStringLiteral("END")) {
            break;
        }
    }
    return text;
}

// Unlike the window text, this writes every line it is given, without looking for the end mark.
QByteArray rtSummaryBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += store::cp932::encode(line) + "\r\n";
    }
    return bytes;
}

QString rtSummaryTextOf(const QByteArray& bytes) {
    QStringList lines = store::cp932::decode(bytes).split(QStringLiteral("\r\n"));
    // The CR LF after the last line leaves an empty piece behind the split; kept, it would add a
    // blank line to a text without an end mark.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return rtSummaryText(lines);
}

bool writeRtSummaryFile(const QString& path, const QStringList& lines) {
    return store::writeFileAtomically(path, rtSummaryBytes(lines));
}

QString readRtSummaryFile(const QString& path) {
    bool ok = false;
    const QByteArray bytes = store::readWholeFile(path, &ok);
    // An empty result does not tell an unreadable file from an empty one.
    return ok ? rtSummaryTextOf(bytes) : QString();
}

}  // namespace live
