/*
 * Runs form5's save, hozon(), against real .KPF record files and checks what ends up on disk, in
 * the program-wide run values and on the window. Each test starts with runOfAbc(), which sets the
 * clock, fills the run's globals and fields and writes a pre-registered record; the test then
 * alters what its case needs and calls hozon(). The globals and the window outlive a test, so
 * anything a test depends on has to be set again before the save. Question and notice answerers
 * must exist before hozon() is called, because the boxes open inside it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/RtSaveGlobals.h"
#include "live/form5.h"
#include "patients/PatientGlobals.h"
#include "settings/Form10.h"
#include "store/Cp932.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

// The part after the hyphen is the file key, here 20240110090000, which writeRtPatientRecord()
// also stores in the record as a number.
const QString kSavePreRegisteredBase = QStringLiteral("ABC-20240110090000");

// Ends in a slash, so callers append a base name directly.
QString rtSaveFolder() {
    return testsupport::programFolder() + "/data/";
}

// The ASSERT leaves only this helper when the write fails; the calling test is marked failed but
// runs on.
void writeRtPatientRecord(const QString& base, const QString& name, const QString& testDate) {
    store::Test_Record r;
    r.Patient_Name = name;
    r.Patient_ID = "0042";
    r.Test_Date = testDate;
    r.Reception_Date = "2024/01/10";
    r.File_Key = store::fileKeyNumber(store::splitBaseName(base).key);
    ASSERT_TRUE(store::writeTestRecordFile(rtSaveFolder() + base + ".KPF", r));
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failed
// read the caller still compares the record it gets back.
store::Test_Record readRtPatientRecord(const QString& base) {
    store::Test_Record r;
    EXPECT_TRUE(store::readTestRecordFile(rtSaveFolder() + base + ".KPF", r)) << base.toStdString();
    return r;
}

// Hidden files are listed too, so a leftover temporary file would break an exact comparison.
// Sorting by name makes the order predictable.
QStringList rtSaveFolderFiles() {
    return QDir(rtSaveFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A 3/6/3 run of ABC saved at 2024/01/15 10:30:00: the pre-walk rest 60 s skipped, a rest
// marked at 400 s, one lap of 2:30 on 100 m, a walk stop at 600 s and a leg value 0.5.
form5& runOfAbc() {
    // The new file's key comes from this time: 2024/01/15 10:30:00 gives 20240115103000.
    testsupport::useVirtualClock(QDateTime(QDate(2024, 1, 15), QTime(10, 30, 0)));
    // The parameter window reloads the pick lists, which resets the patient choice: loaded first.
    Forms::Form10().Combo1[0].setText("100");
    form5& f = Forms::form5();
    g_Program_Folder = testsupport::programFolder() + "/";
    g_Data_Folder = rtSaveFolder();
    QDir().mkpath(g_Data_Folder);
    g_Device_Interval_Sec = 2;
    g_Borg_Chest_Mode = 0;
    g_Borg_Legs_Mode = 0;
    g_Walk_Remainder.clear();
    g_RT_Test_Date = "2024/01/15";
    g_RT_Rest_Start_Time = "10:20:00";
    g_Walk_Start_Time_Text = "10:22:00";
    g_RT_Walk_End_Time = "10:28:00";
    g_RT_Continued_End_Time.clear();
    g_RT_Last_Tick_Time = "10:29:59";
    // Slot 1 holds the one rest, 400 to 460 s, which agrees with its length text of 00:01:00.
    g_RT_Rest_Start_Sec = {0, 400};
    g_RT_Rest_End_Sec = {0, 460};
    g_RT_Rest_Start_Text = {"", "00:02:40"};
    g_RT_Rest_Length_Text = {"", "00:01:00"};
    // Emptied first, so comments and laps of an earlier test cannot reach this run's record or
    // summary.
    g_RT_Comment_Sec = {};
    g_RT_Lap_Text = {};
    g_RT_Lap_Text[1] = QStringLiteral("02分30秒");
    g_RT_Stop_Sec = 600;
    g_RT_Stop_After_Walk_Start = "00:07:00";
    g_RT_Stop_Remaining = "00:01:00";
    g_RT_Walk_Time_Code = "030603";
    g_RT_Borg_Chest.fill("100");
    g_RT_Borg_Legs.fill("100");
    // One value differs from the rest and has a fraction, so a shifted index or a rounding to
    // whole numbers would show.
    g_RT_Borg_Legs[3] = "0.5";
    g_RT_Patient_File = kSavePreRegisteredBase;
    g_RT_File_Name.clear();
    g_RT_File_Key_Text.clear();
    f.m_Pre_Rest_Min = 3;
    f.m_Walk_Min = 6;
    f.m_Post_Rest_Min = 3;
    // These 60 s are taken off the stored second counts; the elapsed 540 s are likewise the stop
    // at 600 s less 60.
    f.m_Skip_Rest_Sec = 60;
    f.m_Elapsed_Sec = 540;
    f.m_Lap_Count = 1;
    f.m_Phase_Minutes_Text = "3-6-3";
    f.Text2[0].setText("0042");
    f.Text2[1].setText("ABC");
    f.Text1->setText(QStringLiteral("息切れあり"));
    // With this caption the save takes over the pre-registered record; tests that clear it get a
    // newly created file instead.
    f.Label7->setCaption(QStringLiteral("検査前登録File"));
    f.m_Chosen_Patient_File = kSavePreRegisteredBase;
    writeRtPatientRecord(kSavePreRegisteredBase, "ABC", "yyyy/mm/dd");
    return f;
}

TEST(form5Save, PreRegisteredFileTakesTheRun) {
    form5& f = runOfAbc();
    // Much longer than the new summary, so writing over it without cutting the old content would
    // leave a run of x behind.
    testsupport::writeProgramFile("HK_DATA.TEXT", QByteArray(9000, 'x') + "\r\nEND\r\n");
    testsupport::QuestionAnswerer yes(1);
    f.hozon();

    EXPECT_EQ(f.m_Save_Refused, 0);
    EXPECT_EQ(yes.asked, QStringList({QStringLiteral(" データ保存")}));
    // The pre-registered record is now found under the new key only; its old name is gone from the
    // folder.
    EXPECT_EQ(rtSaveFolderFiles(), QStringList({"ABC-20240115103000.KPF"}));
    EXPECT_EQ(g_RT_Patient_File, "ABC-20240115103000");
    EXPECT_EQ(g_Test_File, "ABC-20240115103000");
    EXPECT_EQ(g_RT_Save_Patient_Name, "ABC");
    const store::Test_Record r = readRtPatientRecord("ABC-20240115103000");
    EXPECT_EQ(trimBlanks(r.RT_Patient_File), "ABC-20240115103000");
    // Both ends move by the skipped rest: 400 - 60 = 340 and 460 - 60 = 400. The stop below moves
    // the same way, 600 - 60 = 540, while its time text is stored as it was.
    EXPECT_EQ(r.RT_Rest_Start_Sec[1], 340);
    EXPECT_EQ(r.RT_Rest_End_Sec[1], 400);
    EXPECT_EQ(trimBlanks(r.RT_Borg_Chest[0]), "100");
    EXPECT_EQ(r.Borg_Chest[0], 100.0);
    EXPECT_EQ(trimBlanks(r.RT_Borg_Legs[3]), "0.5");
    EXPECT_EQ(r.Borg_Legs[3], 0.5);
    EXPECT_EQ(r.RT_Stop_Sec, 540);
    EXPECT_EQ(trimBlanks(r.RT_Stop_After_Walk_Start), "00:07:00");
    // A 14-digit key is below 2^53, so a double holds it exactly and an equality check is valid.
    EXPECT_EQ(r.File_Key, 20240115103000.0);
    EXPECT_EQ(r.RT_File_Key, 20240115103000.0);
    EXPECT_EQ(trimBlanks(r.Test_Date), "2024-01-15");
    EXPECT_EQ(trimBlanks(r.End_Date), "yyyy/mm/dd");
    EXPECT_EQ(trimBlanks(r.RT_Test_Date), "2024/01/15");
    // Reception_Date comes from the pre-registered record, which shows that the run was merged
    // into it and did not replace it.
    EXPECT_EQ(trimBlanks(r.Reception_Date), "2024/01/10");
    EXPECT_EQ(trimBlanks(r.RT_Lap_Text[1]), QStringLiteral("02分30秒"));
    EXPECT_EQ(trimBlanks(r.RT_Comment), QStringLiteral("息切れあり"));

    const QByteArray bytes = testsupport::readProgramFile("HK_DATA.TEXT");
    EXPECT_FALSE(bytes.contains(QByteArray(100, 'x')));
    EXPECT_TRUE(bytes.endsWith("\r\nEND\r\n"));
    const QString text = store::cp932::decode(bytes);
    // 100 m in 2 min 30 s is 100 / 2.5 = 40.0 m a minute, and 40 x 60 = 2400 m gives 2.4 km an
    // hour.
    EXPECT_TRUE(text.contains(QStringLiteral(
        " ラップタイム 1 ：  02分30秒 / 100 m   分速 :  40.0 m   時速 :  2.4 km\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 名前：\r\n ABC\r\n")));
    EXPECT_EQ(f.Text5->text(), text);
    EXPECT_TRUE(r.RT_Summary_Text.startsWith(text.left(300)));
}

// The comment and summary go into the file the save wrote, never into the measured test that
// was last chosen in the list; no nameless ".KPF" is left behind.
TEST(form5Save, MeasuredTestChosenStaysUntouched) {
    for (const QString chosen : {QStringLiteral("ABC-20231201100000"), QString()}) {
        form5& f = runOfAbc();
        // runOfAbc() has just written this record; without the removal the exact folder listing
        // below would find a third file.
        QFile::remove(rtSaveFolder() + kSavePreRegisteredBase + ".KPF");
        f.Label7->setCaption(QString());
        f.m_Chosen_Patient_File = chosen;
        writeRtPatientRecord("ABC-20231201100000", "ABC", "2023/12/01");
        // Read before the save, so the later comparison covers each byte of the measured test.
        const QByteArray measured =
            testsupport::readFile(rtSaveFolder() + "ABC-20231201100000.KPF");
        testsupport::QuestionAnswerer yes(1);
        f.hozon();
        EXPECT_EQ(testsupport::readFile(rtSaveFolder() + "ABC-20231201100000.KPF"), measured);
        EXPECT_EQ(rtSaveFolderFiles(),
                  QStringList({"ABC-20231201100000.KPF", "ABC-20240115103000.KPF"}));
        const store::Test_Record r = readRtPatientRecord("ABC-20240115103000");
        EXPECT_EQ(trimBlanks(r.RT_Patient_File), "");
        EXPECT_EQ(trimBlanks(r.RT_Comment), QStringLiteral("息切れあり"));
        EXPECT_TRUE(r.RT_Summary_Text.contains(" RT_"));
        EXPECT_EQ(g_RT_File_Name, "ABC");
        EXPECT_EQ(g_RT_File_Key_Text, "20240115103000");
        // The next round saves at the same clock time. If this file stayed, its base name would be
        // taken and the save would move on to another key.
        QFile::remove(rtSaveFolder() + "ABC-20240115103000.KPF");
        QFile::remove(rtSaveFolder() + "ABC-20231201100000.KPF");
    }
}

// The clock gives both saves the key 20240115103000. The second finds that name taken and goes one
// second on, to 20240115103001, so the first record keeps its own comment.
TEST(form5Save, TwoSavesInOneSecondKeepBoth) {
    form5& f = runOfAbc();
    f.Label7->setCaption(QString());
    testsupport::QuestionAnswerer yes(1);
    f.hozon();
    f.Text1->setText("second");
    f.hozon();
    EXPECT_TRUE(QFileInfo::exists(rtSaveFolder() + "ABC-20240115103000.KPF"));
    EXPECT_EQ(trimBlanks(readRtPatientRecord("ABC-20240115103001").RT_Comment), "second");
    EXPECT_EQ(trimBlanks(readRtPatientRecord("ABC-20240115103000").RT_Comment),
              QStringLiteral("息切れあり"));
}

TEST(form5Save, TypedNameStaysInTheDataFolder) {
    form5& f = runOfAbc();
    f.Label7->setCaption(QString());
    // Each of the three characters before ABC becomes an underscore in the file name, while the
    // record keeps the name as typed. Used unchanged, the name would lead from the data folder up
    // into the program folder, which is why that folder is searched too.
    f.Text2[1].setText("../ABC");
    testsupport::QuestionAnswerer yes(1);
    f.hozon();
    EXPECT_TRUE(rtSaveFolderFiles().contains("___ABC-20240115103000.KPF"))
        << rtSaveFolderFiles().join(",").toStdString();
    EXPECT_EQ(QDir(testsupport::programFolder()).entryList({"*.KPF"}, QDir::Files), QStringList());
    EXPECT_EQ(trimBlanks(readRtPatientRecord("___ABC-20240115103000").Patient_Name), "../ABC");
}

TEST(form5Save, BlankNameOrNoWritesNothing) {
    form5& f = runOfAbc();
    // A name of blanks alone counts as missing.
    f.Text2[1].setText("   ");
    {
        testsupport::NoticeAnswerer ok;
        f.hozon();
        EXPECT_EQ(ok.lines, QStringList({QStringLiteral("[　 患者名 を 入力して下さい。  ]   ")}));
    }
    EXPECT_EQ(f.m_Save_Refused, 1);
    EXPECT_FALSE(f.SSPanel11[2].enabled());

    f.Text2[1].setText("ABC");
    // Cleared so that the 1 expected below can only come from answering no, which ends the run
    // without counting as a refused save.
    f.m_Reset_Pending = 0;
    testsupport::QuestionAnswerer no(0);
    f.hozon();
    EXPECT_EQ(f.m_Save_Refused, 0);
    EXPECT_EQ(f.m_Reset_Pending, 1);
    EXPECT_EQ(rtSaveFolderFiles(), QStringList({kSavePreRegisteredBase + ".KPF"}));
    EXPECT_FALSE(QFileInfo::exists(testsupport::pathInProgramFolder("HK_DATA.TEXT")));
}

// A save that cannot write keeps the run on screen and says so; nothing half-done is left.
TEST(form5Save, FailedSaveSaysSoAndKeepsTheRun) {
    struct Case {
        // `spoil` runs after runOfAbc() and breaks one condition of the save; `files` is what the
        // data folder must hold afterwards.
        const char* what;
        std::function<void(form5&)> spoil;
        QStringList files;
    } cases[] = {
        {"pre-registered file gone",
         [](form5&) { QFile::remove(rtSaveFolder() + kSavePreRegisteredBase + ".KPF"); },
         {}},
        {"pre-registered name outside the folder",
         [](form5&) {
             g_RT_Patient_File = "../" + kSavePreRegisteredBase;
             // The file does exist at the outside path, so the refusal is due to where it lies and
             // not to a failed lookup.
             QFile::copy(rtSaveFolder() + kSavePreRegisteredBase + ".KPF",
                         testsupport::pathInProgramFolder(kSavePreRegisteredBase + ".KPF"));
         },
         {kSavePreRegisteredBase + ".KPF"}},
        {"data folder gone",
         [](form5& f) {
             f.Label7->setCaption(QString());
             // Only the save's target moves. rtSaveFolder() still names the usual folder, where
             // the pre-registered record remains.
             g_Data_Folder = testsupport::programFolder() + "/missing/";
         },
         {kSavePreRegisteredBase + ".KPF"}},
    };
    for (const Case& c : cases) {
        form5& f = runOfAbc();
        c.spoil(f);
        testsupport::QuestionAnswerer yes(1);
        testsupport::NoticeAnswerer ok;
        // Reset in each round, or the 1 left by the previous case would satisfy the check.
        f.m_Save_Refused = 0;
        f.hozon();
        EXPECT_EQ(f.m_Save_Refused, 1) << c.what;
        ASSERT_EQ(ok.lines.size(), 1) << c.what;
        EXPECT_TRUE(ok.lines[0].contains(QStringLiteral("画面に残ります"))) << c.what;
        EXPECT_EQ(rtSaveFolderFiles(), c.files) << c.what;
        // The end of the name is compared because one case puts "../" in front; a failed save must
        // not switch to the new base name.
        EXPECT_TRUE(g_RT_Patient_File.endsWith(kSavePreRegisteredBase)) << c.what;
    }
}

// HK_DATA.TEXT that cannot be written: the record keeps this run's summary, not the file's.
TEST(form5Save, UnwritableSummaryFileStoresTheFreshSummary) {
    form5& f = runOfAbc();
    // A folder of this name makes opening the file for writing fail.
    QDir().mkpath(testsupport::pathInProgramFolder("HK_DATA.TEXT"));
    testsupport::QuestionAnswerer yes(1);
    testsupport::NoticeAnswerer ok;
    f.hozon();
    // The failed summary file brings one notice but does not refuse the save, since the record
    // itself was written.
    EXPECT_EQ(f.m_Save_Refused, 0);
    ASSERT_EQ(ok.lines.size(), 1);
    EXPECT_TRUE(ok.lines[0].contains("HK_DATA.TEXT"));
    const store::Test_Record r = readRtPatientRecord("ABC-20240115103000");
    EXPECT_TRUE(r.RT_Summary_Text.contains(QStringLiteral(" 名前：\r\n ABC\r\n")));
    EXPECT_TRUE(f.Text5->text().endsWith("END\r\n"));
}

}  // namespace
