/*
 * Checks the text list of a stored run line by line. The tests start from the record of
 * shortRun(), and all but the last pass it through listOf(), which loads it with loadRtCaptureLog
 * and turns the result into text with rtCaptureListLines. The load also writes shared globals of
 * the working log, which outlive a test; the last test reads those globals directly. The expected
 * texts fix the layout exactly, blank lines and padding included, and some checks address a line
 * by its index, so a line added near the top shifts them.
 */
#include <gtest/gtest.h>

#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/RtLogGlobals.h"
#include "live/RtCaptureList.h"
#include "store/TestRecord.h"

namespace {

// One blank and sixteen dashes, the line under a phase heading. The Borg tests find a phase by it
// and take the line above as the phase's name.
const QString kRule16 = u' ' + QString(16, u'-');

// A stored 1/1/1 run without rests or laps; texts padded as a record may hold them.
store::Test_Record shortRun() {
    // Rests, laps and the continued end time keep the record's defaults, which the list shows as
    // 無し or as a blank value.
    store::Test_Record r;
    r.Patient_Name = QStringLiteral("山田 花子   ");
    r.Patient_ID = QStringLiteral("0042  ");
    r.RT_Pre_Rest_Min = 1;
    r.RT_Walk_Min = 1;
    r.RT_Post_Rest_Min = 1;
    r.RT_Interval_Sec = 4;
    r.RT_Test_Date = QStringLiteral("2024/05/07");
    // The hour lacks its leading zero on purpose of the check: the list and the working log both
    // give "09:00:00".
    r.RT_Rest_Start_Time = QStringLiteral("9:00:00");
    r.RT_Walk_Start_Time = QStringLiteral("09:01:00 ");
    r.RT_Walk_End_Time = QStringLiteral("09:02:00");
    r.RT_Stop_After_Walk_Start = QStringLiteral("00:00:50");
    r.RT_Walk_Distance = QStringLiteral("450");
    r.RT_Walk_Remainder = QStringLiteral("12");
    // The code "100" prints as three blanks, so a minute that a test leaves alone still has its
    // line but shows no value.
    r.RT_Borg_Chest.fill(QStringLiteral("100"));
    r.RT_Borg_Legs.fill(QStringLiteral("100"));
    return r;
}

// Mode 0 lists a Borg section minute by minute, mode 1 reduces it to a single ＯＦＦ line. The lap
// length and both modes are set here after the load; the 100 m is what the lap speeds are worked
// out from.
QStringList listOf(const store::Test_Record& r, int chestMode = 0, int legsMode = 0) {
    live::RtSummaryInput in = live::loadRtCaptureLog(r);
    in.lapLength = QStringLiteral("100");
    in.chestMode = chestMode;
    in.legsMode = legsMode;
    return live::rtCaptureListLines(in);
}

// The lines of the list that start with text.
QStringList linesStarting(const QStringList& lines, const QString& text) {
    // Matches keep the order of the list, so an index into the result is the position among the
    // matching lines.
    QStringList found;
    for (const QString& line : lines) {
        if (line.startsWith(text)) {
            found << line;
        }
    }
    return found;
}

}  // namespace

// The head is 39 lines long, indexes 0 to 38, up to the blank lines before the Borg sections.
// Padded texts come out trimmed, such as "0042  " as " 0042".
TEST(RtCaptureList, HeadOfAStoredRun) {
    const QStringList lines = listOf(shortRun());
    const QStringList expected = {
        "  ",
        QStringLiteral(" RT_キャプチャ\u3000 歩行テストデータ\u3000一覧   （保存ファイル）"),
        u' ' + QString(57, u'-'),
        "  ",
        QStringLiteral(" 検査日："),
        " 2024/05/07",
        "  ",
        QStringLiteral(" ＩＤ："),
        " 0042",
        "  ",
        QStringLiteral(" 名前："),
        QStringLiteral(" 山田 花子"),
        "  ",
        QStringLiteral(" 歩行テスト時間："),
        QStringLiteral(" 1 分 - 1 分 - 1 分"),
        "  ",
        QStringLiteral(" 測定間隔："),
        QStringLiteral(" 4 秒"),
        "  ",
        QStringLiteral(" 歩行前安静開始時刻："),
        " 09:00:00",
        "  ",
        QStringLiteral(" 歩行開始時刻"),
        " 09:01:00",
        "  ",
        QStringLiteral(" 歩行開始からの中止時間幅："),
        "  00:00:50",
        " ",
        QStringLiteral(" 歩行テスト停止時刻："),
        "  09:02:00",
        "  ",
        QStringLiteral(" 歩行テスト継続後終了時刻："),
        "  ",
        "",
        QStringLiteral(" 歩行距離："),
        QStringLiteral("  450 m + (端数 12 m)"),
        "  ",
        "  ",
        "  ",
    };
    // The list must go on after the head; the assertion also keeps a list that is too short from
    // reaching the comparison.
    ASSERT_GT(lines.size(), expected.size());
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
}

