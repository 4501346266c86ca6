/*
 * Checks how live::writeRtLog puts the values of a finished run into a store::Test_Record. The
 * tests start from the run built by runOf363 and change the values they are about. The record
 * handed in may already hold data, and the outcome depends on it: some fields are replaced, others
 * survive. The first test also sends the record through its byte form and so compares trimmed
 * texts, while the others look at the record directly.
 */
#include <gtest/gtest.h>

#include "live/RtLogRecord.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

live::RtLogValues runOf363() {
    live::RtLogValues v;
    v.preRestMin = 3;
    v.walkMin = 6;
    v.postRestMin = 3;
    v.intervalSec = 2;
    // These 60 s are taken off the run's seconds when they are saved: the rest 400 to 460 becomes
    // 340 to 400, the comment 500 becomes 440 and the stop 600 becomes 540.
    v.skipRestSec = 60;
    v.restStartSec[1] = 400;
    v.restEndSec[1] = 460;
    // Hours and minutes without a leading zero are saved with two digits, here as 00:03:40; the
    // text itself is not moved by the 60 s.
    v.restStartText[1] = "0:3:40";
    v.restLengthText[1] = "00:01:00";
    // The comment stands at index 2 while the run has one rest, so comments have to be saved
    // independently of the rest list.
    v.commentSec[2] = 500;
    v.stopSec = 600;
    v.stopAfterWalkStart = "0:7:0";
    v.walkTimeCode = " 030603 ";
    v.borgChest.fill("100");
    v.borgLegs.fill("200");
    v.borgLegs[3] = "0.5";
    v.borgChest[4] = "abc";
    v.restStartTime = " 10:00:00 ";
    v.walkEndTime = "10:09:00";
    // Larger than 32767, the most a signed 16-bit field can hold.
    v.elapsedSec = 40000;
    v.waitSec = 36;
    v.comment = " 息切れ ";
    v.o2Flow = "2";
    v.o2Use = 1;
    v.patientName = " ABC ";
    v.patientId = "0042";
    v.saveDate = QDate(2024, 1, 15);
    v.keyText = "20240115103000";
    v.summary = "\r\n RT\r\nEND\r\n";
    return v;
}

// The record through its bytes, as the file holds it.
store::Test_Record throughRecordBytes(const store::Test_Record& r) {
    return store::decodeTestRecord(store::encodeTestRecord(r));
}

TEST(RtLogRecord, RunBlockAsSaved) {
    store::Test_Record read;
    // What the file held before the save. The rating 7.0, the elapsed 123 and the reception date
    // have to survive; the patient name has to be replaced.
    read.Borg_Chest[4] = 7.0;
    read.RT_Elapsed_Sec = 123;
    read.Reception_Date = "2024/01/10";
    read.Patient_Name = "OLD";
    live::writeRtLog(read, runOf363());
    const store::Test_Record r = throughRecordBytes(read);

    EXPECT_EQ(r.RT_Pre_Rest_Min, 3);
    EXPECT_EQ(r.RT_Interval_Sec, 2);
    EXPECT_TRUE(r.Pre_Rest_Minutes.startsWith(" 3 "));
    // The code is the three minute counts side by side: 3, 6 and 3.
    EXPECT_EQ(trimBlanks(r.Protocol_Code), "363");
    EXPECT_EQ(r.RT_Rest_Start_Sec[1], 340);
    EXPECT_EQ(r.RT_Rest_End_Sec[1], 400);
    EXPECT_EQ(trimBlanks(r.RT_Rest_Start_Text[1]), "00:03:40");
    // An unused entry stays 0 and does not become 0 - 60 = -60; the same holds for comment 1
    // below.
    EXPECT_EQ(r.RT_Rest_Start_Sec[2], 0);
    EXPECT_EQ(trimBlanks(r.RT_Rest_Start_Text[2]), "");
    EXPECT_EQ(r.RT_Comment_Sec[1], 0);
    EXPECT_EQ(r.RT_Comment_Sec[2], 440);
    EXPECT_EQ(r.RT_Stop_Sec, 540);
    EXPECT_EQ(trimBlanks(r.RT_Stop_After_Walk_Start), "00:07:00");
    EXPECT_EQ(trimBlanks(r.RT_Walk_Time_Code), "030603");
    EXPECT_EQ(trimBlanks(r.RT_Borg_Chest[0]), "100");
    // A rating is saved twice, as the text typed and as a number.
    EXPECT_EQ(r.Borg_Chest[0], 100.0);
    EXPECT_EQ(trimBlanks(r.RT_Borg_Legs[3]), "0.5");
    EXPECT_EQ(r.Borg_Legs[3], 0.5);
    EXPECT_EQ(r.Borg_Legs[0], 200.0);
    // A text that is no number leaves the value the file held.
    EXPECT_EQ(trimBlanks(r.RT_Borg_Chest[4]), "abc");
    EXPECT_EQ(r.Borg_Chest[4], 7.0);
    EXPECT_EQ(trimBlanks(r.RT_Test_Date), "2024/01/15");
    EXPECT_EQ(trimBlanks(r.RT_Rest_Start_Time), "10:00:00");
    EXPECT_EQ(trimBlanks(r.Start_Time), "10:00:00");
    EXPECT_EQ(trimBlanks(r.End_Time), "10:09:00");
    // Above 16 bits the field keeps what was read; the measure time still tells the length.
    EXPECT_EQ(r.RT_Elapsed_Sec, 123);
    EXPECT_EQ(trimBlanks(r.Measure_Time), "11:06:40");
    EXPECT_EQ(r.RT_Wait_Sec, 36);
    EXPECT_EQ(trimBlanks(r.RT_Comment), QStringLiteral("息切れ"));
    EXPECT_EQ(r.RT_O2_Use, 1);
    EXPECT_EQ(r.O2_Use, 1);
    // The 14-digit key is held as a double, which is exact for whole numbers up to 2^53, so
    // comparing for equality works.
    EXPECT_EQ(r.RT_File_Key, 20240115103000.0);
    EXPECT_EQ(r.File_Key, 20240115103000.0);
    EXPECT_EQ(trimBlanks(r.Patient_Name), "ABC");
    EXPECT_EQ(trimBlanks(r.Reception_Date), "2024/01/10");
    // This date is written with hyphens, RT_Test_Date with slashes.
    EXPECT_EQ(trimBlanks(r.Test_Date), "2024-01-15");
    EXPECT_EQ(trimBlanks(r.End_Date), "yyyy/mm/dd");
    EXPECT_EQ(trimBlanks(r.RT_Summary_Text), "\r\n RT\r\nEND\r\n");
}

