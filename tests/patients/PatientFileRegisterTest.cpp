/*
 * Tests registering a new patient, overwriting an existing patient file, and what both do when a
 * file is taken, missing or empty. registerPatient builds a record from the panel entry, the clock
 * time and the global test settings, then writes a single .KPF; makeRegisteredCurrent afterwards
 * points the globals at it. The settings are shared global state, so cases that depend on them
 * call setTestSettings first. Results are read back by byte offset, which pins the stored layout
 * itself.
 */
#include <gtest/gtest.h>

#include "PatientFileTestSupport.h"
#include "patients/PatientFileRegister.h"
#include "store/ParamGlobals.h"
#include "store/RecordIO.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using patienttest::dataFiles;
using patienttest::kData;
using patienttest::readFile;

namespace {

// The time yields both the key 20240110090000 and the reception date 2024/01/10.
const QDateTime kRegisteredAt(QDate(2024, 1, 10), QTime(9, 0, 0));

patients::PatientEntry registeredEntry(const QString& name) {
    patients::PatientEntry e;
    e.id = " 12 ";
    e.name = name;
    e.department = QString::fromUtf8(" 内科");
    e.doctor = QString::fromUtf8("医師");
    e.therapist = QString::fromUtf8("理学");
    e.weight = "60.00";
    e.height = "170.00";
    e.birthYear = "50";
    e.birthMonth = "3";
    e.birthDay = "21";
    e.age = "73";
    e.sex = 1;
    e.era = 2;
    return e;
}

void setTestSettings() {
    // The main window shows a recording at 4 s; the live test waited for runs at 2 s.
    g_Sample_Interval = 4;
    // Deliberately unlike g_Sample_Interval: the stored interval is expected to be 2, so using the
    // wrong source would show as 4.
    Param_Record.Comm_Interval_Sec = 2;
    g_Rest_Marker_Count = 3;
    g_Test_Lap_Form = 1;
    g_O2_Use = 1;
    g_Borg_Scale_Max = 4;
    Param_Record.Distance_Formula = 2;
    Param_Record.Show_Ref_Distance = 1;
    g_Pre_Rest_Minutes = "3";
    g_Walk_Minutes = "6";
    g_Post_Rest_Minutes = "3";
}

// A text field as stored, without the blanks that fill it up.
QString storedText(const store::RecordReader& in, int offset, int size) {
    // Raw text keeps leading blanks, such as the one before the department, and the loop strips
    // just the trailing ones. It ends by itself on an all-blank field, as an empty string does not
    // end with a blank.
    QString text = in.rawText(offset, size);
    while (text.endsWith(u' ')) {
        text.chop(1);
    }
    return text;
}

struct StoredPatient {
    QString fileBase;
    QString testDate;
};

// Fills in values a panel entry does not have (device, interval, comment, distance), so the
// overwrite test can see which of them survive.
void writeStoredPatient(const StoredPatient& p) {
    store::Test_Record r = patienttest::patientRecord("1", "Stored", p.testDate, 1.0);
    r.Device_Model = "3150";
    r.Device_Serial = "S-1";
    r.Interval_Sec = 4;
    r.Comment = "kept";
    r.Walk_Distance = "400";
    patienttest::writePatientFile(p.fileBase, r);
}

}  // namespace