// Chest off, legs on: one line for the chest, every minute for the legs with the stored codes
// turned into what they mean; no rests and no laps.
TEST(RtCaptureList, OffScaleBorgCodesAndNoRestsOrLaps) {
    // The Borg tables hold the three phases in fixed places: the rest before the walk from index 0
    // (minute 0), the walk from 25 (minute 1) and the rest after it from 50 (minute 1).
    store::Test_Record r = shortRun();
    // "0.1" is listed as 0 and ".5" as 0.5, while "200" is printed as it stands. Values are set
    // right in three columns.
    r.RT_Borg_Legs[0] = QStringLiteral("0.1");
    r.RT_Borg_Legs[1] = QStringLiteral(".5");
    r.RT_Borg_Legs[25] = QStringLiteral("100");
    r.RT_Borg_Legs[50] = QStringLiteral("200");
    const QStringList lines = listOf(r, 1, 0);
    const QStringList expected = {
        QStringLiteral(" 胸部 ボルグ値：ＯＦＦ"),
        " ",
        " ",
        " ",
        QStringLiteral(" 歩行前安静"),
        kRule16,
        QStringLiteral(" 下肢部 ボルグ値 0：  0"),
        " ",
        QStringLiteral(" 下肢部 ボルグ値 1：0.5"),
        " ",
        " ",
        QStringLiteral(" 歩行テスト"),
        kRule16,
        QStringLiteral(" 下肢部 ボルグ値 1：   "),
        " ",
        " ",
        QStringLiteral(" 歩行後安静"),
        kRule16,
        QStringLiteral(" 下肢部 ボルグ値 1：200"),
        " ",
        " ",
        " ",
        QStringLiteral(" 休止時刻・時間：無し"),
        " ",
        " ",
        " ",
        QStringLiteral(" ラップタイム：無し"),
        " ",
        "",
        "END",
    };
    // Index 39 is the first line after the head, so this compares the whole remainder of the list
    // down to "END".
    EXPECT_EQ(lines.mid(39), expected);
    const QStringList legsOff = listOf(r, 0, 1);
    EXPECT_EQ(linesStarting(legsOff, QStringLiteral(" 下肢部")),
              QStringList({QStringLiteral(" 下肢部 ボルグ値：ＯＦＦ")}));
    // A 1/1/1 run has four chest lines: minutes 0 and 1 before the walk, one in the walk and one
    // after it.
    EXPECT_EQ(linesStarting(legsOff, QStringLiteral(" 胸部")).size(), 4);
}

// A 3/6/3 run gives 4 + 6 + 3 = 13 lines per section, because only the first phase has a minute 0.
TEST(RtCaptureList, BorgSectionsListEveryMinuteOfEachPhase) {
    store::Test_Record r = shortRun();
    r.RT_Pre_Rest_Min = 3;
    r.RT_Walk_Min = 6;
    r.RT_Post_Rest_Min = 3;
    // Index 3 is minute 3 before the walk, 30 is walk minute 30 - 24 = 6, and 52 is minute 52 - 49
    // = 3 after it.
    r.RT_Borg_Chest[3] = QStringLiteral("3");
    r.RT_Borg_Chest[30] = QStringLiteral("7");
    r.RT_Borg_Chest[52] = QStringLiteral("10");
    const QStringList lines = listOf(r);
    for (const QString& label :
         {QStringLiteral(" 胸部 ボルグ値"), QStringLiteral(" 下肢部 ボルグ値")}) {
        SCOPED_TRACE(label.toStdString());
        QStringList phases;
        QList<int> perPhase;
        for (int i = 0; i < lines.size(); ++i) {
            // The chest and legs sections use the same headings and rules, so the line after the
            // rule decides whose phase it is. Looking one line ahead stays in range because the
            // list closes with "END", which is neither a rule nor a Borg line.
            if (lines[i] == kRule16 && lines[i + 1].startsWith(label)) {
                phases << lines[i - 1];
                perPhase << 0;
            } else if (lines[i].startsWith(label) && !perPhase.isEmpty()) {
                ++perPhase.last();
                // Each value line is followed by a line of one blank.
                EXPECT_EQ(lines[i + 1], " ");
            }
        }
        EXPECT_EQ(phases, QStringList({QStringLiteral(" 歩行前安静"), QStringLiteral(" 歩行テスト"),
                                       QStringLiteral(" 歩行後安静")}));
        EXPECT_EQ(perPhase, QList<int>({4, 6, 3}));
    }
    // Positions run through all phases: walk minute 6 is at 4 + 5 = 9 and the last minute after
    // the walk at 4 + 6 + 2 = 12.
    const QStringList chest = linesStarting(lines, QStringLiteral(" 胸部 ボルグ値"));
    ASSERT_EQ(chest.size(), 13);
    EXPECT_EQ(chest[0], QStringLiteral(" 胸部 ボルグ値 0：   "));
    EXPECT_EQ(chest[3], QStringLiteral(" 胸部 ボルグ値 3：  3"));
    EXPECT_EQ(chest[9], QStringLiteral(" 胸部 ボルグ値 6：  7"));
    EXPECT_EQ(chest[12], QStringLiteral(" 胸部 ボルグ値 3： 10"));
}

