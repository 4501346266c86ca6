/*
 * Tests how the two files of a test, .KDF with the samples and .KPF with the record, are copied
 * between folders, and the checks on the destination. copyCheck asks a StorageQuery, which lets a
 * fake play a full or locked disk; SystemStorage is tried on a real folder. The copy tests use
 * real files under src/ and dst/, relative to the current directory, and the last test builds a
 * partner's base name from a stored record.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestFolder.h"
#include "mainwindow/TestPairCopy.h"

namespace {

using mainwindow::CopyRefusal;

// Storage whose answers the test sets.
class listOpsFakeStorage : public mainwindow::StorageQuery {
public:
    qint64 free = 0;
    bool canWrite = true;
    bool canRead = true;
    qint64 freeBytes(const QString&) const override { return free; }
    bool writable(const QString&) const override { return canWrite; }
    bool readable(const QString&) const override { return canRead; }
};

TEST(TestPairCopy, CopyChecksOfTheDestination) {
    // The fake says nothing about file sizes, so the size comes from a real file of 1,000,000
    // bytes. Passing at 1,004,000 free bytes and failing at 1,003,999 puts the reserve at 4,000
    // bytes.
    testsupport::writeFile("src/a-1.KDF", QByteArray(1'000'000, 'x'));
    // Room counts only when bothExist and intoChosen are both true: with either one false, 0 free
    // bytes still pass. When neither writing nor reading works, the answer is NotWritable.
    const struct {
        qint64 free;
        bool canWrite;
        bool canRead;
        bool bothExist;
        bool intoChosen;
        CopyRefusal expected;
    } cases[] = {
        {1'004'000, true, true, true, true, CopyRefusal::None},
        {1'003'999, true, true, true, true, CopyRefusal::NoRoom},
        {0, true, true, false, true, CopyRefusal::None},
        {1'004'000, false, true, true, true, CopyRefusal::NotWritable},
        {0, true, true, true, false, CopyRefusal::None},
        {0, true, false, true, false, CopyRefusal::NotReadable},
        {0, false, false, true, false, CopyRefusal::NotWritable},
    };
    for (const auto& c : cases) {
        listOpsFakeStorage storage;
        storage.free = c.free;
        storage.canWrite = c.canWrite;
        storage.canRead = c.canRead;
        EXPECT_EQ(mainwindow::copyCheck(storage, "dst/", "src/a-1.KDF", c.bothExist, c.intoChosen),
                  c.expected)
            << c.free << " " << c.canWrite << c.canRead << c.bothExist << c.intoChosen;
    }
}

TEST(TestPairCopy, SystemStorageAnswersForARealFolder) {
    QDir().mkpath("dst");
    const mainwindow::SystemStorage storage;
    EXPECT_GT(storage.freeBytes("dst/"), 0);
    EXPECT_TRUE(storage.writable("dst/"));
    EXPECT_TRUE(storage.readable("dst/"));
    EXPECT_FALSE(storage.writable("missing/"));
}

TEST(TestPairCopy, BothFilesArriveAndReplaceAnOlderPair) {
    testsupport::writeFile("src/a-1.KDF", "samples");
    testsupport::writeFile("src/a-1.KPF", "record");
    testsupport::writeFile("dst/a-1.KPF", "older record");
    // One file of the two is enough, since only the record lies in dst/ at this point.
    EXPECT_TRUE(mainwindow::pairExistsIn("dst/", "a-1"));
    const mainwindow::PairCopyResult result = mainwindow::copyTestPair("src/", "dst/", "a-1");
    EXPECT_EQ(result.present, 2);
    EXPECT_TRUE(result.allCopied());
    EXPECT_EQ(testsupport::readFile("dst/a-1.KDF"), "samples");
    EXPECT_EQ(testsupport::readFile("dst/a-1.KPF"), "record");
    EXPECT_EQ(QDir("dst").entryList(QDir::Files).size(), 2);
}

TEST(TestPairCopy, ARecordNeverArrivesWithoutItsSamples) {
    testsupport::writeFile("src/a-1.KDF", "samples");
    testsupport::writeFile("src/a-1.KPF", "record");
    // A folder in the samples file's place makes its copy fail.
    QDir().mkpath("dst/a-1.KDF");
    const mainwindow::PairCopyResult result = mainwindow::copyTestPair("src/", "dst/", "a-1");
    EXPECT_FALSE(result.allCopied());
    // Zero shows that the failed samples held back the record too, which could have been copied by
    // itself.
    EXPECT_EQ(result.copied, 0);
    EXPECT_FALSE(QFile::exists("dst/a-1.KPF"));
}

TEST(TestPairCopy, AMissingFileIsSkippedAndTheOtherCopied) {
    testsupport::writeFile("src/a-1.KPF", "record");
    QDir().mkpath("dst");
    const mainwindow::PairCopyResult result = mainwindow::copyTestPair("src/", "dst/", "a-1");
    // A file absent from the source is no failure, unlike one whose copy fails: present counts 1,
    // and allCopied() is still true.
    EXPECT_EQ(result.present, 1);
    EXPECT_TRUE(result.allCopied());
    EXPECT_FALSE(QFile::exists("dst/a-1.KDF"));
    EXPECT_EQ(testsupport::readFile("dst/a-1.KPF"), "record");
}

TEST(TestPairCopy, ComparisonPartnerIsAPlainNameInItsFolder) {
    // Only state 1 with a usable name yields a base. Blanks at the end and everything from a NUL
    // on are cut, then a hyphen and the key follow. Names with path parts are refused, or the
    // result could point out of its folder.
    const struct {
        int state;
        QString name;
        std::optional<QString> expected;
    } cases[] = {
        {1, "山田  ", QStringLiteral("山田-20200101093000")},
        {1, QStringLiteral("山田") + QChar(0) + "xx", QStringLiteral("山田-20200101093000")},
        {0, "山田", std::nullopt},
        {2, "山田", std::nullopt},
        {1, "   ", std::nullopt},
        {1, "../etc", std::nullopt},
        {1, "a/b", std::nullopt},
        {1, "..", std::nullopt},
    };
    for (const auto& c : cases) {
        store::Test_Record r;
        r.Past_Test_State = qint16(c.state);
        r.Past_File_Name = c.name;
        // The 14-digit key is a double below 2^53, so it is held exactly and no digit of the name
        // is lost.
        r.Past_File_Key = 20200101093000.0;
        EXPECT_EQ(mainwindow::comparisonPartnerBase(r), c.expected)
            << c.state << " " << c.name.toStdString();
    }
}

}  // namespace
