#include <gtest/gtest.h>

#include <QDir>

#include "TestFolder.h"
#include "live/RtSummary.h"
#include "store/Cp932.h"

namespace {

using live::RtSummaryTarget;

// A 1/1/1 run with both Borg parts on: chest ".5" and legs "1" at minute 0, nothing entered
// later; one rest and two laps.
live::RtSummaryInput oneMinuteRun() {
    live::RtSummaryInput in;
    in.testDate = "2024/01/15";
    // The blanks around the number are there to be trimmed: the layout expects " 0042", with just
    // the one leading space of the line.
    in.patientId = " 0042 ";
    in.patientName = "ABC";
    in.phaseMinutesText = "1-1-1";
    in.intervalSec = 2;
    in.restStartTime = "10:00:00";
    in.walkStartTime = "10:01:00";
    in.walkEndTime = "10:02:00";
    in.distance = "250";
    in.remainder = "15";
    in.preRestMin = 1;
    in.walkMin = 1;
    in.postRestMin = 1;
    // "100" marks a minute without a rating and prints as four blanks, so the slots set below are
    // the only ones that show a value.
    in.borgChest.fill("100");
    in.borgLegs.fill("100");
    in.borgChest[0] = ".5";
    in.borgLegs[0] = "1";
    // Slot 25 is walk minute 1, as the walk block starts there and the post-walk block at 50. The
    // value "0.1" is expected in print as "   0", while ".5" in slot 0 becomes " 0.5".
    in.borgChest[25] = "0.1";
    // Rests and laps are numbered from 1, the number that is printed with them; entry 0 stays
    // unset.
    in.restStartText[1] = "00:01:10";
    in.restLengthText[1] = "00:00:40";
    in.lapText[1] = " 02分30秒";
    in.lapText[2] = "01分00秒";
    in.lapLength = "100";
    return in;
}

TEST(RtSummary, FileLayoutOfAShortRun) {
    const QStringList lines = live::rtSummaryLines(oneMinuteRun(), RtSummaryTarget::File);
    const QString blanks15(15, u' ');
    const QString rule64 = u' ' + QString(64, u'-');
    // Blank lines come in two kinds, "" and " ", and the comparison tells them apart. The
    // post-walk block also labels the legs 下肢, where the other two blocks have 下肢部.
    const QStringList expected = {
        "",
        QStringLiteral(" RT_キャプチャ\u3000 歩行テストデータ\u3000一覧   （測定データ）"),
        u' ' + QString(55, u'-'),
        "",
        QStringLiteral(" 検査日："),
        " 2024/01/15",
        "",
        QStringLiteral(" ＩＤ："),
        " 0042",
        "",
        QStringLiteral(" 名前："),
        " ABC",
        "",
        QStringLiteral(" 歩行テスト時間："),
        " 1-1-1",
        "",
        QStringLiteral(" 測定間隔："),
        QStringLiteral(" 2 秒"),
        "",
        QStringLiteral(" 歩行前安静開始時刻："),
        " 10:00:00",
        "",
        QStringLiteral(" 歩行開始時刻:"),
        " 10:01:00",
        "",
        QStringLiteral(" 歩行開始後、中止までの時間："),
        " ",
        "",
        QStringLiteral(" 歩行テスト終了時刻："),
        " 10:02:00",
        "",
        QStringLiteral(" 歩行テスト継続後終了時刻："),
        " ",
        "",
        QStringLiteral(" 歩行距離："),
        QStringLiteral("  250 m ( 端数 = 15 m )"),
        " ",
        " ",
        QStringLiteral(" 歩行前安静"),
        rule64,
        QStringLiteral(" 胸部 ボルグ値 0： 0.5") + blanks15 +
            QStringLiteral("下肢部 ボルグ値 0：   1"),
        " ",
        QStringLiteral(" 胸部 ボルグ値 1：    ") + blanks15 +
            QStringLiteral("下肢部 ボルグ値 1：    "),
        " ",
        " ",
        " ",
        QStringLiteral(" 歩行テスト"),
        rule64,
        QStringLiteral(" 胸部 ボルグ値 1：   0") + blanks15 +
            QStringLiteral("下肢部 ボルグ値 1：    "),
        " ",
        " ",
        " ",
        QStringLiteral(" 歩行後安静"),
        rule64,
        QStringLiteral(" 胸部 ボルグ値 1：    ") + blanks15 +
            QStringLiteral("下肢 ボルグ値 1：    "),
        " ",
        " ",
        " ",
        "",
        QStringLiteral(" 休止時刻・時間 1 ：  歩行開始より 01分10秒後に 00分40秒間"),
        " ",
        "",
        "",
        QStringLiteral(" ラップタイム 1 ：  02分30秒 / 100 m   分速 :  40.0 m   時速 :  2.4 km"),
        " ",
        QStringLiteral(" ラップタイム 2 ：  01分00秒 / 100 m   分速 : 100.0 m   時速 :  6.0 km"),
        " ",
        "",
        "END",
    };
    // The sizes must agree before the loop, which indexes both lists by the same i.
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The number in the message counts from 1, so it is one more than the index the other
        // tests use.
        EXPECT_EQ(lines[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    }
}

// Where the on-screen list differs from the file: the rest of each line is the same.
TEST(RtSummary, ListDiffersFromTheFileInItsOwnPlaces) {
    const QStringList file = live::rtSummaryLines(oneMinuteRun(), RtSummaryTarget::File);
    const QStringList list = live::rtSummaryLines(oneMinuteRun(), RtSummaryTarget::List);
    // The extra line is a second empty one after the patient's name, at 13; what the file has at
    // 22, the walk start heading, is at 23 here.
    ASSERT_EQ(list.size(), file.size() + 1);
    EXPECT_EQ(list[12], "");
    EXPECT_EQ(list[13], "");
    EXPECT_EQ(list[23], QStringLiteral(" 歩行開始時刻"));
    EXPECT_EQ(list[27], "  ");
    EXPECT_EQ(list[28], " ");
    EXPECT_EQ(list[30], "  10:02:00");
    EXPECT_EQ(list[36], QStringLiteral("  250 m (端数 = 15 m )"));
    EXPECT_EQ(list[37], "");
    EXPECT_EQ(list[38], "");
    // Looked up by content, not index: these lines differ in having three blanks after the colon
    // where the file has two.
    EXPECT_TRUE(list.contains(
        QStringLiteral(" 休止時刻・時間 1 ：   歩行開始より 01分10秒後に 00分40秒間")));
    EXPECT_TRUE(list.contains(
        QStringLiteral(" ラップタイム 1 ：   02分30秒 / 100 m   分速 :  40.0 m   時速 :  2.4 km")));
}

TEST(RtSummary, DistanceLine) {
    // An empty distance prints as 0 m and drops the remainder, even though "15" is given. With a
    // distance, an empty remainder prints as 端数 無し. The two forms differ only in the blank after
    // the bracket.
    struct Case {
        QString distance, remainder, file, list;
    } cases[] = {
        {"", "15", "  0 m", "  0 m"},
        {" 320.5 ", "", QStringLiteral("  320.5 m ( 端数 無し)"),
         QStringLiteral("  320.5 m (端数 無し)")},
        {"300", "20", QStringLiteral("  300 m ( 端数 = 20 m )"),
         QStringLiteral("  300 m (端数 = 20 m )")},
    };
    for (const Case& c : cases) {
        live::RtSummaryInput in = oneMinuteRun();
        in.distance = c.distance;
        in.remainder = c.remainder;
        EXPECT_EQ(live::rtSummaryLines(in, RtSummaryTarget::File)[35], c.file)
            << c.distance.toStdString();
        EXPECT_EQ(live::rtSummaryLines(in, RtSummaryTarget::List)[36], c.list)
            << c.distance.toStdString();
    }
}

TEST(RtSummary, BorgBlockByModes) {
    live::RtSummaryInput in = oneMinuteRun();
    // Mode 1 switches a part off. With both off, a single line takes index 38, where the heading
    // of the pre-walk block stands otherwise.
    in.chestMode = 1;
    in.legsMode = 1;
    QStringList lines = live::rtSummaryLines(in, RtSummaryTarget::File);
    EXPECT_EQ(lines[38], QStringLiteral(" 胸部 ボルグ値：ＯＦＦ") + QString(15, u' ') +
                             QStringLiteral("下肢 ボルグ値：ＯＦＦ"));
    EXPECT_EQ(lines[39], " ");

    in.legsMode = 2;  // legs only, asked in the rests
    lines = live::rtSummaryLines(in, RtSummaryTarget::File);
    // With one part on, the heading itself says that the other is off, the rule shrinks from 64
    // dashes to 16, and each minute line holds one value.
    EXPECT_EQ(lines[38], QStringLiteral(" 歩行前安静") + QString(15, QChar(0x3000)) +
                             QStringLiteral("胸部 ボルグ値：ＯＦＦ"));
    EXPECT_EQ(lines[39], u' ' + QString(16, u'-'));
    EXPECT_EQ(lines[40], QStringLiteral(" 下肢部 ボルグ値 0：   1"));
    // The label 下肢 without 部 belongs to the post-walk block, so this line shows that the block is
    // still printed for the legs.
    EXPECT_TRUE(lines.contains(QStringLiteral(" 下肢 ボルグ値 1：    ")));
}

// Minutes 0..P, 1..W and 1..Q; a walk of none goes straight to the post-walk rest.
TEST(RtSummary, BorgMinutesFollowThePhases) {
    live::RtSummaryInput in = oneMinuteRun();
    in.preRestMin = 3;
    in.walkMin = 0;
    in.postRestMin = 2;
    // Slot 3 is the last pre-walk minute, and 50 and 51 are post-walk minutes 1 and 2. Slot 25
    // still holds "0.1" from oneMinuteRun but must not appear, because the walk has no minutes.
    in.borgChest[3] = "4";
    in.borgChest[50] = "5";
    in.borgChest[51] = "6";
    const QStringList lines = live::rtSummaryLines(in, RtSummaryTarget::File);
    EXPECT_FALSE(lines.contains(QStringLiteral(" 歩行テスト")));
    QStringList chest;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral(" 胸部 ボルグ値"))) {
            // The label takes 8 characters with its leading space; the 7 after it are a blank, the
            // minute, the wide colon and the value padded to 4, as in " 0： 0.5".
            chest << line.mid(8, 7);
        }
    }
    EXPECT_EQ(chest, QStringList({QStringLiteral(" 0： 0.5"), QStringLiteral(" 1：    "),
                                  QStringLiteral(" 2：    "), QStringLiteral(" 3：   4"),
                                  QStringLiteral(" 1：   5"), QStringLiteral(" 2：   6")}));
}