// A distance of "0" drops the remainder altogether, even when one is stored; otherwise a remainder
// of "0" reads 無し and other texts are put in as they are.
TEST(RtCaptureList, DistanceLine) {
    const struct {
        const char *distance, *remainder, *line;
    } cases[] = {
        {"0", "12", "  0 m"},
        {"450", "0", "  450 m (端数 無し)"},
        {"450", "12", "  450 m + (端数 12 m)"},
        // Only the text "0" counts as none.
        {"450", "", "  450 m + (端数  m)"},
        {"", "0", "   m (端数 無し)"},
    };
    for (const auto& c : cases) {
        store::Test_Record r = shortRun();
        r.RT_Walk_Distance = QString::fromUtf8(c.distance);
        r.RT_Walk_Remainder = QString::fromUtf8(c.remainder);
        // Index 35 is the line below the 歩行距離 heading. value() gives an empty string past the end,
        // so a short list fails the comparison instead of reading out of range.
        EXPECT_EQ(listOf(r).value(35), QString::fromUtf8(c.line))
            << c.distance << "/" << c.remainder;
    }
}

TEST(RtCaptureList, RestsUpToTheFirstWithoutALength) {
    store::Test_Record r = shortRun();
    // Slots count from 1, as the printed rest numbers do.
    r.RT_Rest_Start_Text[1] = QStringLiteral("00:02:30");
    r.RT_Rest_Length_Text[1] = QStringLiteral("00:00:45");
    r.RT_Rest_Start_Text[2] = QStringLiteral("00:04:05");
    r.RT_Rest_Length_Text[2] = QStringLiteral("00:01:10 ");
    // Slot 3 has no length, so the list ends after rest 2 and the filled slot 4 is not shown.
    r.RT_Rest_Start_Text[4] = QStringLiteral("00:05:00");
    r.RT_Rest_Length_Text[4] = QStringLiteral("00:00:10");
    const QStringList lines = listOf(r);
    const qsizetype at =
        lines.indexOf(QStringLiteral(" 休止時刻・時間 1： 歩行開始より 02分30秒後に 00分45秒間"));
    ASSERT_GE(at, 0);
    // After rest 2 come only blank lines, which shows that rest 4 was left out.
    EXPECT_EQ(lines.mid(at + 1, 5),
              QStringList(
                  {" ", QStringLiteral(" 休止時刻・時間 2： 歩行開始より 04分05秒後に 01分10秒間"),
                   " ", " ", " "}));

    // All ten slots filled, with starts from 00:00:00 to 00:09:00. The first start of zero still
    // counts, since the length decides whether a rest is listed.
    for (int n = 1; n <= 10; ++n) {
        r.RT_Rest_Start_Text[n] = QStringLiteral("00:0%1:00").arg(n - 1);
        r.RT_Rest_Length_Text[n] = QStringLiteral("00:00:30");
    }
    const QStringList rests = linesStarting(listOf(r), QStringLiteral(" 休止時刻・時間"));
    ASSERT_EQ(rests.size(), 10);
    EXPECT_EQ(rests.last(),
              QStringLiteral(" 休止時刻・時間10： 歩行開始より 09分00秒後に 00分30秒間"));
}

