/*
 * Covers the .KPF record file and the pair it forms with the .KDF sample file: decoding against
 * the field table, replacing both files as one, and tidying up after an interrupted write. A pair
 * write stages both files beside their targets, keeps a spare of the old samples, writes a marker
 * and then renames the samples before the record. finishInterruptedPairWrites looks at what is
 * left in a folder and completes or undoes that sequence. The tests list the folder afterwards to
 * catch leftovers.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>

#include "FullDisk.h"
#include "StoreTestSupport.h"
#include "store/PairJournal.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

using storetest::readFile;
using storetest::writeFile;

TEST(TestPairFile, TableRecordLoadsIntoEveryField) {
    const QByteArray bytes = storetest::tableRecord();
    writeFile("data/山田-花子-20160105093000.KPF", bytes);
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile("data/山田-花子-20160105093000.KPF", r));
    for (int f = 0; f < int(recordtable::kFields.size()); ++f) {
        // The row's position also goes into the expected value, so f has to be the index in
        // kFields itself.
        const recordtable::Field& field = recordtable::kFields[f];
        if (field.reserved) {
            continue;
        }
        for (int e = 0; e < field.count; ++e) {
            const QVariant expected = storetest::tableValue(field, f, e);
            QVariant got = recordtable::fieldValue(r, field.name, e);
            if (field.type == recordtable::Type::Text) {
                // Stored text can carry the padding of its fixed width, which the expected value
                // does not have.
                got = store::trimBlanks(got.toString());
            }
            ASSERT_EQ(got, expected) << field.name << "[" << e << "]";
        }
    }
    // Comparing the whole encoding also covers the reserved bytes that the loop passed over.
    EXPECT_EQ(store::encodeTestRecord(r), bytes);
}

TEST(TestPairFile, MissingEmptyAndShortFiles) {
    store::Test_Record r;
    // A value set beforehand shows whether a refused file has touched the record.
    r.Patient_Name = "kept";
    EXPECT_FALSE(store::readTestRecordFile("nothing.KPF", r));
    // A failed read must not create the file it was looking for.
    EXPECT_FALSE(QFile::exists("nothing.KPF"));
    writeFile("empty.KPF", {});
    EXPECT_FALSE(store::readTestRecordFile("empty.KPF", r));
    ASSERT_TRUE(QDir().mkdir("folder.KPF"));
    EXPECT_FALSE(store::readTestRecordFile("folder.KPF", r));
    EXPECT_EQ(r.Patient_Name, "kept");

    // 250 bytes end inside Comment, which starts at 248. Unlike an empty file a short one is
    // accepted, and the fields checked past its end read as zero.
    writeFile("short.KPF", storetest::tableRecord().left(250));
    ASSERT_TRUE(store::readTestRecordFile("short.KPF", r));
    EXPECT_EQ(store::trimBlanks(r.Patient_Name), storetest::tableText(0, 0, 24));
    EXPECT_EQ(r.Comment, QString::fromUtf8("日"));  // the two bytes present at 248
    // File_Key lies at 1248 and Window_First at 14176, both beyond the cut.
    EXPECT_EQ(r.File_Key, 0.0);
    EXPECT_EQ(r.Window_First, 0);
}

TEST(TestPairFile, PairIsReplacedWhole) {
    // The old samples are longer than the new ones, 64 bytes against 32, so writing over them in
    // place would leave a tail.
    writeFile("data/a-1.KDF", QByteArray(64, 'o'));
    // 14178 bytes is a full record: Window_First at 14176 plus its own two bytes.
    writeFile("data/a-1.KPF", QByteArray(14178, 'o'));
    ASSERT_TRUE(store::writeTestPair("data/a-1.KDF", QByteArray(32, 'n'), "data/a-1.KPF",
                                     QByteArray(14178, 'n')));
    EXPECT_EQ(readFile("data/a-1.KDF"), QByteArray(32, 'n'));
    EXPECT_EQ(readFile("data/a-1.KPF"), QByteArray(14178, 'n'));
    // Just the pair remains; a staged file, spare or marker would raise the count.
    EXPECT_EQ(QDir("data").entryList(QDir::Files).size(), 2);
}

TEST(TestPairFile, FailedWriteChangesNothing) {
    writeFile("data/a-1.KDF", QByteArray(64, 'o'));
    // The record cannot take the place of a folder, after the samples were already replaced.
    QDir().mkpath("data/a-1.KPF");
    EXPECT_FALSE(store::writeTestPair("data/a-1.KDF", QByteArray(32, 'n'), "data/a-1.KPF",
                                      QByteArray(14178, 'n')));
    EXPECT_EQ(readFile("data/a-1.KDF"), QByteArray(64, 'o'));
    // A new pair that fails leaves no sample file behind.
    EXPECT_FALSE(store::writeTestPair("data/b-1.KDF", QByteArray(32, 'n'), "missing/b-1.KPF",
                                      QByteArray(14178, 'n')));
    EXPECT_FALSE(QFile::exists("data/b-1.KDF"));
    // The folder a-1.KPF is not listed, since only files are asked for.
    EXPECT_EQ(QDir("data").entryList(QDir::Files), QStringList{"a-1.KDF"});
}

// A full disk fails the pair and leaves the old one whole, with nothing staged left over.
TEST(TestPairFile, AFullDiskLeavesTheOldPairWhole) {
    writeFile("data/a-1.KDF", QByteArray(64, 'o'));
    writeFile("data/a-1.KPF", QByteArray(14178, 'o'));
    {
        // Held in a block of its own so that the full disk is over before the files are read and
        // counted.
        testsupport::FullDisk full;
        EXPECT_FALSE(store::writeTestPair("data/a-1.KDF", QByteArray(32, 'n'), "data/a-1.KPF",
                                          QByteArray(14178, 'n')));
    }
    EXPECT_EQ(readFile("data/a-1.KDF"), QByteArray(64, 'o'));
    EXPECT_EQ(readFile("data/a-1.KPF"), QByteArray(14178, 'o'));
    // Hidden files are counted too, so a leftover with a dotted name would show.
    EXPECT_EQ(QDir("data").entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// New files take what the umask leaves, replaced ones keep their permissions; a link left
// where a staged file goes is never written through.
TEST(TestPairFile, PermissionsFollowTheUmaskAndStagedLinksAreNotFollowed) {
    // A new file's 0666 less the bits of 027 is 0640. The umask belongs to the whole process, so
    // the old value is put back once both writes are done.
    const mode_t old = ::umask(027);
    ASSERT_TRUE(QDir().mkpath("data"));
    ASSERT_TRUE(store::writeTestPair("data/a-1.KDF", "s", "data/a-1.KPF", "r"));
    struct stat st {};
    ASSERT_EQ(::stat("data/a-1.KDF", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0640));
    ASSERT_EQ(::stat("data/a-1.KPF", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0640));

    // This umask takes all access from others, so a new file could not get 0604; finding it again
    // means the mode was carried over from the replaced file.
    ASSERT_EQ(::chmod("data/a-1.KPF", 0604), 0);
    writeFile("outside.txt", "outside");
    // The target is absolute because a relative one would be resolved from data/, where the link
    // itself lies.
    ASSERT_TRUE(QFile::link(QDir::current().absoluteFilePath("outside.txt"),
                            store::journal::stagedPath("data/a-1.KPF")));
    ASSERT_TRUE(store::writeTestPair("data/a-1.KDF", "s2", "data/a-1.KPF", "r2"));
    ::umask(old);
    EXPECT_EQ(readFile("outside.txt"), QByteArray("outside"));
    EXPECT_EQ(readFile("data/a-1.KPF"), QByteArray("r2"));
    ASSERT_EQ(::stat("data/a-1.KPF", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0604));
}

TEST(TestPairFile, AfterAKillAtAnyStepTheNextStartLeavesTheOldOrTheNewPairWhole) {
    // The flag is true when the pair replaces an older one and false for a new test. Undoing then
    // means putting the old samples back or removing the new ones.
    const QByteArray marker = store::journal::markerText("a-1.KDF", true);
    const QByteArray newMarker = store::journal::markerText("a-1.KDF", false);
    struct File {
        const char* name;
        QByteArray bytes;
    };
    // One folder as a kill would leave it, and the pair expected after the next start. A .new~
    // file is staged, .old~ is the spare of the samples, and .commit~ or .rollback~ beside the
    // record is the marker that gives the direction.
    struct Case {
        const char* killedAt;
        std::vector<File> files;
        const char* samples;  // what a-1.KDF holds afterwards; nullptr: no file
        const char* record;
    };
    // The complete commit marker is the turning point. Without it, or with its last two bytes cut
    // off, the old pair stands and the staged files go. With it the new pair is finished from
    // whatever is still staged, even if neither rename had happened. A rollback marker brings the
    // old pair back, or for a new test leaves no file at all.
    const Case cases[] = {
        {"staging the samples",
         {{"a-1.KDF", "old-s"}, {"a-1.KPF", "old-r"}, {"a-1.KDF.new~", "ne"}},
         "old-s",
         "old-r"},
        {"keeping the spare",
         {{"a-1.KDF", "old-s"},
          {"a-1.KPF", "old-r"},
          {"a-1.KDF.new~", "new-s"},
          {"a-1.KPF.new~", "new-r"},
          {"a-1.KDF.old~", "old-s"}},
         "old-s",
         "old-r"},
        {"writing the marker",
         {{"a-1.KDF", "old-s"},
          {"a-1.KPF", "old-r"},
          {"a-1.KDF.new~", "new-s"},
          {"a-1.KPF.new~", "new-r"},
          {"a-1.KDF.old~", "old-s"},
          {"a-1.KPF.commit~", marker.left(marker.size() - 2)}},
         "old-s",
         "old-r"},
        {"before the first rename",
         {{"a-1.KDF", "old-s"},
          {"a-1.KPF", "old-r"},
          {"a-1.KDF.new~", "new-s"},
          {"a-1.KPF.new~", "new-r"},
          {"a-1.KDF.old~", "old-s"},
          {"a-1.KPF.commit~", marker}},
         "new-s",
         "new-r"},
        {"between the renames",
         {{"a-1.KDF", "new-s"},
          {"a-1.KPF", "old-r"},
          {"a-1.KPF.new~", "new-r"},
          {"a-1.KDF.old~", "old-s"},
          {"a-1.KPF.commit~", marker}},
         "new-s",
         "new-r"},
        {"after both renames",
         {{"a-1.KDF", "new-s"},
          {"a-1.KPF", "new-r"},
          {"a-1.KDF.old~", "old-s"},
          {"a-1.KPF.commit~", marker}},
         "new-s",
         "new-r"},
        {"removing the marker",
         {{"a-1.KDF", "new-s"}, {"a-1.KPF", "new-r"}, {"a-1.KPF.commit~", marker}},
         "new-s",
         "new-r"},
        {"putting a failed write back",
         {{"a-1.KDF", "new-s"},
          {"a-1.KPF", "old-r"},
          {"a-1.KPF.new~", "new-r"},
          {"a-1.KDF.old~", "old-s"},
          {"a-1.KPF.rollback~", marker}},
         "old-s",
         "old-r"},
        {"a new test between the renames",
         {{"a-1.KDF", "new-s"}, {"a-1.KPF.new~", "new-r"}, {"a-1.KPF.commit~", newMarker}},
         "new-s",
         "new-r"},
        {"a new test's failed write put back",
         {{"a-1.KDF", "new-s"}, {"a-1.KPF.new~", "new-r"}, {"a-1.KPF.rollback~", newMarker}},
         nullptr,
         nullptr},
        {"a new test staged",
         {{"a-1.KDF.new~", "new-s"}, {"a-1.KPF.new~", "new-r"}},
         nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty folder, so that files of the case before cannot decide
        // its outcome.
        QDir("data").removeRecursively();
        QDir().mkpath("data");
        // A record of another test, with no marker or staged file, must still be there afterwards.
        writeFile("data/b-2.KPF", "other");
        for (const File& f : c.files) {
            writeFile(QStringLiteral("data/") + f.name, f.bytes);
        }
        store::finishInterruptedPairWrites("data/");
        QStringList expected{"b-2.KPF"};
        if (c.samples) {
            expected << "a-1.KDF"
                     << "a-1.KPF";
            EXPECT_EQ(readFile("data/a-1.KDF"), c.samples) << c.killedAt;
            EXPECT_EQ(readFile("data/a-1.KPF"), c.record) << c.killedAt;
        }
        // Sorted because the listing comes by name. The whole listing is compared, so a leftover
        // staged file, spare or marker fails the case.
        expected.sort();
        EXPECT_EQ(QDir("data").entryList(QDir::Files, QDir::Name), expected) << c.killedAt;
    }
}

TEST(TestPairFile, AMarkerNamesNoFileOutsideItsFolder) {
    QDir().mkpath("data");
    // Following the marker would rename this file to kept.KDF, one folder above data/.
    writeFile("kept.KDF.new~", "outside");
    writeFile("data/a-1.KPF", "old-r");
    writeFile("data/a-1.KPF.commit~", store::journal::markerText("../kept.KDF", false));
    store::finishInterruptedPairWrites("data/");
    EXPECT_EQ(readFile("kept.KDF.new~"), "outside");
    EXPECT_FALSE(QFile::exists("kept.KDF"));
    // The marker goes all the same, so the next start does not meet it again.
    EXPECT_EQ(QDir("data").entryList(QDir::Files), QStringList{"a-1.KPF"});
}
