/*
 * Builds device dumps with oxisim, runs device::scanRecordings over their digit text and checks
 * both the returned rows and the global g_DL_Session_* slots the scan fills. A recording can keep
 * its slot without earning a row, so rowSession links a row number to its slot. Rows and slots are
 * numbered from 1 there, and 0 means no row, while scan.rows itself is a list from 0. The slots
 * are globals that outlive a test, so they are cleared before a scan. The wristox flag selects
 * between two dump layouts.
 */
#include <gtest/gtest.h>

#include "NoninDump.h"
#include "device/DigitText.h"
#include "device/DownloadGlobals.h"
#include "device/NoninReception.h"
#include "device/WristOxScan.h"
#include "store/ShownSeries.h"

namespace {

// A fixed day keeps the expected dates repeatable: undated recordings are expected to end on it.
const QDate kScanToday(2026, 12, 17);

// The values cycle within 90..99 and 60..109 however many samples are asked for, so none of them
// can equal the FC (252) that closes a 2500 recording. The interval is passed on unchecked, which
// lets tests ask for 0 or 5 seconds.
oxisim::DumpRecording scanRecording(int interval, const QDateTime& start, int samples,
                                    bool noDate = false) {
    oxisim::DumpRecording recording{interval, start, {}, noDate};
    for (int i = 0; i < samples; ++i) {
        recording.samples.append({90 + i % 10, 60 + i % 50});
    }
    return recording;
}

QDateTime scanAt(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// The slots are cleared first, since leftovers of an earlier scan would spoil the checks for 0. A
// byte becomes three decimal digits in the text, so skipping offset bytes means skipping 3 *
// offset characters. A missing offset fails the EXPECT_TRUE but does not stop the helper:
// value_or(0) then scans from the start of the dump.
device::RecordingScan scanDump(const QByteArray& dump, bool wristox) {
    clearDownloadSlots();
    g_Window_Samples = 0;
    const auto offset = device::recordingsOffset(dump, wristox);
    EXPECT_TRUE(offset.has_value());
    return device::scanRecordings(device::toDigitText(dump, 0).mid(3 * offset.value_or(0)), wristox,
                                  kScanToday, 1000);
}

}  // namespace

// Recording 1 spans 4 gaps of 2 s, so it runs from 23:59:58 over midnight to 00:00:06 and its end
// date is the next day. Recording 2 has an interval of 5 s: it fills slot 2 with a length of 3 x 5
// = 15 s but gets no row, so row 2 leads to slot 3.
TEST(WristOxScan, RecordingsFillTheTableAndOnlyUsableOnesAreListed) {
    const QByteArray dump = oxisim::wristOxDump({
        scanRecording(2, scanAt(2016, 3, 9, 23, 59, 58), 5),
        scanRecording(5, scanAt(2016, 3, 10, 10, 0, 0), 4),
        scanRecording(4, scanAt(2016, 3, 11, 8, 30, 0), 3),
    });
    const device::RecordingScan scan = scanDump(dump, true);

    EXPECT_EQ(scan.rows,
              QStringList({
                  QStringLiteral("   1  2016/03/09  23:59:58 ～ 00:00:06  00:00:08  2 Sec"),
                  QStringLiteral("   2  2016/03/11  08:30:00 ～ 08:30:08  00:00:08  4 Sec"),
              }));
    EXPECT_EQ(scan.rowSession[1], 1);
    EXPECT_EQ(scan.rowSession[2], 3);
    EXPECT_EQ(scan.rowSession[3], 0);

    // Cut text bytes: recording 1's samples 31..45, sync 46, recording 2's samples 79..90,
    // sync 91, recording 3's samples 124..132; the zeros that close the dump begin with the
    // last sample's third byte, 132.
    const int startPos[] = {0, 91, 235, 370};
    // Positions count characters from 1, three to a byte: byte 31 starts at 3 x 30 + 1 = 91. The
    // expected sample counts are the whole 9-character samples between the two positions: 62 / 9 =
    // 6, 53 / 9 = 5 and 24 / 9 = 2. They differ from the 5, 4 and 3 samples recorded, while the
    // rows still show the recorded durations.
    const int endPos[] = {0, 153, 288, 394};
    const int samples[] = {0, 6, 5, 2};
    const int interval[] = {0, 2, 5, 4};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(g_DL_Session_Start_Pos[n], startPos[n]) << n;
        EXPECT_EQ(g_DL_Session_End_Pos[n], endPos[n]) << n;
        EXPECT_EQ(g_DL_Session_Samples[n], samples[n]) << n;
        EXPECT_EQ(g_DL_Session_Interval[n], interval[n]) << n;
    }
    EXPECT_EQ(g_DL_Session_Start_Date[1], QStringLiteral("2016/03/09"));
    EXPECT_EQ(g_DL_Session_End_Date[1], QStringLiteral("2016/03/10"));
    EXPECT_EQ(g_DL_Session_Length[2], QStringLiteral("00:00:15"));
    EXPECT_EQ(g_DL_Session_Start_Pos[4], 0);
    EXPECT_EQ(g_Sample_Interval, 2);
    // The count ends one past the last recording here, 4 for three, whereas the 2500 dump of two
    // recordings below ends at 2.
    EXPECT_EQ(g_DL_Session_Count, 4);
}

