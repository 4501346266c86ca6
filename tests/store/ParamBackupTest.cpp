/*
 * Checks that the parameter file's backup is a byte-for-byte copy except for a PIN, which is
 * blanked, and that a backup counts as usable by its length. The tests build both files in the
 * program folder and compare the raw bytes afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "ParamFieldTable.h"
#include "TestFolder.h"
#include "store/ParamBackup.h"
#include "store/ParamFile.h"

namespace {

QString folder() {
    return testsupport::programFolder() + QStringLiteral("/");
}

}  // namespace

TEST(ParamBackup, CopiesTheFileOverAnEarlierBackupWithoutThePin) {
    struct Case {
        const char* what;
        QByteArray field;
        QByteArray copied;
    };
    // The explicit length of 16 keeps the zero bytes behind 1234. A field of zero bytes holds no
    // PIN and is copied as it is, not turned into blanks.
    const Case cases[] = {
        {"a PIN", QByteArray("1234\0\0\0\0\0\0\0\0\0\0\0\0", 16), QByteArray(16, ' ')},
        {"blanks", QByteArray(16, ' '), QByteArray(16, ' ')},
        {"zero bytes", QByteArray(16, '\0'), QByteArray(16, '\0')},
    };
    for (const Case& c : cases) {
        QByteArray current = paramtable::filledRecord(11) + QByteArray("past the record");
        // 19308 is the first of the five BT_Pin elements, 16 bytes wide.
        current.replace(19308, 16, c.field);
        testsupport::writeProgramFile(store::kParamFileName, current);
        // The earlier backup is longer than the new one, so any 'x' left at the end would show
        // that it was overwritten without being cut.
        testsupport::writeProgramFile(store::kParamBackupFileName, QByteArray(50000, 'x'));

        ASSERT_TRUE(store::backupParamFile(folder())) << c.what;
        QByteArray expected = current;
        expected.replace(19308, 16, c.copied);
        EXPECT_EQ(testsupport::readProgramFile(store::kParamBackupFileName), expected) << c.what;
        // Blanking applies to the copy; the parameter file itself keeps its PIN.
        EXPECT_EQ(testsupport::readProgramFile(store::kParamFileName), current) << c.what;
    }
}

TEST(ParamBackup, WithoutAParameterFileTheBackupStaysAsItWas) {
    const QByteArray earlier = paramtable::filledRecord(12);
    testsupport::writeProgramFile(store::kParamBackupFileName, earlier);

    EXPECT_FALSE(store::backupParamFile(folder()));
    EXPECT_EQ(testsupport::readProgramFile(store::kParamBackupFileName), earlier);
    EXPECT_FALSE(QFile::exists(testsupport::pathInProgramFolder(store::kParamFileName)));
}

TEST(ParamBackup, OnlyABackupOfAWholeRecordCanBeRestored) {
    struct Case {
        const char* what;
        int size;  // -1: no backup
        bool usable;
    };
    const Case cases[] = {
        {"missing", -1, false},
        {"empty", 0, false},
        {"one byte short", store::kParamRecordLength - 1, false},
        {"one record", store::kParamRecordLength, true},
        {"longer", store::kParamRecordLength + 10, true},
    };
    for (const Case& c : cases) {
        // Without this the backup of the case before would still be there, and the result would
        // depend on the order of the cases.
        QFile::remove(testsupport::pathInProgramFolder(store::kParamBackupFileName));
        if (c.size >= 0) {
            // The content is no meaningful record, so the length alone decides: one byte under
            // kParamRecordLength is refused, the exact length and anything longer pass.
            testsupport::writeProgramFile(store::kParamBackupFileName, QByteArray(c.size, '\1'));
        }
        EXPECT_EQ(store::paramBackupUsable(folder()), c.usable) << c.what;
    }
}
