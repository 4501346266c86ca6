/*
 * Runs the backup and restore of the parameter file on real files in the program folder. The tests
 * save a known state, prepare a backup by copying the file or by writing a record of their own,
 * and then restore. Results are compared in the file, in the globals and in the controls of
 * Form10, because these can differ from one another. The PIN goes to a credential store held in
 * memory, which is replaced for each test.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "device/Form20.h"
#include "platform/CredentialStore.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "settings/ParamSave.h"
#include "shell/Form11.h"
#include "store/PairingPinStore.h"
#include "store/ParamBackup.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"

namespace {

class ParamRestore : public testing::Test {
protected:
    void SetUp() override {
        // Comes before the window loading, so that a PIN read or written while loading already
        // meets the memory store.
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
        // The launcher's loading sets the program folder and loads the parameter windows.
        Forms::Form11();
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }

    // Reads the disk anew on each call, so it shows what was saved and not what Param_Record
    // holds. Bytes after the first kParamRecordLength are dropped before decoding.
    static store::Param_Record fileRecord() {
        return store::decodeParamRecord(
            testsupport::readProgramFile(store::kParamFileName).left(store::kParamRecordLength));
    }

    // The restore action after the operator's yes.
    static void restore() {
        // The order matters: the backup is taken in first, the result is saved, and the reload
        // comes last, so that the globals and controls checked afterwards come from the saved
        // file.
        Forms::Form11().Defolt_data_Get();
        Module1::Settings_File_Put();
        Module1::Settings_File_Get();
    }
};

}  // namespace

TEST_F(ParamRestore, BringsBackTheBackedUpParametersAndKeepsTheEditedPickLists) {
    g_Spo2_Upper_Line = 95;
    Module1::Settings_File_Put();
    ASSERT_TRUE(store::backupParamFile(g_Program_Folder));

    g_Spo2_Upper_Line = 90;
    Module1::Settings_File_Put();
    // A pick-list edit after the backup, written as the list editors write it.
    store::Param_Record edited = fileRecord();
    // The backup was made before this edit and lacks the name. Finding it after the restore shows
    // that the pick lists come from the current file, while the upper line goes from 90 back to
    // the backed-up 95.
    edited.Department_Names[1] = QStringLiteral("内科");
    ASSERT_TRUE(store::writeParamFile(g_Program_Folder + store::kParamFileName, edited));

    restore();

    EXPECT_EQ(fileRecord().Spo2_Upper_Line, 95);
    EXPECT_EQ(g_Spo2_Upper_Line, 95);
    EXPECT_EQ(fileRecord().Department_Names[1].trimmed(), QStringLiteral("内科"));
}

TEST_F(ParamRestore, AMissingOrCutOffBackupLeavesTheParametersAsTheyAre) {
    g_Spo2_Upper_Line = 93;
    g_Pulse_Upper_Line = 150;
    Module1::Settings_File_Put();
    const QByteArray current = testsupport::readProgramFile(store::kParamFileName);
    // One byte short of a full record is the smallest cut that must be refused.
    const QByteArray cut = current.left(store::kParamRecordLength - 1);

    // The empty array stands for a missing backup: the file is removed and not written again.
    for (const QByteArray& backup : {QByteArray(), cut}) {
        QFile::remove(testsupport::pathInProgramFolder(store::kParamBackupFileName));
        if (!backup.isEmpty()) {
            testsupport::writeProgramFile(store::kParamBackupFileName, backup);
        }
        // Comparing the encoded bytes covers the whole record in one check, without naming its
        // fields.
        const QByteArray before = store::encodeParamRecord(Param_Record);

        // Called alone first, to show that this step changes neither Param_Record nor the file.
        // The full restore below then saves and reloads the same 93 and 150.
        Forms::Form11().Defolt_data_Get();
        EXPECT_EQ(store::encodeParamRecord(Param_Record), before) << backup.size();
        EXPECT_EQ(testsupport::readProgramFile(store::kParamFileName), current) << backup.size();

        restore();
        EXPECT_EQ(fileRecord().Spo2_Upper_Line, 93) << backup.size();
        EXPECT_EQ(fileRecord().Pulse_Upper_Line, 150) << backup.size();
        EXPECT_EQ(g_Spo2_Upper_Line, 93) << backup.size();
    }
}

TEST_F(ParamRestore, BringsBackTheMaskRangeAndTheReportHeadersAsTheBackupHoldsThem) {
    const QString sasHeader = QStringLiteral("睡眠時無呼吸症候群（SAS）解析データ 報告書");
    g_Data_Mask_Minutes = 3;
    Module1::Settings_File_Put();
    // Built from the file just saved, so the backup differs from it in the three fields set next.
    // The mask range was saved as 3, so a 10 afterwards must come from the backup.
    store::Param_Record backup = fileRecord();
    backup.Data_Mask_Minutes = 10;
    backup.Trend_Report_Header = sasHeader;
    backup.Patient_Report_Header = QString(50, QLatin1Char(' '));
    ASSERT_TRUE(store::writeParamFile(g_Program_Folder + store::kParamBackupFileName, backup));

    restore();

    const store::Param_Record r = fileRecord();
    EXPECT_EQ(r.Data_Mask_Minutes, 10);
    EXPECT_EQ(g_Data_Mask_Minutes, 10);
    EXPECT_EQ(Forms::Form10().Combo8[12].text(), QStringLiteral("10"));
    EXPECT_EQ(r.Trend_Report_Header.trimmed(), sasHeader);
    // The box shows a different title from the header in the file, so the two are checked
    // separately.
    EXPECT_EQ(Forms::Form10().Text14[9].text().trimmed(),
              QStringLiteral("SpO2・脈拍トレンドグラフデータ 報告書"));
    // A blank header stays blank in the file, although its box shows a title.
    EXPECT_EQ(r.Patient_Report_Header.trimmed(), QString());
    EXPECT_EQ(Forms::Form10().Text14[27].text().trimmed(), QStringLiteral("歩行テスト報告書"));
}

TEST_F(ParamRestore, APinInAnOlderBackupComesBackIntoTheCredentialStore) {
    // The loader asks the store only while the pairing window is on screen.
    Forms::Form20().show();
    Module1::Settings_File_Put();
    store::Param_Record backup = fileRecord();
    backup.BT_Pin[0] = QStringLiteral("5555");
    ASSERT_TRUE(store::writeParamFile(g_Program_Folder + store::kParamBackupFileName, backup));
    // Kept to prove byte for byte that the restore does not rewrite the backup, even though it
    // moves the PIN out of it.
    const QByteArray backupBytes = testsupport::readProgramFile(store::kParamBackupFileName);

    restore();

    EXPECT_EQ(store::readPairingPin(), QStringLiteral("5555"));
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("5555"));
    // Searching the raw bytes finds the digits in whatever field they might have landed.
    EXPECT_FALSE(testsupport::readProgramFile(store::kParamFileName).contains("5555"));
    EXPECT_EQ(testsupport::readProgramFile(store::kParamBackupFileName), backupBytes)
        << "the restore leaves the backup as it is";

    // Replaces the handmade backup with a copy of the current file, which no longer holds the PIN.
    ASSERT_TRUE(store::backupParamFile(g_Program_Folder));
    EXPECT_FALSE(testsupport::readProgramFile(store::kParamBackupFileName).contains("5555"))
        << "a backup written now holds no PIN";
}