TEST(RtLogRecord, NewFileTakesTheSaveDateAsReceptionAndContinuedEnd) {
    live::RtLogValues v = runOf363();
    // Takes precedence over the walk end 10:09:00 that runOf363 sets.
    v.continuedEndTime = "10:15:00";
    // A stop second of 0 means the walk was not stopped: it is saved as 0 and not as -60, and the
    // stop text still set in the run is left out.
    v.stopSec = 0;
    store::Test_Record r;
    live::writeRtLog(r, v);
    EXPECT_EQ(r.Reception_Date, "2024/01/15");
    EXPECT_EQ(r.End_Time, "10:15:00");
    EXPECT_EQ(r.RT_Stop_Sec, 0);
    EXPECT_EQ(r.RT_Stop_After_Walk_Start, "");
}

// Every lap of the run is saved, the last of a short run as well as all twenty.
TEST(RtLogRecord, LapsAreKeptWhole) {
    for (int laps : {0, 1, 5, 20}) {
        live::RtLogValues v = runOf363();
        for (int n = 1; n <= laps; ++n) {
            // Pads the seconds to two digits, so lap 5 reads 01分05秒; the leading blank has to be
            // gone in the record. The lap count is not set here, so it is the texts that decide
            // what is saved.
            v.lapText[std::size_t(n)] = QStringLiteral(" 01分%1秒").arg(n, 2, 10, QChar(u'0'));
        }
        store::Test_Record r;
        // Laps are numbered from 1, and the save must not touch entry 0.
        r.RT_Lap_Text[0] = "kept";
        live::writeRtLog(r, v);
        for (int n = 1; n <= 20; ++n) {
            EXPECT_EQ(r.RT_Lap_Text[std::size_t(n)],
                      n <= laps ? QStringLiteral("01分%1秒").arg(n, 2, 10, QChar(u'0')) : QString())
                << laps << " laps, lap " << n;
        }
        EXPECT_EQ(r.RT_Lap_Text[0], "kept");
    }
}

TEST(RtLogRecord, DistanceOnlyAfterASecondLap) {
    struct Case {
        int lapCount;
        // Below two laps both fields are saved as "0", although the run carries 15 and 215.
        QString remainder, distance;
    } cases[] = {{0, "0", "0"}, {1, "0", "0"}, {2, "15", "215"}};
    for (const Case& c : cases) {
        live::RtLogValues v = runOf363();
        v.lapCount = c.lapCount;
        v.walkRemainder = " 15 ";
        v.walkDistance = "215";
        store::Test_Record r;
        live::writeRtLog(r, v);
        EXPECT_EQ(r.RT_Walk_Remainder, c.remainder) << c.lapCount;
        EXPECT_EQ(r.RT_Walk_Distance, c.distance) << c.lapCount;
    }
}

}  // namespace