// An undated recording ends today and its start is counted back from there: 26999 x 4 = 107996 s
// is 29:59:56, which puts the start on the day before. A start at midnight is listed as 00:00:01
// and the length gives up that second, hence 29:59:55. A start at 10:00:00 stays as it is, with
// 900 x 4 = 3600 s.
TEST(WristOxScan, ADeviceWithoutDateIsDatedBackFromToday) {
    struct Case {
        const char* what;
        QTime start;
        int samples;
        QString startDate;
        QString startTime;
        QString length;
    };
    const Case cases[] = {
        {"two hours from midnight", QTime(0, 0, 0), 1800, QStringLiteral("2026/12/17"),
         QStringLiteral("00:00:01"), QStringLiteral("01:59:55")},
        {"thirty hours", QTime(0, 0, 0), 27000, QStringLiteral("2026/12/16"),
         QStringLiteral("00:00:01"), QStringLiteral("29:59:55")},
        {"an hour from ten", QTime(10, 0, 0), 901, QStringLiteral("2026/12/17"),
         QStringLiteral("10:00:00"), QStringLiteral("01:00:00")},
    };
    for (const Case& c : cases) {
        const QDateTime start(QDate(2016, 1, 1), c.start);
        const device::RecordingScan scan =
            scanDump(oxisim::wristOxDump({scanRecording(4, start, c.samples, true)}), true);
        EXPECT_EQ(g_DL_Session_Start_Date[1], c.startDate) << c.what;
        EXPECT_EQ(g_DL_Session_End_Date[1], QStringLiteral("2026/12/17")) << c.what;
        EXPECT_EQ(g_DL_Session_Start_Time[1], c.startTime) << c.what;
        EXPECT_EQ(g_DL_Session_Length[1], c.length) << c.what;
        EXPECT_EQ(scan.rows.size(), 1) << c.what;
        EXPECT_EQ(scan.rowSession[1], 1) << c.what;
    }
}

