/*
 * Checks that deletePatientFiles removes the .KPF record and the .KDF samples of one base name and
 * reports the fate of each in its own flag. Files are set up directly in kData, and the remaining
 * listing shows that neighbours are untouched. The base name must come from the listed row, as one
 * case shows by passing on a row of listPatientFiles.
 */
#include <gtest/gtest.h>

#include "PatientFileTestSupport.h"
#include "patients/PatientFileDelete.h"
#include "patients/PatientFileList.h"

using patienttest::dataFiles;
using patienttest::kData;
using patienttest::patientRecord;
using patienttest::writeFile;
using patienttest::writePatientFile;

TEST(PatientFileDelete, RemovesThePairOrTheRecordAlone) {
    writePatientFile("A-1", patientRecord("1", "A", "2016/01/01", 1.0));
    writeFile(kData + "A-1.KDF", QByteArray(32, 's'));
    writePatientFile("B-2", patientRecord("2", "B", "yyyy/mm/dd", 2.0));
    writePatientFile("C-3", patientRecord("3", "C", "2016/01/01", 3.0));
    writeFile(kData + "C-3.KDF", QByteArray(32, 's'));

    const patients::PatientFilesDeleted pair = patients::deletePatientFiles(kData, "A-1");
    EXPECT_TRUE(pair.recordGone);
    EXPECT_TRUE(pair.samplesGone);
    // No samples exist for "B-2", yet samplesGone is true: the flag means that none are left, not
    // that a file was removed.
    const patients::PatientFilesDeleted alone = patients::deletePatientFiles(kData, "B-2");
    EXPECT_TRUE(alone.recordGone);
    EXPECT_TRUE(alone.samplesGone);
    EXPECT_EQ(dataFiles(), QStringList({"C-3.KDF", "C-3.KPF"}));
}

// The row's own file goes, not the file its record's name and key would make.
TEST(PatientFileDelete, ListedRowDeletesItsOwnFile) {
    // 14 characters do not fit the 24-byte name field, which holds 12 of these, so the record
    // reads back as the cut name. With key 1 in both records, a file name rebuilt from the record
    // would be the second patient's.
    const QString longName = QString::fromUtf8("山田太郎山田太郎山田太郎山田");
    const QString cut = QString::fromUtf8("山田太郎山田太郎山田太郎");
    writePatientFile(longName + "-1", patientRecord("1", longName, "2016/01/01", 1.0));
    writeFile(kData + longName + "-1.KDF", QByteArray(32, 's'));
    writePatientFile(cut + "-1", patientRecord("2", cut, "2016/01/01", 1.0));
    writeFile(kData + cut + "-1.KDF", QByteArray(32, 's'));

    // The search for "1" yields just the long-named patient, as the other one has id "2".
    const auto rows =
        patients::listPatientFiles(kData, patients::PatientListKind::IdSearch, "1", nullptr).rows;
    ASSERT_EQ(rows.size(), 1u);
    patients::deletePatientFiles(kData, rows[0].baseName);
    EXPECT_EQ(dataFiles(), QStringList({cut + "-1.KDF", cut + "-1.KPF"}));
}

TEST(PatientFileDelete, SamplesStayWhileTheRecordCannotGo) {
    // A directory that is not empty cannot be removed as a file, which makes the record's deletion
    // fail without touching permissions.
    QDir().mkpath(kData + "D-4.KPF/inside");
    writeFile(kData + "D-4.KDF", QByteArray(32, 's'));
    const patients::PatientFilesDeleted out = patients::deletePatientFiles(kData, "D-4");
    EXPECT_FALSE(out.recordGone);
    // The samples go only once the record is gone; otherwise a failed deletion would leave a
    // record that has lost its measurements.
    EXPECT_FALSE(out.samplesGone);
    EXPECT_EQ(dataFiles(), QStringList{"D-4.KDF"});
}
