/*
 * Runs whole saves through store::writeShownTest and reads the resulting pair back from data/: a
 * .KPF record and a .KDF sample file. The input comes partly from a ShownTestSave and partly from
 * g_ globals that outlive a test, so shownRecording has to run first and a test's own changes
 * after it. Stored and downloaded recordings differ in where their key and reception date come
 * from, and several tests set labels and samples at odds to show which source the save uses. The
 * others cover bytes the save does not own, a failed save and the caption lookup.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTime>
#include <set>

#include "StoreTestSupport.h"
#include "store/ParamGlobals.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestSave.h"

using store::ShownKind;
using storetest::readFile;
using storetest::writeFile;

namespace {

// A shown recording of 11 samples from 10:00:00 at one second, on 2016/01/05.
store::ShownTestSave shownRecording(ShownKind kind, const QString& base) {
    QDir().mkpath("data");
    g_Sample_Interval = 1;
    // Holds the index of the last sample, not their number: 10 here for 11 entries. The sample
    // vectors must each have one entry more than this.
    g_Sample_Count = 10;
    g_Sample_Spo2.assign(11, 96);
    g_Sample_Pulse.assign(11, 75);
    g_Sample_Time.clear();
    for (int i = 0; i <= 10; ++i) {
        g_Sample_Time.push_back(QStringLiteral("10:00:%1").arg(i, 2, 10, QChar('0')));
    }
    // The start-time flag and the download count are set back because other tests change them: a
    // leftover 1 or 32767 would change how the next save works out its times.
    g_Start_Time_Changed = 0;
    g_DL_Count = 0;
    g_Orig_Copied = 0;
    g_Rec_Start_Time = "10:00:00";
    g_Pre_Rest_Minutes = "0";
    g_Walk_Minutes = "0";
    g_Post_Rest_Minutes = "0";
    g_File_Patient_Name = QString::fromUtf8("山田");
    // A double holds integers up to 2^53, about 9.0e15, exactly, so this 14-digit key can be
    // compared with EXPECT_EQ after its trip through the record.
    g_File_Key = 20160105100000.0;
    store::ShownTestSave save;
    save.kind = kind;
    save.folder = "data/";
    save.baseName = base;
    save.recordName = QString::fromUtf8("山田");
    save.nameBox = QString::fromUtf8("山田");
    save.startTimeField = "10:00:00";
    save.testDateField = "2016/01/05";
    save.endTimeLabel = "10:00:10";
    save.endDateLabel = "2016/01/05";
    save.receptionLabel = "2016/01/04";
    // Differs from the reception label, so a reception date taken from today (2016/02/01) can be
    // told from one that was kept (2016/01/04).
    save.today = QDate(2016, 2, 1);
    save.fields.patientId = " 123 ";
    // The number sits between a slash and a unit; the record is expected to hold just 100.
    save.fields.lapLengthCaption = "/  100 m";
    save.fields.borgChest.fill("1.5");
    // An empty entry must be stored as 0.0 without failing the save.
    save.fields.borgLegs[3] = "";
    return save;
}

// The byte ranges of the record that the save owns.
std::set<int> ownedBytes() {
    // A field missing from this list is held to be untouched by the save, so one that the save
    // starts to write must be added here, or the overwrite test stops at its first changed byte.
    const char* owned[] = {"Walk_Graph_Source",
                           "Baseline_Method",
                           "Rest_Marker_Count",
                           "Patient_ID",
                           "Order_No",
                           "Patient_Name",
                           "Department",
                           "Doctor",
                           "Therapist",
                           "Weight",
                           "Height",
                           "Sex",
                           "Birth_Era",
                           "Device_Model",
                           "Device_Serial",
                           "Interval_Sec",
                           "Birth_Year",
                           "Birth_Month",
                           "Birth_Day",
                           "Age",
                           "FVC",
                           "FEV1",
                           "Pct_FEV1",
                           "MRC_Scale",
                           "GOLD_Stage",
                           "Smoking_Per_Day",
                           "Smoking_Years",
                           "Walk_Distance",
                           "Break_1_Time",
                           "Break_1_Length",
                           "Break_2_Time",
                           "Break_2_Length",
                           "Break_3_Time",
                           "Break_3_Length",
                           "Break_4_Time",
                           "Break_4_Length",
                           "Break_5_Time",
                           "Break_5_Length",
                           "Lap_Length",
                           "Lap_Form",
                           "Diagnosis",
                           "O2_Flow",
                           "O2_Use",
                           "Bp_Pre_Systolic",
                           "Bp_Pre_Diastolic",
                           "Bp_Walk_Systolic",
                           "Bp_Walk_Diastolic",
                           "Bp_Post_Systolic",
                           "Bp_Post_Diastolic",
                           "Walk_Stop_Text",
                           "Walk_Stop_Sample",
                           "Walk_Start_Text",
                           "Blood_Gas_pH",
                           "Blood_Gas_PaO2",
                           "Blood_Gas_PaCO2",
                           "Walk_Start_Clock",
                           "Borg_Chest",
                           "Borg_Legs",
                           "Past_Test_State",
                           "Borg_Scale_Max",
                           "Ref_Distance_Formula",
                           "Show_Ref_Distance",
                           "Pre_Rest_Minutes",
                           "Walk_Minutes",
                           "Post_Rest_Minutes",
                           "Walk_Start_Offset",
                           "Protocol_Code",
                           "File_Key",
                           "Reception_Date",
                           "Test_Date",
                           "End_Date",
                           "Start_Time",
                           "End_Time",
                           "Measure_Time",
                           "Sample_Count",
                           "Comment",
                           "Distance_Lap_Comment",
                           "Recovery_Comment",
                           "Target_HR_Comment"};
    std::set<int> bytes;
    for (const char* name : owned) {
        const recordtable::Field& f = storetest::tableField(name);
        // size is the width of one element and count the number of elements: an array of 3 doubles
        // at offset 100 covers bytes 100 to 123.
        for (int b = f.offset; b < f.offset + f.size * f.count; ++b) {
            bytes.insert(b);
        }
    }
    // Lap times and items are separately named fields in the table, not arrays, so each one is
    // looked up by its number, counted from 1.
    for (int k = 1; k <= 30; ++k) {
        const recordtable::Field& f = storetest::tableField("Lap_Time_" + std::to_string(k));
        for (int b = f.offset; b < f.offset + f.size; ++b) {
            bytes.insert(b);
        }
    }
    for (int k = 1; k <= 20; ++k) {
        const recordtable::Field& f = storetest::tableField("Item_" + std::to_string(k));
        for (int b = f.offset; b < f.offset + f.size; ++b) {
            bytes.insert(b);
        }
    }
    return bytes;
}

}  // namespace

TEST(TestSave, OverwriteKeepsEveryByteItDoesNotOwn) {
    store::ShownTestSave save =
        shownRecording(ShownKind::Stored, QString::fromUtf8("山田-20160105100000"));
    const QByteArray before = storetest::tableRecord(11);
    // The record has to be on disk before the save, since the bytes that must survive are compared
    // with this earlier content.
    writeFile(QString::fromUtf8("data/山田-20160105100000.KPF"), before);
    ASSERT_TRUE(store::writeShownTest(save).written);
    const QByteArray after = readFile(QString::fromUtf8("data/山田-20160105100000.KPF"));
    // Checked first because the loop indexes both arrays up to the old size.
    ASSERT_EQ(after.size(), before.size());
    const std::set<int> owned = ownedBytes();
    for (int b = 0; b < before.size(); ++b) {
        if (!owned.count(b)) {
            ASSERT_EQ(after[b], before[b]) << "byte " << b;
        }
    }
    const store::Test_Record r = store::decodeTestRecord(after);
    EXPECT_EQ(r.File_Key, 20160105100000.0);
    EXPECT_EQ(r.Patient_ID.trimmed(), "123");
    EXPECT_EQ(r.Lap_Length.trimmed(), "100");
    EXPECT_EQ(r.Reception_Date, "2016/01/04");
    EXPECT_EQ(r.Borg_Chest[0], 1.5);
    EXPECT_EQ(r.Borg_Legs[3], 0.0);
    EXPECT_EQ(r.Start_Time, "10:00:00");
    EXPECT_EQ(r.End_Time, "10:00:10");
    EXPECT_EQ(r.Measure_Time, "00:00:10");
    EXPECT_EQ(r.Sample_Count, 10);
    // The save also puts the record into the global Test_Record, a variable despite sharing its
    // name with the type store::Test_Record.
    EXPECT_EQ(Test_Record.Patient_ID.trimmed(), "123");
}

TEST(TestSave, AnEraYearIsStoredAsItStands) {
    // A 平成 year past the era's end, as older files hold it, is neither refused nor turned
    // into another calendar by a save.
    store::ShownTestSave save = shownRecording(ShownKind::Stored, "e-1");
    g_Birth_Era = 1;
    save.fields.birthYear = "35";
    save.fields.birthMonth = "2";
    // February has no day 30, so a save that checked or normalised the date would refuse or change
    // it; the three parts are stored as typed.
    save.fields.birthDay = "30";
    ASSERT_TRUE(store::writeShownTest(save).written);
    const store::Test_Record r = store::decodeTestRecord(readFile("data/e-1.KPF"));
    EXPECT_EQ(r.Birth_Era, 1);
    EXPECT_EQ(r.Birth_Year.trimmed(), "35");
    EXPECT_EQ(r.Birth_Month.trimmed(), "2");
    EXPECT_EQ(r.Birth_Day.trimmed(), "30");
}

TEST(TestSave, NewDownloadPair) {
    store::ShownTestSave save = shownRecording(ShownKind::Download, "No_12-20160201090000");
    save.newKey = "20160201090000";
    save.recordName = "No_12";
    // With the last two times blank, the end is taken from the last sample that has one, index 8,
    // giving 10:00:08 though the end label says 10:00:10. The blank samples still count, so the
    // sample file keeps all 11.
    g_Sample_Time[10] = "";
    g_Sample_Time[9] = "  ";
    ASSERT_TRUE(store::writeShownTest(save).written);
    const store::Test_Record r = store::decodeTestRecord(readFile("data/No_12-20160201090000.KPF"));
    EXPECT_EQ(r.File_Key, 20160201090000.0);
    EXPECT_EQ(r.Reception_Date, "2016/02/01");
    // The name comes from recordName; nameBox still holds a different text.
    EXPECT_EQ(r.Patient_Name.trimmed(), "No_12");
    EXPECT_EQ(r.End_Time, "10:00:08");
    EXPECT_EQ(r.Comment, "");  // a new record starts empty
    const store::SampleFileContent kdf = store::readSampleFile("data/No_12-20160201090000.KDF");
    EXPECT_EQ(kdf.lastIndex, 10);
    EXPECT_EQ(kdf.samples.size(), 11u);
    EXPECT_EQ(g_Window_First, 0);
}

TEST(TestSave, ChangedStartTimeRetimesTheSamples) {
    store::ShownTestSave save = shownRecording(ShownKind::Stored, "a-1");
    g_Start_Time_Changed = 1;
    // Sample i moves to the new start plus i seconds: sample 2 lands on 00:00:00, past midnight,
    // which is why the end date label is one day on.
    save.startTimeField = "23:59:58";
    save.endTimeLabel = "00:00:08";
    save.endDateLabel = "2016/01/06";
    ASSERT_TRUE(store::writeShownTest(save).written);
    const store::Test_Record r = store::decodeTestRecord(readFile("data/a-1.KPF"));
    EXPECT_EQ(r.Start_Time, "23:59:58");
    EXPECT_EQ(r.End_Time, "00:00:08");
    EXPECT_EQ(r.End_Date, "2016/01/06");
    EXPECT_EQ(r.Sample_Count, 10);
    // The save clears the flag, so a second save does not take the start as newly changed.
    EXPECT_EQ(g_Start_Time_Changed, 0);
    const store::SampleFileContent kdf = store::readSampleFile("data/a-1.KDF");
    EXPECT_EQ(kdf.samples[2].Time, "00:00:00");
    EXPECT_EQ(kdf.samples[3].Time, "00:00:01");
    // Only the samples written to the file are retimed; the global times keep the old clock.
    EXPECT_EQ(g_Sample_Time[3], "10:00:03");
}

TEST(TestSave, CappedDownloadEndsWhereItsSamplesEnd) {
    // 32767 samples (last index 32766) span 9:06:06 at 1 second and 36:24:24 at 4 seconds.
    const struct {
        // At 4 seconds from 13:15:00 the run ends 49:39:24 after the first day's midnight, so the
        // date moves on two days and 01:39:24 is left. Clock times alone could not show the second
        // midnight. measureTime is not cut at 24 hours.
        const char* start;
        int interval;
        const char *endTime, *endDate, *measureTime;
    } cases[] = {
        {"09:15:00", 1, "18:21:06", "2016/03/01", "09:06:06"},
        {"20:00:00", 1, "05:06:06", "2016/03/02", "09:06:06"},
        {"09:15:00", 4, "21:39:24", "2016/03/02", "36:24:24"},
        {"13:15:00", 4, "01:39:24", "2016/03/03", "36:24:24"},
    };
    for (const auto& c : cases) {
        store::ShownTestSave save = shownRecording(ShownKind::Download, "c-1");
        save.newKey = "1";
        save.startTimeField = c.start;
        save.testDateField = "2016/03/01";
        g_Rec_Start_Time = c.start;
        // With this download count the end must follow from the start, the interval and the last
        // index, not from the labels, which still hold 10:00:10 and 2016/01/05.
        g_DL_Count = 32767;
        g_Sample_Count = 32766;
        g_Sample_Interval = c.interval;
        g_Sample_Spo2.assign(32767, 95);
        g_Sample_Pulse.assign(32767, 80);
        g_Sample_Time.clear();
        const QTime first = QTime::fromString(c.start, "HH:mm:ss");
        for (int i = 0; i <= 32766; ++i) {
            // addSecs wraps at midnight and drops the day, so the sample times carry no date.
            g_Sample_Time.push_back(first.addSecs(i * c.interval).toString("HH:mm:ss"));
        }
        const store::ShownTestWritten out = store::writeShownTest(save);
        EXPECT_EQ(out.endTimeLabel, c.endTime) << c.start << " " << c.interval;
        EXPECT_EQ(out.endDateLabel, c.endDate) << c.start << " " << c.interval;
        const store::Test_Record r = store::decodeTestRecord(readFile("data/c-1.KPF"));
        EXPECT_EQ(r.End_Date, c.endDate) << c.start << " " << c.interval;
        EXPECT_EQ(r.End_Time, c.endTime) << c.start << " " << c.interval;
        EXPECT_EQ(r.Measure_Time, c.measureTime) << c.start << " " << c.interval;
        EXPECT_EQ(r.Sample_Count, 32766) << c.start << " " << c.interval;
    }
}

TEST(TestSave, CappedDownloadWithAChangedStartEndsFromTheNewStart) {
    store::ShownTestSave save = shownRecording(ShownKind::Download, "c-2");
    save.newKey = "2";
    // The count is that of a full download while just 11 samples are held. The end follows the
    // samples, so it is 08:00:00 plus 10 seconds, not plus 32766.
    g_DL_Count = 32767;
    g_Start_Time_Changed = 1;
    save.startTimeField = "08:00:00";
    save.testDateField = "2016/03/01";
    // The labels as the start-time change left them: a capped end must not keep them.
    save.endTimeLabel = "9:00:00";
    save.endDateLabel = "2016/03/09";
    const store::ShownTestWritten out = store::writeShownTest(save);
    EXPECT_EQ(out.endTimeLabel, "08:00:10");
    EXPECT_EQ(out.endDateLabel, "2016/03/01");
    const store::Test_Record r = store::decodeTestRecord(readFile("data/c-2.KPF"));
    EXPECT_EQ(r.Start_Time, "08:00:00");
    EXPECT_EQ(r.End_Time, "08:00:10");
    EXPECT_EQ(r.Measure_Time, "00:00:10");
}

TEST(TestSave, FailedSaveLeavesThePairAsItWas) {
    store::ShownTestSave save = shownRecording(ShownKind::Stored, "a-1");
    writeFile("data/a-1.KDF", QByteArray(48, 'o'));
    // A directory at the record's path cannot be opened as a file for writing, so the record fails
    // while the sample file could still be replaced. The old sample bytes must survive that.
    QDir().mkpath("data/a-1.KPF");
    EXPECT_FALSE(store::writeShownTest(save).written);
    EXPECT_EQ(readFile("data/a-1.KDF"), QByteArray(48, 'o'));
}

TEST(TestSave, KindFromCaption) {
    EXPECT_EQ(store::shownKind(QString::fromUtf8("  〔 ダウンロード ・ データ File 〕 ")),
              ShownKind::Download);
    EXPECT_EQ(store::shownKind(QString::fromUtf8("〔  選択　File 　〕")), ShownKind::None);
    // Each kind's caption must lead back to that kind, so shownKind and shownKindCaption have to
    // change together.
    for (ShownKind k :
         {ShownKind::PreRegistered, ShownKind::RtCapture, ShownKind::Download, ShownKind::Stored}) {
        EXPECT_EQ(store::shownKind(store::shownKindCaption(k)), k);
    }
}