TEST(RtCaptureList, LapsWithTheirSpeeds) {
    store::Test_Record r = shortRun();
    r.RT_Lap_Text[1] = QStringLiteral("01分20秒");
    r.RT_Lap_Text[2] = QStringLiteral("00分00秒");
    const QStringList lines = listOf(r);
    EXPECT_EQ(
        linesStarting(lines, QStringLiteral(" ラップタイム")),
        QStringList(
            {QStringLiteral(" ラップタイム 1： 01分20秒 / 100 m   分速 :  75.0 m   時速 :  4.5 km"),
             // A lap of no time has no speed: its columns stay blank.
             QStringLiteral(" ラップタイム 2： 00分00秒 / 100 m   分速 :") + QString(8, u' ') +
                 QStringLiteral("   時速 :") + QString(8, u' ')}));
    EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({" ", "", "END"}));

    // Twenty laps fill the table; the two-digit number takes the place of the blank before a
    // single digit.
    for (int n = 1; n <= 20; ++n) {
        r.RT_Lap_Text[n] = QStringLiteral("01分00秒");
    }
    const QStringList laps = linesStarting(listOf(r), QStringLiteral(" ラップタイム"));
    ASSERT_EQ(laps.size(), 20);
    EXPECT_TRUE(laps.last().startsWith(QStringLiteral(" ラップタイム20： 01分00秒")));
}

// The log the list reads is refreshed whole: nothing of an earlier test's rests or laps stays.
TEST(RtCaptureList, RefreshesTheWorkingLog) {
    // Every global filled here holds a value that the load has to replace or clear, so a slot it
    // skipped would show up as 99 or "old".
    g_RT_Rest_Start_Sec.fill(99);
    g_RT_Rest_Start_Text.fill(QStringLiteral("old"));
    g_RT_Rest_Length_Text.fill(QStringLiteral("old"));
    g_RT_Lap_Text.fill(QStringLiteral("old"));
    g_RT_Continued_End_Time = QStringLiteral("old");
    store::Test_Record r = shortRun();
    r.RT_Rest_Start_Sec[1] = 150;
    r.RT_Rest_End_Sec[1] = 195;
    r.RT_Rest_Start_Text[1] = QStringLiteral("00:02:30");
    r.RT_Rest_Length_Text[1] = QStringLiteral("00:00:45");
    // Slot 2 has no length, so this third rest lies behind the gap and must not reach the working
    // log.
    r.RT_Rest_Start_Sec[3] = 400;
    r.RT_Rest_Length_Text[3] = QStringLiteral("00:00:10");
    r.RT_Lap_Text[1] = QStringLiteral("01分20秒 ");
    // A lap of blanks alone counts as empty once trimmed and ends the laps, so the text in slot 3
    // is dropped as well.
    r.RT_Lap_Text[2] = QStringLiteral("   ");
    r.RT_Lap_Text[3] = QStringLiteral("01分10秒");
    r.RT_Last_Tick_Time = QStringLiteral("9:5:3");
    // The returned input is not needed here; the checks read the globals that the load writes.
    live::loadRtCaptureLog(r);
    EXPECT_EQ(g_RT_Rest_Start_Sec[1], 150);
    EXPECT_EQ(g_RT_Rest_End_Sec[1], 195);
    EXPECT_EQ(g_RT_Rest_Length_Text[1], "00:00:45");
    // Slot 3 is the telling one: its 400 s in the record becomes 0, as the slots behind the gap
    // are cleared and not copied.
    for (std::size_t n = 2; n <= 10; ++n) {
        EXPECT_EQ(g_RT_Rest_Start_Sec[n], 0) << n;
        EXPECT_EQ(g_RT_Rest_Start_Text[n], "") << n;
    }
    EXPECT_EQ(g_RT_Lap_Text[1], QStringLiteral("01分20秒"));
    EXPECT_EQ(g_RT_Lap_Text[3], "");
    EXPECT_EQ(g_RT_Lap_Text[20], "");
    EXPECT_EQ(g_RT_Rest_Start_Time, "09:00:00");
    EXPECT_EQ(g_Walk_Start_Time_Text, "09:01:00");
    EXPECT_EQ(g_RT_Last_Tick_Time, "09:05:03");
    EXPECT_EQ(g_RT_Continued_End_Time, "");
    EXPECT_EQ(g_RT_Test_Date, "2024/05/07");
    EXPECT_EQ(g_RT_Stop_After_Walk_Start, "00:00:50");
    EXPECT_EQ(g_RT_Walk_Distance, "450");
    EXPECT_EQ(g_Walk_Remainder, "12");
}