// A midnight start costs a dated recording its row, unlike the undated ones above, which move to
// 00:00:01. A single sample has no gap and so no duration. Start position 91 in all four cases
// shows that the samples were still located.
TEST(WristOxScan, RowsThatCannotBeTimedAreDroppedButKeepTheirSlots) {
    struct Case {
        const char* what;
        QByteArray dump;
        QString startDate;
        QString startTime;
    };
    QByteArray badMonth = oxisim::wristOxDump({scanRecording(2, scanAt(2016, 3, 9, 8, 0, 0), 3)});
    // This byte is the month of the start. With 13 in it the start date stays empty, but the time
    // is still read as 08:00:00.
    badMonth[3 + 1 + 11 + 9] = char(13);
    const Case cases[] = {
        {"midnight start on a dated device",
         oxisim::wristOxDump({scanRecording(2, scanAt(2016, 3, 9, 0, 0, 0), 3)}),
         QStringLiteral("2016/03/09"), QStringLiteral("00:00:00")},
        {"no such month", badMonth, QString(), QStringLiteral("08:00:00")},
        {"interval 0", oxisim::wristOxDump({scanRecording(0, scanAt(2016, 3, 9, 8, 0, 0), 3)}),
         QStringLiteral("2016/03/09"), QStringLiteral("08:00:00")},
        {"no duration", oxisim::wristOxDump({scanRecording(2, scanAt(2016, 3, 9, 8, 0, 0), 1)}),
         QStringLiteral("2016/03/09"), QStringLiteral("08:00:00")},
    };
    for (const Case& c : cases) {
        const device::RecordingScan scan = scanDump(c.dump, true);
        EXPECT_TRUE(scan.rows.isEmpty()) << c.what;
        EXPECT_EQ(scan.rowSession[1], 0) << c.what;
        EXPECT_EQ(g_DL_Session_Start_Date[1], c.startDate) << c.what;
        EXPECT_EQ(g_DL_Session_Start_Time[1], c.startTime) << c.what;
        EXPECT_EQ(g_DL_Session_Start_Pos[1], 91) << c.what;
    }
}

// Starts lie a minute apart, so recording 250 begins 249 minutes after 08:00:00, at 12:09:00.
// Recording 251 is read as far as its interval but gets neither a start position nor a row.
TEST(WristOxScan, AtMost250RecordingsAreRead) {
    QList<oxisim::DumpRecording> recordings;
    for (int i = 0; i < 252; ++i) {
        recordings.append(scanRecording(2, scanAt(2016, 3, 9, 8, 0, 0).addSecs(60 * i), 2));
    }
    const device::RecordingScan scan = scanDump(oxisim::wristOxDump(recordings), true);
    // This check has to be fatal, because rows[249] would be out of range in a shorter list.
    ASSERT_EQ(scan.rows.size(), 250);
    EXPECT_TRUE(scan.rows[249].startsWith(QStringLiteral(" 250  2016/03/09  12:09:00")));
    EXPECT_EQ(scan.rowSession[250], 250);
    EXPECT_EQ(g_DL_Session_Count, 251);
    EXPECT_EQ(g_DL_Session_Interval[251], 2);
    EXPECT_EQ(g_DL_Session_Start_Pos[251], 0);
}

TEST(WristOxScan, The2500LastRecordingIsTimedBackFromItsEnd) {
    const QByteArray dump = oxisim::model2500Dump({
        scanRecording(4, scanAt(2016, 5, 9, 20, 0, 0), 3),
        scanRecording(4, scanAt(2016, 5, 10, 10, 0, 0), 4),
    });
    const device::RecordingScan scan = scanDump(dump, false);

    EXPECT_EQ(scan.rows,
              QStringList({
                  QStringLiteral("   1  2016/05/09  20:00:00 ～ 20:00:08  00:00:08  4 Sec"),
                  QStringLiteral("   2  2016/05/10  10:00:00 ～ 10:00:12  00:00:12  4 Sec"),
              }));
    EXPECT_EQ(scan.rowSession[1], 1);
    EXPECT_EQ(scan.rowSession[2], 2);
    // Cut text bytes: recording 1's samples 28..36, its closing FC 37, recording 2's samples
    // 67..78, the memory's closing FC 79 and zeros.
    EXPECT_EQ(g_DL_Session_Start_Pos[1], 82);
    EXPECT_EQ(g_DL_Session_End_Pos[1], 112);
    // (112 - 82) / 9 = 3 and (237 - 199) / 9 = 4, so in this layout the counts agree with the
    // samples recorded.
    EXPECT_EQ(g_DL_Session_Samples[1], 3);
    EXPECT_EQ(g_DL_Session_Start_Pos[2], 199);
    EXPECT_EQ(g_DL_Session_End_Pos[2], 237);
    EXPECT_EQ(g_DL_Session_Samples[2], 4);
    // Four samples 4 s apart from 10:00:00 span 3 x 4 = 12 s: 10:00:00 to 10:00:12.
    EXPECT_EQ(g_DL_Session_Start_Time[2], QStringLiteral("10:00:00"));
    EXPECT_EQ(g_DL_Session_Start_Date[2], QStringLiteral("2016/05/10"));
    EXPECT_EQ(g_DL_Session_Length[2], QStringLiteral("00:00:12"));
    EXPECT_EQ(g_DL_Session_Count, 2);
}