TEST(PatientFileRegister, NewPreRegisteredFileAlone) {
    setTestSettings();
    QDir().mkpath(kData);
    const patients::RegisteredPatient reg =
        patients::registerPatient(kData, registeredEntry(" ABC "), kRegisteredAt, g_O2_Use);
    ASSERT_TRUE(reg.written);
    EXPECT_EQ(reg.baseName, "ABC-20240110090000");
    EXPECT_EQ(dataFiles(), QStringList{"ABC-20240110090000.KPF"});

    const QByteArray bytes = readFile(kData + "ABC-20240110090000.KPF");
    // The record has a fixed length, whatever its texts contain; the offsets below rely on that.
    ASSERT_EQ(bytes.size(), store::kTestRecordLength);
    const store::RecordReader in(bytes);
    // Offset, size and expected text. The minutes "3", "6" and "3" also appear joined as "363" at
    // 2152. The placeholder date at 156 makes the file pre-registered, and the empty rows make
    // sure that device, comment and other fields are not filled from elsewhere.
    const struct {
        int offset, size;
        const char* text;
    } texts[] = {
        {0, 24, "ABC"},          {24, 24, "12"},          {48, 24, " 内科"},
        {72, 20, "医師"},        {92, 6, "60.00"},        {98, 6, "170.00"},
        {138, 10, "2024/01/10"}, {148, 4, "50"},          {152, 2, "3"},
        {154, 2, "21"},          {156, 10, "yyyy/mm/dd"}, {166, 10, "yyyy/mm/dd"},
        {176, 8, "hh:mm:ss"},    {184, 8, "hh:mm:ss"},    {192, 8, "hh:mm:ss"},
        {244, 4, "73"},          {1642, 24, "理学"},      {2110, 10, "3"},
        {2120, 10, "6"},         {2130, 10, "3"},         {2152, 10, "363"},
        {108, 10, ""},           {118, 20, ""},           {1974, 10, ""},
        {2140, 10, ""},          {2182, 10, ""},          {248, 1000, ""},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(storedText(in, t.offset, t.size), QString::fromUtf8(t.text)) << t.offset;
    }
    // Offset 1738 holds the interval of 2 seconds, and 3322 the distance formula.
    const struct {
        int offset, value;
    } numbers[] = {
        {104, 1},  {106, 2},  {1262, 3}, {1738, 2}, {1984, 1},
        {2298, 4}, {2370, 1}, {3322, 2}, {3324, 1},
    };
    for (const auto& n : numbers) {
        EXPECT_EQ(in.i16(n.offset), n.value) << n.offset;
    }
    EXPECT_EQ(in.i32(200), 1);
    EXPECT_EQ(in.f64(1248), 20240110090000.0);
    // Checks the first and last of 75 doubles: 2502 + 8 * 74 = 3094 still holds the interval 2.0,
    // and the next one, at 3102, must be 0.
    for (int m : {0, 74}) {
        EXPECT_EQ(in.f64(2502 + 8 * m), 2.0) << m;
        EXPECT_EQ(in.f64(9706 + 8 * m), 0.0) << m;
    }
    EXPECT_EQ(in.f64(2502 + 8 * 75), 0.0);

    // Starts the globals at values other than the expected ones, so the checks below prove that
    // makeRegisteredCurrent sets them.
    g_File_Is_Pretest = 0;
    g_Window_Samples = 900;
    g_Walk_Start_Clock = "10:00:00";
    Test_Record = patienttest::patientRecord("7", "Shown", "2024/01/09", 20240109080000.0);
    // Encoded to bytes so that a change in any stored field of the shown record would be noticed.
    const QByteArray shown = store::encodeTestRecord(Test_Record);
    patients::makeRegisteredCurrent(reg);
    EXPECT_EQ(g_Test_File, "ABC-20240110090000");
    EXPECT_EQ(g_File_Patient_Name, "ABC");
    EXPECT_EQ(g_File_Key, 20240110090000.0);
    EXPECT_EQ(g_File_Is_Pretest, 1);
    EXPECT_EQ(g_Window_Samples, 1);
    EXPECT_EQ(g_Walk_Start_Clock, "");
    // The main window's shown test keeps its own record.
    EXPECT_EQ(store::encodeTestRecord(Test_Record), shown);
}

TEST(PatientFileRegister, ALongNameIsCutAlikeInTheRecordAndTheFileName) {
    setTestSettings();
    QDir().mkpath(kData);
    // 13 characters need 26 bytes and the field has 24, so 12 remain. The file name must use the
    // same cut, or name and key from the record would not lead back to the file.
    const QString name = QString::fromUtf8("山田太郎山田太郎山田太郎山");
    const QString cut = QString::fromUtf8("山田太郎山田太郎山田太郎");
    const patients::RegisteredPatient reg =
        patients::registerPatient(kData, registeredEntry(name), kRegisteredAt, g_O2_Use);
    ASSERT_TRUE(reg.written);
    EXPECT_EQ(dataFiles(), QStringList{cut + "-20240110090000.KPF"});
    const store::RecordReader in(readFile(kData + cut + "-20240110090000.KPF"));
    EXPECT_EQ(in.rawText(0, 24), cut);
    EXPECT_EQ(reg.record.Patient_Name, cut);
}