TEST(RtSummary, RestsAndLapsEndAtTheFirstGap) {
    live::RtSummaryInput in = oneMinuteRun();
    // Lap 3 and rest 3 are filled in but entry 2 of each is empty, so the lists must end after
    // entry 1 and not skip ahead.
    in.lapText[2] = "";
    in.lapText[3] = "01分00秒";
    in.restStartText[3] = "00:03:00";
    in.restLengthText[3] = "00:00:30";
    QStringList lines = live::rtSummaryLines(in, RtSummaryTarget::File);
    EXPECT_EQ(lines.filter(QStringLiteral("ラップタイム")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("休止時刻")).size(), 1);

    in.lapText.fill(QString());
    // The start of rest 1 is still set here; a blank length alone is enough to make it no rest.
    in.restLengthText.fill(" ");
    lines = live::rtSummaryLines(in, RtSummaryTarget::File);
    EXPECT_TRUE(lines.contains(QStringLiteral(" ラップタイム：無し")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" 休止時刻・時間：無し")));
}

TEST(RtSummary, LapSpeeds) {
    // Speed is length / seconds * 60 per minute, and that * 60 / 1000 per hour: 100 m in 150 s
    // gives 40.0 m and 2.4 km. Results are padded to 8 characters, and a zero time or a length
    // that is no number gives 8 blanks, which keeps the columns in line.
    struct Case {
        QString lap, length, perMinute, perHour;
    } cases[] = {
        {QStringLiteral("02分30秒"), "100", "  40.0 m", "  2.4 km"},
        {QStringLiteral("00分07秒"), "300", "2571.4 m", "154.3 km"},
        // 31.25 m/min: a half rounds away from zero.
        {QStringLiteral("03分12秒"), "100", "  31.3 m", "  1.9 km"},
        {QStringLiteral("00分00秒"), "100", "        ", "        "},
        {QStringLiteral("01分00秒"), "abc", "        ", "        "},
    };
    for (const Case& c : cases) {
        const live::LapSpeedTexts speed = live::lapSpeedTexts(c.lap, c.length);
        EXPECT_EQ(speed.perMinute, c.perMinute) << c.lap.toStdString();
        EXPECT_EQ(speed.perHour, c.perHour) << c.lap.toStdString();
    }
}