TEST(WristOxScan, The2500LastRecordingOfADayAndMoreStartsOnTheDayBefore) {
    const QDateTime end = scanAt(2016, 5, 11, 1, 0, 0);
    const int samples = 22500;
    // The start is set samples - 1 gaps before the end, so that the last sample falls exactly on
    // 01:00:00.
    scanDump(oxisim::model2500Dump({scanRecording(4, end.addSecs(-4 * (samples - 1)), samples)}),
             false);
    // 22500 samples span 22499 x 4 = 89996 s: from 00:00:04 of the day before.
    EXPECT_EQ(g_DL_Session_Length[1], QStringLiteral("24:59:56"));
    EXPECT_EQ(g_DL_Session_Start_Time[1], QStringLiteral("00:00:04"));
    EXPECT_EQ(g_DL_Session_Start_Date[1], QStringLiteral("2016/05/10"));
    EXPECT_EQ(g_DL_Session_End_Date[1], QStringLiteral("2016/05/11"));
}

// Month 13 costs recording 2 its row, which leaves recording 1's row as the last in the list. A
// correction applied to the last row, instead of to the row that belongs to recording 2, would
// overwrite it.
TEST(WristOxScan, The2500LastRecordingFixNeverTakesAnotherRecordingsRow) {
    QByteArray dump = oxisim::model2500Dump({
        scanRecording(4, scanAt(2016, 5, 9, 20, 0, 0), 3),
        scanRecording(4, scanAt(2016, 5, 10, 10, 0, 0), 4),
    });
    // Recording 2's start block: its header lies 12 bytes after the FC at dump index 6 + 37.
    dump[6 + 37 + 12 + 9] = char(13);
    const device::RecordingScan scan = scanDump(dump, false);
    EXPECT_EQ(
        scan.rows,
        QStringList({QStringLiteral("   1  2016/05/09  20:00:00 ～ 20:00:08  00:00:08  4 Sec")}));
    EXPECT_EQ(scan.rowSession[1], 1);
    EXPECT_EQ(scan.rowSession[2], 0);
    EXPECT_EQ(g_DL_Session_Start_Time[2], QStringLiteral("10:00:00"));
}

// The recording: from 09:00:00 for 5 minutes at 4 s, 76 samples, listed as it was.
TEST(WristOxScan, The2500LastRecordingOfFiveMinutesIsListedAsRecorded) {
    scanDump(oxisim::model2500Dump({scanRecording(4, scanAt(2016, 5, 10, 9, 0, 0), 76)}), false);
    EXPECT_EQ(g_DL_Session_Start_Time[1], QStringLiteral("09:00:00"));
    EXPECT_EQ(g_DL_Session_Length[1], QStringLiteral("00:05:00"));
}

