/*
 * Turns a stored test record into the text rows of a list, in two steps. Loading first copies the
 * record's rests, laps, times and distance, trimmed, into the shared RT log globals and then
 * builds the summary input, largely from those globals, so a load replaces what they held before.
 * Laying out then reads only that input and appends rows in display order: head items, distance,
 * chest and legs ratings, rests and laps. Between the two steps the caller completes the input
 * with the values the record load does not set.
 */
#include "live/RtCaptureList.h"

#include <cstddef>
#include <vector>

#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/RtLogGlobals.h"
#include "store/TimeText.h"

namespace live {

namespace {

using store::trimBlanks;

QString captureListTime(const QString& stored) {
    return store::formatTimeText(trimBlanks(stored));
}

// Works on entries 1..10 and leaves index 0 alone. All ten are emptied first, because the copy can
// stop early and would otherwise leave rests of the previously loaded record behind.
void loadCaptureListRests(const store::Test_Record& r) {
    for (std::size_t n = 1; n <= 10; ++n) {
        g_RT_Rest_Start_Sec[n] = 0;
        g_RT_Rest_End_Sec[n] = 0;
        g_RT_Rest_Start_Text[n].clear();
        g_RT_Rest_Length_Text[n].clear();
    }
    for (std::size_t n = 1; n <= 10; ++n) {
        // Rest 1 is copied even without a length, so its start is kept. With lengths in 1, 2 and
        // 4, rests 1 and 2 are loaded and the gap at 3 ends the copy.
        if (n > 1 && trimBlanks(r.RT_Rest_Length_Text[n]).isEmpty()) {
            break;
        }
        g_RT_Rest_Start_Sec[n] = r.RT_Rest_Start_Sec[n];
        g_RT_Rest_End_Sec[n] = r.RT_Rest_End_Sec[n];
        g_RT_Rest_Start_Text[n] = trimBlanks(r.RT_Rest_Start_Text[n]);
        g_RT_Rest_Length_Text[n] = trimBlanks(r.RT_Rest_Length_Text[n]);
    }
}

// Like the rests, the 20 laps are emptied before the copy, so a record with fewer laps keeps none
// of the former one's.
void loadCaptureListLaps(const store::Test_Record& r) {
    for (std::size_t n = 1; n <= 20; ++n) {
        g_RT_Lap_Text[n].clear();
    }
    for (std::size_t n = 1; n <= 20; ++n) {
        const QString lap = trimBlanks(r.RT_Lap_Text[n]);
        if (n > 1 && lap.isEmpty()) {
            break;
        }
        g_RT_Lap_Text[n] = lap;
    }
}

// Writes one part's ratings, chest or legs, with a heading row where each phase begins. The same
// slots serve both parts; only the label, the mode and the value table differ.
void appendCaptureListBorg(QStringList& out, const RtSummaryInput& in, bool legs) {
    const QString label =
        legs ? QStringLiteral("下肢部 ボルグ値") : QStringLiteral("胸部 ボルグ値");
    // Mode 1 gives a single row and no headings or minutes; any other mode lists the values.
    if ((legs ? in.legsMode : in.chestMode) == 1) {
        out << u' ' + label + QStringLiteral("：ＯＦＦ");
        return;
    }
    const std::array<QString, 75>& values = legs ? in.borgLegs : in.borgChest;
    const std::vector<int> minuteSlots = rtBorgSlots(in.preRestMin, in.walkMin, in.postRestMin);
    for (const int slot : minuteSlots) {
        const bool walking = slot >= 25 && slot <= 49;
        const bool after = slot >= 50;
        // Turns a slot back into the minute of its own phase: slot 3 stays 3, slot 27 becomes walk
        // minute 3 and slot 52 becomes minute 3 after the walk.
        const int minute = after ? slot - 49 : walking ? slot - 24 : slot;
        // The rest before the walk starts at slot 0, the two later phases at their minute 1.
        // Without the phase test, slot 1 would print the first heading a second time.
        if (slot == 0 || (minute == 1 && (walking || after))) {
            out << QStringLiteral(" ")
                << (after     ? QStringLiteral(" 歩行後安静")
                    : walking ? QStringLiteral(" 歩行テスト")
                              : QStringLiteral(" 歩行前安静"))
                << u' ' + QString(16, u'-');
        }
        // The table lookup is unchecked, so the slots must lie in 0..74.
        out << u' ' + label + rightAlignedIn(QString::number(minute), 2) + u'：' +
                   rightAlignedIn(rtBorgText(values[std::size_t(slot)]), 3)
            << QStringLiteral(" ");
    }
}

void appendCaptureListRests(QStringList& out, const RtSummaryInput& in) {
    for (int n = 1; n <= 10; ++n) {
        const QString length = trimBlanks(in.restLengthText[std::size_t(n)]);
        // The first rest without a length ends the list; if that is rest 1, a row says there was
        // none.
        if (length.isEmpty()) {
            if (n == 1) {
                out << QStringLiteral(" 休止時刻・時間：無し") << QStringLiteral(" ");
            }
            return;
        }
        out << QStringLiteral(" 休止時刻・時間") + rightAlignedIn(QString::number(n), 2) +
                   QStringLiteral("： ") + rtRestText(in.restStartText[std::size_t(n)], length)
            << QStringLiteral(" ");
    }
}

void appendCaptureListLaps(QStringList& out, const RtSummaryInput& in) {
    const QString lapLength = trimBlanks(in.lapLength);
    for (int n = 1; n <= 20; ++n) {
        const QString lap = trimBlanks(in.lapText[std::size_t(n)]);
        // Same stop rule as for the rests: laps after the first empty one are not listed.
        if (lap.isEmpty()) {
            if (n == 1) {
                out << QStringLiteral(" ラップタイム：無し") << QStringLiteral(" ");
            }
            return;
        }
        const LapSpeedTexts speed = lapSpeedTexts(lap, lapLength);
        out << QStringLiteral(" ラップタイム") + rightAlignedIn(QString::number(n), 2) +
                   QStringLiteral("： ") + lap + QStringLiteral(" / ") + lapLength +
                   QStringLiteral(" m") + QStringLiteral("   分速 :") + speed.perMinute +
                   QStringLiteral("   時速 :") + speed.perHour
            << QStringLiteral(" ");
    }
}

// Only the text "0" counts as zero: an empty distance or remainder is listed as it stands.
QString captureListDistance(const RtSummaryInput& in) {
    const QString distance = trimBlanks(in.distance);
    const QString remainder = trimBlanks(in.remainder);
    if (distance == QStringLiteral("0")) {
        return QStringLiteral("  0 m");
    }
    const QString head = QStringLiteral("  ") + distance + QStringLiteral(" m");
    if (remainder == QStringLiteral("0")) {
        return head + QStringLiteral(" (端数 無し)");
    }
    // A distance of 350 with remainder 12 reads "  350 m + (端数 12 m)".
    return head + QStringLiteral(" + (端数 ") + remainder + QStringLiteral(" m)");
}

}  // namespace

// Fills the globals first and the summary input after them. The order matters: the input takes its
// dates, times, distance, rests and laps from the globals, so an assignment moved ahead of its
// load would pick up the previous record.
RtSummaryInput loadRtCaptureLog(const store::Test_Record& r) {
    loadCaptureListRests(r);
    loadCaptureListLaps(r);
    g_RT_Stop_After_Walk_Start = trimBlanks(r.RT_Stop_After_Walk_Start);
    g_RT_Test_Date = trimBlanks(r.RT_Test_Date);
    g_RT_Rest_Start_Time = captureListTime(r.RT_Rest_Start_Time);
    g_Walk_Start_Time_Text = captureListTime(r.RT_Walk_Start_Time);
    g_RT_Walk_End_Time = captureListTime(r.RT_Walk_End_Time);
    g_RT_Continued_End_Time = captureListTime(r.RT_Continued_End_Time);
    g_RT_Last_Tick_Time = captureListTime(r.RT_Last_Tick_Time);
    g_RT_Walk_Distance = trimBlanks(r.RT_Walk_Distance);
    g_Walk_Remainder = trimBlanks(r.RT_Walk_Remainder);

    RtSummaryInput in;
    in.testDate = g_RT_Test_Date;
    in.patientId = trimBlanks(r.Patient_ID);
    in.patientName = trimBlanks(r.Patient_Name);
    in.preRestMin = r.RT_Pre_Rest_Min;
    in.walkMin = r.RT_Walk_Min;
    in.postRestMin = r.RT_Post_Rest_Min;
    in.phaseMinutesText = QString::number(in.preRestMin) + QStringLiteral(" 分 - ") +
                          QString::number(in.walkMin) + QStringLiteral(" 分 - ") +
                          QString::number(in.postRestMin) + QStringLiteral(" 分");
    in.intervalSec = r.RT_Interval_Sec;
    in.restStartTime = g_RT_Rest_Start_Time;
    in.walkStartTime = g_Walk_Start_Time_Text;
    in.stopAfterWalkStart = g_RT_Stop_After_Walk_Start;
    in.walkEndTime = g_RT_Walk_End_Time;
    in.continuedEndTime = g_RT_Continued_End_Time;
    in.distance = g_RT_Walk_Distance;
    in.remainder = g_Walk_Remainder;
    // The ratings go straight from the record into the input and do not pass through the globals.
    // The loop runs over all slots, whatever the phase lengths.
    for (std::size_t i = 0; i < in.borgChest.size(); ++i) {
        in.borgChest[i] = trimBlanks(r.RT_Borg_Chest[i]);
        in.borgLegs[i] = trimBlanks(r.RT_Borg_Legs[i]);
    }
    in.restStartText = g_RT_Rest_Start_Text;
    in.restLengthText = g_RT_Rest_Length_Text;
    in.lapText = g_RT_Lap_Text;
    return in;
}

// Builds the rows in a fixed order; the blank rows are part of the layout and separate the blocks.
QStringList rtCaptureListLines(const RtSummaryInput& in) {
    QStringList out;
    out << QStringLiteral("  ")
        << QStringLiteral(" RT_キャプチャ\u3000 歩行テストデータ\u3000一覧   （保存ファイル）")
        << u' ' + QString(57, u'-');
    const std::pair<const char*, QString> items[] = {
        {" 検査日：", u' ' + in.testDate},
        {" ＩＤ：", u' ' + in.patientId},
        {" 名前：", u' ' + in.patientName},
        {" 歩行テスト時間：", u' ' + in.phaseMinutesText},
        {" 測定間隔：", u' ' + QString::number(in.intervalSec) + QStringLiteral(" 秒")},
        {" 歩行前安静開始時刻：", u' ' + in.restStartTime},
        {" 歩行開始時刻", u' ' + in.walkStartTime}};
    // Each item takes three rows: a spacer, its label and its value. The labels are UTF-8 char
    // literals and are decoded here.
    for (const auto& [label, value] : items) {
        out << QStringLiteral("  ") << QString::fromUtf8(label) << value;
    }
    out << QStringLiteral("  ") << QStringLiteral(" 歩行開始からの中止時間幅：")
        << QStringLiteral("  ") + in.stopAfterWalkStart;
    out << QStringLiteral(" ") << QStringLiteral(" 歩行テスト停止時刻：")
        << QStringLiteral("  ") + in.walkEndTime;
    out << QStringLiteral("  ") << QStringLiteral(" 歩行テスト継続後終了時刻：")
        << QStringLiteral("  ") + in.continuedEndTime;
    out << QString() << QStringLiteral(" 歩行距離：") << captureListDistance(in);
    out << QStringLiteral("  ") << QStringLiteral("  ") << QStringLiteral("  ");
    appendCaptureListBorg(out, in, false);
    out << QStringLiteral(" ") << QStringLiteral(" ");
    appendCaptureListBorg(out, in, true);
    out << QStringLiteral(" ") << QStringLiteral(" ");
    appendCaptureListRests(out, in);
    out << QStringLiteral(" ") << QStringLiteral(" ");
    appendCaptureListLaps(out, in);
    out << QString() << QStringLiteral("END");
    return out;
}

}  // namespace live
