/*
 * Checks how a pre-registered patient file is renamed for a new test: the name and key go into the
 * file name, and the key is also rewritten inside the record. importFileWrite() puts a real record
 * file into the import folder, and the tests then compare files on disk before and after the call.
 * Two tests count the files in that folder, so it has to be empty when a test begins.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestFolder.h"
#include "live/RtImportFile.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"

namespace {

// Relative to the working directory. The closing slash matters, as a path below is made by plain
// joining.
const QString kImportFolder = QStringLiteral("data/");
const QString kImportKey = QStringLiteral("20151020140305");

// A pre-registered patient file of `name` with key 20150101090000.
QString importFileWrite(const QString& name) {
    // Creates the folder if needed and succeeds as well when it is already there.
    QDir().mkpath(kImportFolder);
    const QString base = name + QStringLiteral("-20150101090000");
    store::Test_Record r;
    r.Patient_Name = name;
    r.Test_Date = QStringLiteral("yyyy/mm/dd");
    // The key is a number held in a double; its 14 digits are below 2^53, so it is stored and
    // compared exactly.
    r.File_Key = 20150101090000.0;
    r.Comment = QStringLiteral("事前登録");
    EXPECT_TRUE(store::writeTestRecordFile(store::recordFilePath(kImportFolder, base), r));
    return base;
}

TEST(RtImportFile, RenameMovesTheFileAndChangesOnlyItsKey) {
    const QString oldBase = importFileWrite(QStringLiteral("山田"));
    const QByteArray before = testsupport::readFile(store::recordFilePath(kImportFolder, oldBase));
    // The blanks around the name are trimmed before the file name is built, giving
    // 山田-20151020140305.
    ASSERT_EQ(live::renameImportFile(kImportFolder, oldBase, QStringLiteral(" 山田 "), kImportKey),
              live::ImportRename::Ready);

    EXPECT_FALSE(QFile::exists(store::recordFilePath(kImportFolder, oldBase)));
    const QString newPath = kImportFolder + QStringLiteral("山田-20151020140305.KPF");
    const QByteArray after = testsupport::readFile(newPath);
    // Equal sizes come first: the comparisons on both sides of the key would not by themselves
    // place a change in length.
    ASSERT_EQ(after.size(), before.size());
    // Bytes 1248..1255 hold the key; every other byte is as it was.
    EXPECT_EQ(after.left(1248), before.left(1248));
    // Byte 1256 is the first after the eight bytes of the key.
    EXPECT_EQ(after.mid(1256), before.mid(1256));
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(newPath, r));
    EXPECT_EQ(r.File_Key, 20151020140305.0);
    EXPECT_EQ(r.Test_Date, QStringLiteral("yyyy/mm/dd"));
}

struct ImportRefusalCase {
    const char* what;
    QString name;
    live::ImportRename outcome;
};

// A name that would leave the folder or is blank, or a new name already taken by either file
// of a test, renames nothing and overwrites nothing.
TEST(RtImportFile, RefusedNamesChangeNoFile) {
    const QString oldBase = importFileWrite(QStringLiteral("佐藤"));
    const QString taken = QStringLiteral("田中-") + kImportKey;
    // One name is taken by a record file alone and the next by a sample file alone, so each kind
    // must block the rename by itself.
    testsupport::writeFile(store::recordFilePath(kImportFolder, taken), "other test");
    testsupport::writeFile(
        store::sampleFilePath(kImportFolder, QStringLiteral("鈴木-") + kImportKey),
        "other samples");
    const ImportRefusalCase cases[] = {
        {"blank", QStringLiteral("   "), live::ImportRename::EmptyName},
        {"folder part", QStringLiteral("../佐藤"), live::ImportRename::UnsafeName},
        {"separator", QStringLiteral("a/b"), live::ImportRename::UnsafeName},
        {"backslash", QStringLiteral("a\\b"), live::ImportRename::UnsafeName},
        {"hidden", QStringLiteral(".佐藤"), live::ImportRename::UnsafeName},
        {"record taken", QStringLiteral("田中"), live::ImportRename::NameTaken},
        {"samples taken", QStringLiteral("鈴木"), live::ImportRename::NameTaken},
    };
    for (const ImportRefusalCase& c : cases) {
        // The check and the rename must agree on each outcome. The cases share one source file,
        // which works because a refusal leaves it in place.
        EXPECT_EQ(live::checkImportRename(kImportFolder, oldBase, c.name, kImportKey), c.outcome)
            << c.what;
        EXPECT_EQ(live::renameImportFile(kImportFolder, oldBase, c.name, kImportKey), c.outcome)
            << c.what;
        EXPECT_TRUE(QFile::exists(store::recordFilePath(kImportFolder, oldBase))) << c.what;
        EXPECT_FALSE(live::importRefusalText(c.outcome, c.name, QString()).isEmpty()) << c.what;
    }
    EXPECT_EQ(testsupport::readFile(store::recordFilePath(kImportFolder, taken)), "other test");
    // The source, the occupied record and the occupied samples: no refused name has added or
    // removed a file.
    EXPECT_EQ(QDir(kImportFolder).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(live::importRefusalText(live::ImportRename::Ready, QString(), QString()).isEmpty());
}

// Reading or renaming a file that is gone never creates it.
TEST(RtImportFile, MissingFileIsNotCreated) {
    QDir().mkpath(kImportFolder);
    const QString base = QStringLiteral("無し-20150101090000");
    // A missing file gives an empty optional, not a blank record.
    EXPECT_FALSE(live::readImportFile(kImportFolder, base).has_value());
    EXPECT_EQ(live::renameImportFile(kImportFolder, base, QStringLiteral("無し"), kImportKey),
              live::ImportRename::Missing);
    EXPECT_TRUE(QDir(kImportFolder).entryList(QDir::Files).isEmpty());
}

// Imported again within the same second, the file keeps its own name.
TEST(RtImportFile, SameNameAndKeyIsNoConflict) {
    const QString oldBase = importFileWrite(QStringLiteral("山田"));
    // This is the key importFileWrite() uses, so old and new path are the same and the file must
    // not count as its own conflict.
    const QString key = QStringLiteral("20150101090000");
    EXPECT_EQ(live::renameImportFile(kImportFolder, oldBase, QStringLiteral("山田"), key),
              live::ImportRename::Ready);
    EXPECT_TRUE(QFile::exists(store::recordFilePath(kImportFolder, oldBase)));
}

}  // namespace