TEST(RtSummary, FileIsReplacedInCodePage932AndReadBackToEnd) {
    const QString path = testsupport::pathInProgramFolder("HK_DATA.TEXT");
    // The old content is longer than the new text, so a write that did not truncate would leave a
    // run of x behind, which the check for 100 of them finds.
    testsupport::writeFile(path, QByteArray(20000, 'x') + "\r\nEND\r\n");
    const QStringList lines = live::rtSummaryLines(oneMinuteRun(), RtSummaryTarget::File);
    ASSERT_TRUE(live::writeRtSummaryFile(path, lines));
    const QByteArray bytes = testsupport::readFile(path);
    EXPECT_TRUE(bytes.startsWith("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\nEND\r\n"));
    EXPECT_FALSE(bytes.contains(QByteArray(100, 'x')));
    EXPECT_EQ(store::cp932::decode(bytes), lines.join("\r\n") + "\r\n");
    const QString text = live::readRtSummaryFile(path);
    EXPECT_EQ(text, lines.join("\r\n") + "\r\n");
    EXPECT_EQ(live::readRtSummaryFile(testsupport::pathInProgramFolder("none.TEXT")), "");
}

TEST(RtSummary, ReadBackStopsAtTheFirstEnd) {
    const QString path = testsupport::pathInProgramFolder("HK_DATA.TEXT");
    // The end line is recognised despite the blanks around it, is returned as it stands, and
    // nothing after it is read: "B" is missing from the result.
    testsupport::writeFile(path, "\r\n A\r\n END \r\nB\r\n");
    EXPECT_EQ(live::readRtSummaryFile(path), "\r\n A\r\n END \r\n");
}

TEST(RtSummary, UnwritableFileFails) {
    // A folder under the file's name makes opening it for writing fail.
    QDir().mkpath(testsupport::pathInProgramFolder("HK_DATA.TEXT"));
    EXPECT_FALSE(
        live::writeRtSummaryFile(testsupport::pathInProgramFolder("HK_DATA.TEXT"), {"", "END"}));
}

}  // namespace