// The text goes straight to scanRecordings, so the slots are cleared here instead of in scanDump.
// Without that, a start position from an earlier test could fail the check for 0.
TEST(WristOxScan, ADumpWithoutHeadersListsNothing) {
    for (const QByteArray& text : {QByteArray(), QByteArray("251252253254255")}) {
        clearDownloadSlots();
        const device::RecordingScan scan = device::scanRecordings(text, true, kScanToday, 100);
        EXPECT_TRUE(scan.rows.isEmpty());
        EXPECT_EQ(g_DL_Session_Start_Pos[1], 0);
    }
}

// Nine bytes replace nine, so nothing behind them shifts. Recording 2's interval is already stored
// when the empty block ends the scan, but its start position is not, and the count stays at 1.
TEST(WristOxScan, ASyncFollowedByAnEmptyEndBlockEndsTheScan) {
    QByteArray dump = oxisim::wristOxDump({
        scanRecording(2, scanAt(2016, 3, 9, 8, 0, 0), 5),
        scanRecording(4, scanAt(2016, 3, 10, 10, 0, 0), 4),
    });
    // Recording 2's end block: 15 bytes after its sync at dump index 48.
    dump.replace(48 + 15, 9, QByteArray(9, '\0'));
    const device::RecordingScan scan = scanDump(dump, true);
    EXPECT_EQ(scan.rows.size(), 1);
    EXPECT_EQ(g_DL_Session_Count, 1);
    EXPECT_EQ(g_DL_Session_Interval[2], 4);
    EXPECT_EQ(g_DL_Session_Start_Pos[2], 0);
}

// A sample takes 3 bytes, so cutting 60 bytes loses 20 samples and cutting 30 loses 10. The
// further 9 bytes are the WristOx closing zeros, and the 28 are the 2500's closing FC and zeros.
// Thirty samples have 29 gaps: 58 s at 2 s, 116 s or 00:01:56 at 4 s.
TEST(WristOxScan, ACutDumpListsTheRecordingsReceivedWholeAndNoCutRow) {
    struct Case {
        const char* what;
        QByteArray dump;
        bool wristox;
        QStringList rows;
    };
    const QDateTime first = scanAt(2016, 5, 9, 20, 0, 0);
    const QDateTime second = scanAt(2016, 5, 10, 10, 0, 0);
    const QByteArray wristox =
        oxisim::wristOxDump({scanRecording(2, first, 30), scanRecording(2, second, 40)});
    const QByteArray m2500 = oxisim::model2500Dump({scanRecording(4, first, 30)});
    const QByteArray m2500Two =
        oxisim::model2500Dump({scanRecording(4, first, 30), scanRecording(4, second, 40)});
    const QString firstRow2 =
        QStringLiteral("   1  2016/05/09  20:00:00 ～ 20:00:58  00:00:58  2 Sec");
    const QString firstRow4 =
        QStringLiteral("   1  2016/05/09  20:00:00 ～ 20:01:56  00:01:56  4 Sec");
    const Case cases[] = {
        // 20 of the second recording's 40 samples arrived (and no closing zeros).
        {"WristOx cut inside its second recording",
         wristox.left(wristox.size() - 9 - 60),
         true,
         {firstRow2}},
        // Every sample arrived; the memory's closing FC and zeros did not.
        {"2500 cut before its memory end", m2500.left(m2500.size() - 28), false, {firstRow4}},
        {"2500 cut inside its second recording",
         m2500Two.left(m2500Two.size() - 28 - 60),
         false,
         {firstRow4}},
        {"2500 cut inside its only recording", m2500.left(m2500.size() - 28 - 30), false, {}},
    };
    for (const Case& c : cases) {
        const device::RecordingScan scan = scanDump(c.dump, c.wristox);
        EXPECT_EQ(scan.rows, c.rows) << c.what;
        // The entry after the last row must be 0, or a cut recording could still be reached
        // through rowSession.
        EXPECT_EQ(scan.rowSession[int(c.rows.size()) + 1], 0) << c.what;
    }
}