TEST(PatientFileRegister, NeverReplacesAFileOrLeavesTheFolder) {
    setTestSettings();
    QDir().mkpath(kData);
    ASSERT_TRUE(
        patients::registerPatient(kData, registeredEntry("ABC"), kRegisteredAt, g_O2_Use).written);
    const QByteArray first = readFile(kData + "ABC-20240110090000.KPF");
    // Same name and same time give the same base name; the different id would show up in the bytes
    // if the first file were rewritten.
    patients::PatientEntry again = registeredEntry("ABC");
    again.id = "99";
    EXPECT_FALSE(patients::registerPatient(kData, again, kRegisteredAt, g_O2_Use).written);
    EXPECT_EQ(readFile(kData + "ABC-20240110090000.KPF"), first);

    // Both dots and the slash become "_", so "../x" turns into "___x" and the file stays inside
    // kData.
    const patients::RegisteredPatient escaped =
        patients::registerPatient(kData, registeredEntry("../x"), kRegisteredAt, g_O2_Use);
    ASSERT_TRUE(escaped.written);
    EXPECT_EQ(escaped.baseName, "___x-20240110090000");
    EXPECT_EQ(dataFiles(), QStringList({"ABC-20240110090000.KPF", "___x-20240110090000.KPF"}));
}

TEST(PatientFileRegister, OverwriteKeepsNameAndTestValues) {
    setTestSettings();
    // A pre-registered file has its device cleared and takes the current interval of 2, since its
    // test is still to come. A measured one keeps "3150" and 4, which describe the recording
    // already made.
    const struct {
        StoredPatient file;
        store::TestFileKind kind;
        const char* device;
        int interval;
    } cases[] = {
        {{"Pre-1", "yyyy/mm/dd"}, store::TestFileKind::PreRegistered, "", 2},
        {{"Old-1", "2015/06/30"}, store::TestFileKind::Measured, "3150", 4},
    };
    for (const auto& c : cases) {
        writeStoredPatient(c.file);
        const patients::PatientOverwrite done =
            patients::overwritePatientFile(kData, c.file.fileBase, registeredEntry("Other"));
        EXPECT_EQ(done.outcome, patients::OverwriteOutcome::Written);
        EXPECT_EQ(done.kind, c.kind);
        const store::RecordReader in(readFile(kData + c.file.fileBase + ".KPF"));
        // The entry says "Other", but overwriting never renames: the record keeps "Stored", in
        // line with its unchanged file name.
        EXPECT_EQ(in.text(0, 24), "Stored");
        EXPECT_EQ(in.text(24, 24), "12");
        EXPECT_EQ(in.text(1642, 24), QString::fromUtf8("理学"));
        EXPECT_EQ(in.text(108, 10), QString::fromUtf8(c.device));
        EXPECT_EQ(in.i16(1738), c.interval);
        EXPECT_EQ(in.text(248, 1000), "kept");
        EXPECT_EQ(in.text(1572, 10), "400");
        EXPECT_EQ(in.text(156, 10), c.file.testDate);
        EXPECT_EQ(store::trimBlanks(done.record.Patient_ID), "12");
    }
}

// A chosen file that vanished since its row was pressed is reported, not made again empty.
TEST(PatientFileRegister, VanishedFileIsNotCreated) {
    QDir().mkpath(kData);
    EXPECT_FALSE(patients::readPatientFile(kData, "Gone-1").has_value());
    EXPECT_EQ(patients::overwritePatientFile(kData, "Gone-1", registeredEntry("Gone")).outcome,
              patients::OverwriteOutcome::Missing);
    patienttest::writeFile(kData + "Empty-1.KPF", {});
    // The file exists but holds no record, so the outcome is Failed instead of Missing, and it
    // must stay empty rather than receive a record made from the entry alone.
    EXPECT_EQ(patients::overwritePatientFile(kData, "Empty-1", registeredEntry("Empty")).outcome,
              patients::OverwriteOutcome::Failed);
    EXPECT_EQ(dataFiles(), QStringList{"Empty-1.KPF"});
    EXPECT_TRUE(readFile(kData + "Empty-1.KPF").isEmpty());
}
