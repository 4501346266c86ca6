/*
 * Checks how a finished live measurement becomes a stored record: the span from start to end, the
 * index of the last sample, one record per sample, the file name with its key, the record fields
 * and the walk distance. The last index feeds the building of the records, so its rounding decides
 * how many are saved. The span, index, record and distance cases pass everything as arguments. The
 * file name case also depends on what lies in the data folder, and the field case on program-wide
 * variables set before the call.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

#include "TestFolder.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/LiveSave.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

TEST(LiveSave, SpanOfTheMeasurement) {
    const QString day = QStringLiteral("2024/05/01");
    const QString next = QStringLiteral("2024/05/02");
    EXPECT_EQ(live::liveSpanSeconds(day, "10:00:00", day, "10:12:00"), 720);
    // Crossing midnight adds a day: 30 - 86370 = -86340 s, and 86400 more gives 60.
    EXPECT_EQ(live::liveSpanSeconds(day, "23:59:30", next, "00:00:30"), 60);
    // Two dates on, the same clock time gives 0, not 172800, so the result alone does not tell
    // this from an empty span.
    EXPECT_EQ(live::liveSpanSeconds(day, "10:00:00", "2024/05/03", "10:00:00"), 0);
    EXPECT_EQ(live::liveSpanSeconds(day, "10:00:10", day, "10:00:00"), -10);
}

TEST(LiveSave, LastIndexFollowsTheSamplingInterval) {
    EXPECT_EQ(live::liveLastIndex(720, 1), 720);
    EXPECT_EQ(live::liveLastIndex(720, 2), 360);
    // Halves go to the even neighbour: 362.5 becomes 362 and 363.5 becomes 364. Truncating would
    // fail the second case, rounding halves up the first.
    EXPECT_EQ(live::liveLastIndex(725, 2), 362);
    EXPECT_EQ(live::liveLastIndex(727, 2), 364);
}

TEST(LiveSave, OneRecordPerSampleAtATwoSecondInterval) {
    // 20 seconds at 2 s: samples 0..10, not 21 records of which half hold nothing.
    std::vector<int> spo2(200, 0);
    std::vector<int> pulse(200, 0);
    std::vector<QString> time(200);
    for (int k = 0; k <= 10; ++k) {
        spo2[k] = 90 + k;
        pulse[k] = 70 + k;
        time[k] = QStringLiteral("10:00:%1").arg(2 * k, 2, 10, QLatin1Char('0'));
    }
    const int last = live::liveLastIndex(20, 2);
    const std::vector<store::Sample_Record> records =
        live::liveSampleRecords({spo2, pulse, time}, last, 2, std::nullopt);
    // Index 10 is included, hence eleven records, although the series have room for 200. The
    // assert ends the test before the loop could read past a shorter result.
    ASSERT_EQ(records.size(), 11u);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(records[k].Spo2, 90 + k);
        EXPECT_EQ(records[k].Pulse, 70 + k);
        EXPECT_EQ(records[k].Time, time[k]);
        EXPECT_EQ(records[k].Last_Index, 10);
    }
}

TEST(LiveSave, RecordsPastTheSeriesAndGeneratedTimes) {
    const std::vector<int> spo2{97, 96};
    const std::vector<int> pulse{70, 71};
    const std::vector<QString> time{QStringLiteral("23:59:59"), QStringLiteral("00:00:00")};
    const auto records = live::liveSampleRecords({spo2, pulse, time}, 3, 1, std::nullopt);
    ASSERT_EQ(records.size(), 4u);
    // The last index sets the number of records, not the series length: index 3 lies past the two
    // samples and gets 0 and an empty time.
    EXPECT_EQ(records[3].Spo2, 0);
    EXPECT_EQ(records[3].Time, QString());
    // Generated times roll over at midnight to "00:00:00", never "24:00:00", at any interval.
    const auto generated = live::liveSampleRecords({spo2, pulse, time}, 2, 1, 86399);
    EXPECT_EQ(generated[0].Time, QStringLiteral("23:59:59"));
    EXPECT_EQ(generated[1].Time, QStringLiteral("00:00:00"));
    EXPECT_EQ(generated[2].Time, QStringLiteral("00:00:01"));
    // The start is a second of the day and each record adds the interval: 86398 + 1 x 2 = 86400
    // wraps to 0. Record 2 has no sample, yet its time is still generated.
    const auto everyTwo = live::liveSampleRecords({spo2, pulse, time}, 2, 2, 86398);
    EXPECT_EQ(everyTwo[1].Time, QStringLiteral("00:00:00"));
    EXPECT_EQ(everyTwo[2].Time, QStringLiteral("00:00:02"));
    EXPECT_TRUE(live::liveSampleRecords({spo2, pulse, time}, -1, 1, std::nullopt).empty());
}

TEST(LiveSave, SecondSaveOfOneNameWithinASecondGetsTheNextKey) {
    QDir().mkpath(QStringLiteral("data"));
    const QDateTime when(QDate(2024, 5, 1), QTime(10, 12, 0));
    const live::LiveFileName first = live::freeLiveFileName("data/", "  山田 太郎 ", when);
    EXPECT_EQ(first.baseName, QStringLiteral("山田 太郎-20240501101200"));
    // The empty file takes the first key. Without it on disk the second call would find the same
    // name free and return the same second again.
    QFile(QStringLiteral("data/") + first.baseName + QStringLiteral(".KDF"))
        .open(QIODevice::WriteOnly);
    // The name comes without its outer blanks here, so both calls meet on one base name; the blank
    // inside the name is kept.
    const live::LiveFileName second = live::freeLiveFileName("data/", "山田 太郎", when);
    EXPECT_EQ(second.key, QStringLiteral("20240501101201"));
    EXPECT_EQ(second.baseName, QStringLiteral("山田 太郎-20240501101201"));
}

TEST(LiveSave, PatientNameCannotLeaveTheDataFolder) {
    const live::LiveFileName name = live::freeLiveFileName(
        "data/", "../../etc/x", QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
    EXPECT_FALSE(name.baseName.contains(u'/'));
    EXPECT_FALSE(name.baseName.contains(QStringLiteral("..")));
}

TEST(LiveSave, RecordFieldsOfTheMeasurement) {
    g_Comm_Interval_Sec = 2;
    g_Walk_Remainder = QStringLiteral(" 15");
    const QString keptLapLength = std::exchange(g_Lap_Length, QStringLiteral(" 25 "));
    g_Rest_Marker_Count = 1;
    g_Rest_Marker_Start[1] = 200;
    g_Rest_Marker_End[1] = 230;
    g_Comment_Time[1] = 250;
    g_Walk_Stop_Sample = 0;
    g_Live_Start_Flag = 1;
    g_Window_First = 40000;
    g_Past_Test_State = 2;
    g_Past_File_Key = 20230101000000;
    g_Pre_Rest_Minutes = QStringLiteral("3");
    g_Walk_Minutes = QStringLiteral("6");
    g_Post_Rest_Minutes = QStringLiteral(" 3 ");
    store::ShownTestFields f;
    f.patientId = QStringLiteral(" 0012 ");
    f.department = QStringLiteral(" 内科 ");
    f.borgChest[1] = QStringLiteral("0.5");
    f.borgChest[2] = QStringLiteral("x");
    f.breaks[2] = QStringLiteral(" 03:10 ");
    f.items[4] = QStringLiteral(" 5 ");
    store::Test_Record r;
    // Values set beforehand show which fields the call leaves alone: a field written with a
    // default would lose its 7 or 4.
    r.Window_First = 7;
    r.Borg_Chest[2] = 4;
    live::setLiveRecordFields(
        r, f,
        {QStringLiteral(" 山田 "), QStringLiteral(" 良好 "), QStringLiteral("20240501101200")});
    // Trimming differs by field: name, department and walk remainder keep their blanks, while ID,
    // lap length, break time, item and comment lose them.
    EXPECT_EQ(r.Patient_Name, QStringLiteral(" 山田 "));
    EXPECT_EQ(r.Patient_ID, QStringLiteral("0012"));
    EXPECT_EQ(r.Department, QStringLiteral(" 内科 "));
    EXPECT_EQ(r.Interval_Sec, 2);
    EXPECT_EQ(r.RT_Walk_Remainder, QStringLiteral(" 15"));
    EXPECT_EQ(r.Lap_Length, QStringLiteral("25"));
    EXPECT_EQ(r.Rest_Marker_Count, 1);
    EXPECT_EQ(r.Rest_Marker_Start[1], 200);
    EXPECT_EQ(r.Rest_Marker_End[1], 230);
    EXPECT_EQ(r.Mark_Samples[1], 250);
    EXPECT_EQ(r.Live_Start_Flag, 1);
    EXPECT_EQ(r.Window_First, 7);  // 40000 does not fit
    EXPECT_EQ(r.Borg_Chest[0], 0.0);
    EXPECT_EQ(r.Borg_Chest[1], 0.5);
    EXPECT_EQ(r.Borg_Chest[2], 4.0);  // no number: left as it was
    // The index bases differ: breaks[2] fills Break_2_Time, but items[4] fills Item_5.
    EXPECT_EQ(r.Break_2_Time, QStringLiteral("03:10"));
    EXPECT_EQ(r.Item_5, QStringLiteral("5"));
    EXPECT_EQ(r.Past_Test_State, 2);
    // The past test's state is carried over but its key is not, although the global holds one.
    EXPECT_EQ(r.Past_File_Key, 0.0);
    // The trimmed minutes of rest, walk and rest are joined as text: "3", "6" and "3".
    EXPECT_EQ(r.Protocol_Code, QStringLiteral("363"));
    EXPECT_EQ(r.Comment, QStringLiteral("良好"));
    // A 14-digit key stays exact in a double, which holds whole numbers up to 2^53, about 9 x
    // 10^15.
    EXPECT_EQ(r.File_Key, 20240501101200.0);
    // The checks above are EXPECTs, which go on after a failure, so this line is still reached and
    // later tests get the old lap length back.
    g_Lap_Length = keptLapLength;
}

// The distance a live save keeps: a typed box stays; timed laps of 25 m, the last at position
// 4 (an empty lap 3 counted, as the lap analysis counts it), and 12 m of remainder give
// 4 x 25 + 12 = 112; the untouched design texts of the lap fields are no laps, so a walk of no
// whole lap is its remainder alone, 12 m, and with no remainder no distance at all.
TEST(LiveSave, WalkDistanceFromTheTimedLaps) {
    std::array<QString, 30> laps;
    laps.fill(QStringLiteral("００分００秒"));
    EXPECT_EQ(live::liveWalkDistance(QString(), laps, "25", " 12"), QStringLiteral("12"));
    EXPECT_EQ(live::liveWalkDistance(QString(), laps, "25", "0"), std::nullopt);
    EXPECT_EQ(live::liveWalkDistance(QString(), laps, "25", QString()), std::nullopt);
    laps[0] = laps[1] = laps[3] = QStringLiteral("00分50秒");
    // The gap shows that the position of the last timed lap counts: counting only the timed laps
    // would give 3 x 25 + 12 = 87.
    laps[2] = QString();
    EXPECT_EQ(live::liveWalkDistance(QString(), laps, "25", "12"), QStringLiteral("112"));
    EXPECT_EQ(live::liveWalkDistance(QString(), laps, "25", QString()), QStringLiteral("100"));
    EXPECT_EQ(live::liveWalkDistance(QStringLiteral(" 300 "), laps, "25", "12"), std::nullopt);
}

}  // namespace
