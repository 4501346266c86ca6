/*
 * Checks how the save of an opened long recording rewrites its record file or makes a new pair of
 * files beside it. The fixture puts a .KPF record and a .KDF sample file in the data folder, sets
 * the globals that describe the opened recording, and fills the typed fields. A test changes what
 * it needs, calls save(), then reads the files, the target and the globals back. The record layout
 * drives the checks: named fields are compared by value, and bytes outside the save's own fields
 * must equal the opened record. The globals are shared by the tests, so the fixture sets its
 * starting values before each one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>

#include "../store/StoreTestSupport.h"
#include "common/ProgramFolders.h"
#include "device/DownloadGlobals.h"
#include "longrec/LongRecSave.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

using longrec::LongRecSaveCase;
using storetest::readFile;
using storetest::writeFile;

namespace {

// Name, hyphen and the fourteen digits of the key. SetUp sets g_File_Patient_Name and g_File_Key
// to the same two parts, so the three must change together or the save looks for another file.
const QString kSaveOpenedBase = QStringLiteral("山田-20160105230000");
// With this caption the typed name alone decides between Overwrite and NewFile. The case test at
// the end shows a different caption giving NotOpened.
const QString kSaveStoredCaption = QStringLiteral("〔 患者情報 ・ 測定データ保存 File 〕");
// The opened recording's sample file: the save copies it, whatever it holds.
const QByteArray kSaveSamples = QByteArray("KDF\x01\x02\x03 samples of the recording\xff", 32);

// The fields the save sets; every other byte of the record stays as the file held it.
const char* const kSaveOwned[] = {
    "Patient_Name",
    "Patient_ID",
    "Order_No",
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
    "Walk_Stop_Sample",
    "Item_1",
    "Item_2",
    "Item_3",
    "Item_4",
    "Item_5",
    "Item_6",
    "Item_7",
    "Item_8",
    "Item_9",
    "Item_10",
    "Item_11",
    "Item_12",
    "Item_13",
    "Item_14",
    "Item_15",
    "Item_16",
    "Item_17",
    "Item_18",
    "Item_19",
    "Item_20",
    "Blood_Gas_pH",
    "Blood_Gas_PaO2",
    "Blood_Gas_PaCO2",
    "Walk_Start_Clock",
    "Past_Test_State",
    "Borg_Scale_Max",
    "Ref_Distance_Formula",
    "Show_Ref_Distance",
    "Pre_Rest_Minutes",
    "Walk_Minutes",
    "Post_Rest_Minutes",
    "Walk_Start_Offset",
    "Protocol_Code",
    "Walk_Graph_Source",
    "Baseline_Method",
    "Rest_Marker_Count",
    "File_Key",
    "Start_Time",
    "End_Time",
    "Measure_Time",
    "Sample_Count",
    "Comment",
};

// Turns the field names above into the byte offsets they cover. A field that the save starts to
// write must join that list, or expectUnownedKept reports its first changed byte.
std::set<int> saveOwnedBytes() {
    std::set<int> bytes;
    for (const char* name : kSaveOwned) {
        const recordtable::Field& f = storetest::tableField(name);
        // Size times count covers a repeated field whole: two elements of 10 bytes at offset 100
        // give bytes 100 to 119.
        for (int b = 0; b < f.size * f.count; ++b) {
            bytes.insert(f.offset + b);
        }
    }
    return bytes;
}

// A field's value as the record file holds it, read at the layout's offset.
QVariant saveFieldIn(const QByteArray& record, const char* name) {
    const recordtable::Field& f = storetest::tableField(name);
    const store::RecordReader r(record);
    // Both integer widths become int, so one expected table can hold plain int values for either.
    // Only the element at the field's own offset is read, even where count is above one.
    switch (f.type) {
        case recordtable::Type::I16:
            return int(r.i16(f.offset));
        case recordtable::Type::I32:
            return int(r.i32(f.offset));
        case recordtable::Type::F64:
            return r.f64(f.offset);
        case recordtable::Type::Text:
            return r.text(f.offset, f.size);
    }
    // A type without a case above gives an invalid QVariant, which holds no value.
    return {};
}

// The path is relative to the working directory and uses the same folder that SetUp puts in
// g_Data_Folder.
QString savePath(const QString& base, const char* extension) {
    return QStringLiteral("data/") + base + QLatin1String(extension);
}

class LongRecSave : public ::testing::Test {
protected:
    // Also called by hand inside the table-driven tests, to bring files, globals and fields back
    // between cases. It rewrites the opened pair but removes no other file from the folder.
    void SetUp() override {
        QDir().mkpath("data");
        g_Data_Folder = "data/";
        writeFile(savePath(kSaveOpenedBase, ".KPF"), opened);
        writeFile(savePath(kSaveOpenedBase, ".KDF"), kSaveSamples);

        g_File_Patient_Name = QStringLiteral("山田");
        // The key is a double holding yyyyMMddHHmmss. Fourteen digits are below 2^53, so the value
        // is exact and can be compared for equality.
        g_File_Key = 20160105230000.0;
        g_File_Base_Name.clear();
        // Four seconds per sample: the two hours from 23:00:00 to 01:00:00 the next day are 7200
        // s, hence the 1800 samples that the tests expect.
        g_Sample_Interval = 4;
        g_Rec_Start_Date = "2016/01/05";
        g_Rec_End_Date = "2016/01/06";
        g_Rec_Start_Time = "23:00:00";
        g_Rec_End_Time = "01:00:00";
        g_Start_Time_Changed = 0;
        // Picks the slot of g_DL_Session_Length in which the new length is looked for.
        g_DL_Session_Index = 3;
        // Neither value is what a save leaves behind (0 and 1800), so a test can tell whether the
        // window was moved.
        g_Window_First = 120;
        g_Window_Samples = 60;
        g_Sex = 1;
        g_Birth_Era = 0;
        g_Test_Lap_Form = 2;
        g_O2_Use = 1;
        g_Walk_Stop_Sample = 77;
        g_Walk_Start_Clock = "23:10:00";
        g_Past_Test_State = 0;
        g_Borg_Scale_Max = 10;
        ::Param_Record.Distance_Formula = 1;
        ::Param_Record.Show_Ref_Distance = 1;
        // Protocol_Code is expected as 363, the pre-rest, walk and post-rest minutes in that
        // order.
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Walk_Start_Offset = "1";
        g_Walk_Graph_Source = 2;
        g_Baseline_Method = 1;
        g_Rest_Marker_Count = 3;

        // The blanks around many of these values are deliberate: the record must hold them
        // trimmed, except for the department.
        fields.name = QStringLiteral(" 山田 ");
        fields.patientId = " ID-7 ";
        fields.orderNo = " 42 ";
        fields.department = QStringLiteral(" 内科");
        fields.doctor = QStringLiteral("医師A ");
        fields.therapist = QStringLiteral(" 療法士");
        fields.weight = " 65 ";
        fields.height = "170 ";
        fields.deviceModel = " PULSOX ";
        fields.deviceSerial = " SN9 ";
        fields.birthYear = "1950";
        fields.birthMonth = "3";
        fields.birthDay = " 7";
        fields.age = " 66 ";
        fields.fvc = "3200";
        fields.fev1 = "2500";
        fields.pctFev1 = "78";
        fields.mrcScale = "3";
        fields.goldStage = QStringLiteral("Ⅱ");
        fields.smokingPerDay = "20";
        fields.smokingYears = "30";
        fields.walkDistance = " 420 ";
        // Times and lengths alternate: index 4 is Break_3_Time and index 9 is Break_5_Length.
        for (int i = 0; i < 10; ++i) {
            fields.breaks[i] = QStringLiteral(" b%1").arg(i);
        }
        // Only the outer blanks go; the two between the words must survive.
        fields.diagnosis = QStringLiteral(" 肺気腫  喘息 ");
        fields.o2Flow = " 2 ";
        // The order is pre, walk, post, each systolic then diastolic, so index 3, with 123, is
        // Bp_Walk_Diastolic.
        for (int i = 0; i < 6; ++i) {
            fields.bloodPressure[i] = QString::number(120 + i);
        }
        // The text carries the one-based number of its field, so a shift by one shows up: items[3]
        // must land in Item_4.
        for (int i = 0; i < 20; ++i) {
            fields.items[i] = QStringLiteral("項目%1 ").arg(i + 1);
        }
        fields.bloodGas = {"7.4", "80", "40"};
        fields.comment = QStringLiteral("  夜間の記録  ");
    }

    // Runs the three steps in their order: choose the case, fix the target, write. The target
    // stays in a member so that tests can read the case and base name afterwards. Tests that make
    // a new file pass a fixed time, because the new key comes from it; the overwriting ones leave
    // it null.
    longrec::LongRecSaved save(const QDateTime& now = {}) {
        const LongRecSaveCase c = longrec::longRecSaveCase(kSaveStoredCaption, fields.name);
        target = longrec::longRecTarget(c, fields.name, now);
        return longrec::writeLongRecTest(target, fields);
    }

    // Every byte the save does not own is the opened record's.
    void expectUnownedKept(const QByteArray& written) {
        // Built once and shared by later calls, since it depends on the record layout and not on
        // the test.
        static const std::set<int> owned = saveOwnedBytes();
        // Equal sizes are needed before the loop, which indexes both arrays by the same offset. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(written.size(), opened.size());
        for (int b = 0; b < opened.size(); ++b) {
            // Stops at the first difference, so a shifted record gives one message and not one for
            // each byte.
            if (!owned.count(b) && written[b] != opened[b]) {
                ADD_FAILURE() << "byte " << b << " changed";
                return;
            }
        }
    }

    // Sorted by name, so lists can be compared directly; .KDF comes before .KPF.
    QStringList dataFiles() const { return QDir("data").entryList(QDir::Files, QDir::Name); }

    // Initialised when the fixture is constructed, before SetUp writes it to disk. Being const, it
    // remains the reference for what the file held before the save.
    const QByteArray opened = storetest::tableRecord();
    longrec::LongRecFields fields;
    longrec::LongRecTarget target;
};

// The same name rewrites the opened record in place, field by field, and leaves its samples.
TEST_F(LongRecSave, SameNameRewritesTheOpenedRecordFieldByField) {
    const longrec::LongRecSaved saved = save();
    ASSERT_TRUE(saved.written) << saved.failure.toStdString();
    EXPECT_EQ(target.saveCase, LongRecSaveCase::Overwrite);
    // The exact list also shows that overwriting leaves no extra file behind.
    EXPECT_EQ(dataFiles(), (QStringList{kSaveOpenedBase + ".KDF", kSaveOpenedBase + ".KPF"}));
    EXPECT_EQ(readFile(savePath(kSaveOpenedBase, ".KDF")), kSaveSamples);

    const QByteArray written = readFile(savePath(kSaveOpenedBase, ".KPF"));
    // A selection of the owned fields, with the values that SetUp's globals and typed fields
    // should give.
    const struct {
        const char* field;
        QVariant value;
    } expected[] = {
        {"Patient_Name", QStringLiteral("山田")},
        {"Patient_ID", "ID-7"},
        {"Order_No", "42"},
        {"Doctor", QStringLiteral("医師A")},
        {"Therapist", QStringLiteral("療法士")},
        {"Weight", "65"},
        {"Height", "170"},
        {"Sex", 1},
        {"Birth_Era", 0},
        {"Device_Model", "PULSOX"},
        {"Device_Serial", "SN9"},
        {"Interval_Sec", 4},
        {"Birth_Year", "1950"},
        {"Birth_Month", "3"},
        {"Birth_Day", "7"},
        {"Age", "66"},
        {"FVC", "3200"},
        {"FEV1", "2500"},
        {"Pct_FEV1", "78"},
        {"MRC_Scale", "3"},
        {"GOLD_Stage", QStringLiteral("Ⅱ")},
        {"Smoking_Per_Day", "20"},
        {"Smoking_Years", "30"},
        {"Walk_Distance", "420"},
        {"Break_1_Time", "b0"},
        {"Break_1_Length", "b1"},
        {"Break_3_Time", "b4"},
        {"Break_5_Length", "b9"},
        {"Lap_Form", 2},
        {"Diagnosis", QStringLiteral("肺気腫  喘息")},
        {"O2_Flow", "2"},
        {"O2_Use", 1},
        {"Bp_Pre_Systolic", "120"},
        {"Bp_Walk_Diastolic", "123"},
        {"Bp_Post_Diastolic", "125"},
        {"Walk_Stop_Sample", 77},
        {"Item_1", QStringLiteral("項目1")},
        {"Item_4", QStringLiteral("項目4")},
        {"Item_5", QStringLiteral("項目5")},
        {"Item_20", QStringLiteral("項目20")},
        {"Blood_Gas_pH", "7.4"},
        {"Blood_Gas_PaO2", "80"},
        {"Blood_Gas_PaCO2", "40"},
        {"Walk_Start_Clock", "23:10:00"},
        {"Past_Test_State", 0},
        {"Borg_Scale_Max", 10},
        {"Ref_Distance_Formula", 1},
        {"Show_Ref_Distance", 1},
        {"Pre_Rest_Minutes", "3"},
        {"Walk_Minutes", "6"},
        {"Post_Rest_Minutes", "3"},
        {"Walk_Start_Offset", "1"},
        {"Protocol_Code", "363"},
        {"Walk_Graph_Source", 2},
        {"Baseline_Method", 1},
        {"Rest_Marker_Count", 3},
        {"File_Key", 20160105230000.0},
        {"Start_Time", "23:00:00"},
        {"End_Time", "01:00:00"},
        {"Measure_Time", "02:00:00"},
        {"Sample_Count", 1800},
        {"Comment", QStringLiteral("夜間の記録")},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(saveFieldIn(written, e.field), e.value) << e.field;
    }
    // The department keeps its blanks.
    const recordtable::Field& department = storetest::tableField("Department");
    // Reads the raw text because the check is about blanks. The leading one was typed; the one
    // after the word was not, and comes from filling the field to its width.
    EXPECT_TRUE(store::RecordReader(written)
                    .rawText(department.offset, department.size)
                    .startsWith(QStringLiteral(" 内科 ")));
    expectUnownedKept(written);

    // The save moves the window from 120 and 60 to the whole recording, first sample 0 and 1800
    // samples.
    EXPECT_EQ(g_Window_First, 0);
    EXPECT_EQ(g_Window_Samples, 1800);
    EXPECT_EQ(g_Rec_Length_Text, "02:00:00");
    EXPECT_EQ(g_DL_Session_Length[3], "02:00:00");
    // The record written comes back to the window, whose record it becomes.
    EXPECT_EQ(saved.record.Sample_Count, 1800);
    // Encoding the returned record must give the file byte for byte, including the bytes the save
    // does not own.
    EXPECT_EQ(store::encodeTestRecord(saved.record), written);
}

// Another name makes a second test beside the opened one: the record carried over with the new
// name and key, and the recording's samples under the new name; the opened pair stays.
TEST_F(LongRecSave, NewNameWritesANewPairWithTheRecordingsSamples) {
    const QDateTime now(QDate(2026, 12, 18), QTime(7, 0, 0));
    fields.name = QStringLiteral(" 佐藤 ");
    ASSERT_TRUE(save(now).written);
    EXPECT_EQ(target.saveCase, LongRecSaveCase::NewFile);
    // The trimmed name, a hyphen and the given time as digits; the same digits become File_Key.
    EXPECT_EQ(target.baseName, QStringLiteral("佐藤-20261218070000"));
    EXPECT_EQ(readFile(savePath(kSaveOpenedBase, ".KPF")), opened);
    EXPECT_EQ(readFile(savePath(kSaveOpenedBase, ".KDF")), kSaveSamples);
    EXPECT_EQ(readFile(savePath(target.baseName, ".KDF")), kSaveSamples);
    const QByteArray written = readFile(savePath(target.baseName, ".KPF"));
    EXPECT_EQ(saveFieldIn(written, "Patient_Name"), QStringLiteral("佐藤"));
    EXPECT_EQ(saveFieldIn(written, "File_Key"), 20261218070000.0);
    EXPECT_EQ(saveFieldIn(written, "Sample_Count"), 1800);
    expectUnownedKept(written);

    // The window still refers to the opened test: the same name again is one more new test,
    // never written over the first within the same second.
    ASSERT_TRUE(save(now).written);
    EXPECT_EQ(target.baseName, QStringLiteral("佐藤-20261218070001"));
    // Three pairs: the opened one and two new ones. The count needs a folder that held only the
    // opened pair when the test began.
    EXPECT_EQ(dataFiles().size(), 6);
}

// A typed name never leads a file out of the data folder.
TEST_F(LongRecSave, NewNameStaysInTheDataFolder) {
    // Used as it stands, this name would climb two folders up from the data folder.
    fields.name = QStringLiteral("../../外");
    ASSERT_TRUE(save(QDateTime(QDate(2026, 12, 18), QTime(7, 0, 0))).written);
    EXPECT_FALSE(target.baseName.contains(u'/'));
    for (const char* extension : {".KPF", ".KDF"}) {
        EXPECT_EQ(QFileInfo(savePath(target.baseName, extension)).absolutePath(),
                  QDir("data").absolutePath());
    }
    // The opened pair plus the new one: the save still succeeds and its files really are in the
    // folder.
    EXPECT_EQ(dataFiles().size(), 4);
}

// A file that cannot be read, or a new name left empty, is reported and nothing is written.
TEST_F(LongRecSave, UnreadableFilesAreReportedAndNothingIsWritten) {
    // Each case gives the extension of the file to remove, the typed name, and the extension the
    // failure must mention. The last removes nothing, because no file has the bare base name;
    // there the blank name is the cause, and the message must not mention the opened file.
    const struct {
        const char* removed;
        const char* name;
        const char* named;
    } cases[] = {
        {".KPF", "山田", ".KPF"},
        {".KPF", "佐藤", ".KPF"},
        {".KDF", "佐藤", ".KDF"},
        {"", "  ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.removed) + " " + c.name);
        // The previous case deleted a file, and the framework calls SetUp only once per test.
        SetUp();
        QFile::remove(savePath(kSaveOpenedBase, c.removed));
        // Listed after the removal, so that any file the failed save created or deleted shows as a
        // difference.
        const QStringList before = dataFiles();
        fields.name = QString::fromUtf8(c.name);
        const longrec::LongRecSaved saved = save(QDateTime(QDate(2026, 12, 18), QTime(7, 0, 0)));
        EXPECT_FALSE(saved.written);
        EXPECT_EQ(saved.failure.contains(kSaveOpenedBase + QLatin1String(c.named)), *c.named != 0)
            << saved.failure.toStdString();
        EXPECT_FALSE(saved.failure.isEmpty());
        EXPECT_EQ(dataFiles(), before);
        // Still SetUp's value: a failed save must not move the window either.
        EXPECT_EQ(g_Window_Samples, 60);
    }
}

// The length and sample count come from the recording's start and end; without a length the
// record keeps the one it held. An end time never set is the last sample's that has one.
TEST_F(LongRecSave, LengthAndSampleCountFromStartAndEnd) {
    // Taken from the opened record, so the cases without a usable length compare with what the
    // file really held.
    const QVariant keptLength = saveFieldIn(opened, "Measure_Time");
    const QVariant keptCount = saveFieldIn(opened, "Sample_Count");
    // The count is the length divided by the interval, rounded with halves going to the even
    // number: 5 s at 2 s is 2.5 and gives 2, 7 s is 3.5 and gives 4. An end clock before the start
    // on the same date counts as the next day, so 23:00:00 to 01:00:00 is two hours. 48 hours is
    // accepted, while six days, an end date before the start, an empty date and an interval of 0
    // keep the old values.
    const struct {
        const char* endDate;
        const char* start;
        const char* end;
        int interval;
        QVariant length;
        QVariant count;
    } cases[] = {
        {"2016/01/06", "23:00:00", "01:00:00", 4, "02:00:00", 1800},
        {"2016/01/05", "23:00:00", "01:00:00", 4, "02:00:00", 1800},
        {"2016/01/05", "10:00:00", "10:00:05", 2, "00:00:05", 2},
        {"2016/01/05", "10:00:00", "10:00:07", 2, "00:00:07", 4},
        {"2016/01/07", "10:00:00", "10:00:00", 4, "48:00:00", 43200},
        {"2016/01/11", "10:00:00", "10:00:00", 4, keptLength, keptCount},
        {"2016/01/04", "10:00:00", "10:00:00", 4, keptLength, keptCount},
        {"", "10:00:00", "10:00:00", 4, keptLength, keptCount},
        {"2016/01/05", "10:00:00", "10:00:08", 0, keptLength, keptCount},
        // Times no clock shows give no length, though they read as counts of seconds.
        {"2016/01/05", "10:00:00", "10:60:00", 4, keptLength, keptCount},
        {"2016/01/05", "25:00:00", "10:00:00", 4, keptLength, keptCount},
        {"2016/01/05", "10:00:00", "", 4, "00:00:08", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.endDate) + " " + c.end);
        // Puts the original record back. Without it, a case that expects the kept length would
        // find the one written by the case before.
        SetUp();
        g_Rec_End_Date = c.endDate;
        g_Rec_Start_Time = c.start;
        g_Rec_End_Time = c.end;
        g_Sample_Interval = c.interval;
        // Serves the case with an empty end time: the last filled entry, 10:00:08, becomes the
        // end. From 10:00:00 that is 8 s, or 2 samples at 4 s.
        g_Sample_Count = 3;
        g_Sample_Time = {"10:00:00", "10:00:04", "10:00:08", "", ""};
        ASSERT_TRUE(save().written);
        const QByteArray written = readFile(savePath(kSaveOpenedBase, ".KPF"));
        EXPECT_EQ(saveFieldIn(written, "Measure_Time"), c.length);
        EXPECT_EQ(saveFieldIn(written, "Sample_Count"), c.count);
        // The end time is written as given even when it yields no length: 10:60:00 is stored while
        // Measure_Time and Sample_Count stay.
        EXPECT_EQ(saveFieldIn(written, "End_Time"), QString(*c.end ? c.end : "10:00:08"));
    }
}

// A start time changed in the main window and not yet saved leaves the record's start and end
// alone, and the save takes the change as done.
TEST_F(LongRecSave, PendingStartTimeChangeKeepsTheRecordsTimes) {
    g_Start_Time_Changed = 1;
    ASSERT_TRUE(save().written);
    const QByteArray written = readFile(savePath(kSaveOpenedBase, ".KPF"));
    EXPECT_EQ(saveFieldIn(written, "Start_Time"), saveFieldIn(opened, "Start_Time"));
    EXPECT_EQ(saveFieldIn(written, "End_Time"), saveFieldIn(opened, "End_Time"));
    // The count is still worked out from the globals, 7200 s at 4 s, although the two times are
    // not written.
    EXPECT_EQ(saveFieldIn(written, "Sample_Count"), 1800);
    EXPECT_EQ(g_Start_Time_Changed, 0);
}

// Which save the caption and the name box make, and the save's questions.
TEST(LongRecSaveCases, CaseFromCaptionAndName) {
    // The trailing blank tests trimming on the stored side, as the typed name with a leading blank
    // does on the other. The overwrite question below also takes its name from here and must show
    // it without the blank.
    g_File_Patient_Name = QStringLiteral("山田 ");
    // Blanks around the caption do not matter. The first case has the matching name but another
    // caption, so the caption is decisive. An empty name still counts as NewFile here; it is the
    // write that refuses it.
    const struct {
        QString caption;
        QString name;
        LongRecSaveCase saveCase;
    } cases[] = {
        {QStringLiteral("〔  選択　File 　〕"), QStringLiteral("山田"), LongRecSaveCase::NotOpened},
        {QStringLiteral(" 〔 患者情報 ・ 測定データ保存 File 〕 "), QStringLiteral(" 山田"),
         LongRecSaveCase::Overwrite},
        {kSaveStoredCaption, QStringLiteral("佐藤"), LongRecSaveCase::NewFile},
        {kSaveStoredCaption, QString(), LongRecSaveCase::NewFile},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(longrec::longRecSaveCase(c.caption, c.name), c.saveCase) << c.name.toStdString();
    }
    // The typed name is trimmed before it goes into the sentence. The expected texts mix ordinary
    // and full-width spaces, and both kinds must match exactly.
    EXPECT_EQ(longrec::newFileQuestion(QStringLiteral(" 佐藤 ")),
              QStringLiteral("新規に 　名前 ：　佐藤　　を 保存、登録します。"));
    EXPECT_EQ(
        longrec::overwriteQuestion(),
        QStringLiteral("患者情報 ・測定データ保存 File 　名前［山田］を 上書き、保存します。"));
}

}  // namespace
