/*
 * Writes record files into a relative data folder, lists it with store::listTestFiles and compares
 * the rows with the texts the history grid shows. The helpers make the input records and turn a
 * row's cells into a list that can be compared at once. The listing tests compare exact counts, so
 * each needs a data folder with no files left from another test. Listings through a TestListCache
 * must equal those made without one, whatever happens to the files in between. The grid formats
 * and captions are checked from plain values.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "StoreTestSupport.h"
#include "store/TestList.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

using store::TestFileKind;
using storetest::writeFile;

namespace {

store::Test_Record record(const QString& id, const QString& name, const QString& testDate,
                          double key) {
    store::Test_Record r;
    r.Patient_ID = id;
    r.Patient_Name = name;
    // The trailing blanks must be gone in the listed cell.
    r.Doctor = QString::fromUtf8("医師A  ");
    r.Therapist = "PT";
    r.Reception_Date = "2016/01/04";
    r.Test_Date = testDate;
    // The hour has one digit here, while the grid is expected to show "09:05:03".
    r.Start_Time = "9:05:03";
    r.End_Time = "09:15:03";
    r.Measure_Time = "00:10:00";
    r.File_Key = key;
    return r;
}

void writeRecord(const QString& path, const store::Test_Record& r) {
    writeFile(path, store::encodeTestRecord(r));
}

QStringList cells(const store::TestListRow& row) {
    return QStringList(row.cells.begin(), row.cells.end());
}

}  // namespace

TEST(TestList, RowsAsTheGridShowsThem) {
    writeRecord("data/a-20160105093000.KPF",
                record("12345", QString::fromUtf8("山田"), "2016/01/05", 20160105093000.0));
    store::Test_Record pre = record("7", "Pre", "yyyy/mm/dd", 20160201080000.0);
    pre.Start_Time = "hh:mm:ss";
    pre.End_Time = "hh:mm:ss";
    pre.Measure_Time = "hh:mm:ss";
    pre.Graph_Date = "2016/02/02";
    writeRecord("data/Pre-20160201080000.KPF", pre);
    writeRecord("data/rt-20160501101010.KPF", record("8", "RT", "2016-05-01", 20160501101010.0));
    // An empty file counts as found but gives no row, hence 4 files and 3 rows below.
    writeFile("data/empty-20170101000000.KPF", {});

    const store::TestListing list = store::listTestFiles("data/");
    EXPECT_EQ(list.filesFound, 4);
    ASSERT_EQ(list.rows.size(), 3u);
    // The highest key comes first, whatever order the files were written in, and the row number in
    // the first cell follows that order.
    const QStringList want[] = {
        {" 1", "8", "RT", QString::fromUtf8("医師A"), "PT", "2016/01/04", "2016-05-01", "09:05:03",
         "09:15:03", "00:10:00", "", "20160501101010"},
        {" 2", "7", "Pre", QString::fromUtf8("医師A"), "PT", "2016/01/04", "yyyy/mm/dd", "hh:mm:ss",
         "hh:mm:ss", "hh:mm:ss", "2016/02/02", "20160201080000"},
        {" 3", "12345", QString::fromUtf8("山田"), QString::fromUtf8("医師A"), "PT", "2016/01/04",
         "2016/01/05", "09:05:03", "09:15:03", "00:10:00", "", "20160105093000"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cells(list.rows[i]), want[i]) << "row " << i + 1;
    }
    // The kind follows the form of the test date: hyphens for a capture, the unfilled "yyyy/mm/dd"
    // for a pre-registered test, a date with slashes for a measured one.
    EXPECT_EQ(list.rows[0].kind, TestFileKind::RtCapture);
    EXPECT_EQ(list.rows[1].kind, TestFileKind::PreRegistered);
    EXPECT_EQ(list.rows[2].kind, TestFileKind::Measured);
}

// The row finds its file by the file's own name: the record's name may be cut to its field,
// and a name may hold a ".".
TEST(TestList, RowKeepsItsFilesOwnName) {
    // 14 double-byte characters take 28 bytes, but the record's name field holds 24. The name cell
    // therefore shows 12 characters, while the base name keeps all 14.
    const QString longName = QString::fromUtf8("山田太郎山田太郎山田太郎山田");
    writeRecord("data/" + longName + "-20160105093000.KPF",
                record("1", longName, "2016/01/05", 20160105093000.0));
    // The extension is matched in lower case too, and only the last dot starts it, so "Dr. A.B"
    // stays whole.
    writeRecord("data/Dr. A.B-20160105093001.kpf",
                record("2", "Dr. A.B", "2016/01/05", 20160105093001.0));
    store::TestListCache cache;
    // The first pass fills the cache and the second lists with it filled; both must give the full
    // file name.
    for (int pass = 0; pass < 2; ++pass) {
        const store::TestListing list = store::listTestFiles("data/", &cache);
        ASSERT_EQ(list.rows.size(), 2u);
        EXPECT_EQ(list.rows[0].baseName, "Dr. A.B-20160105093001");
        EXPECT_EQ(list.rows[1].baseName, longName + "-20160105093000");
        EXPECT_EQ(list.rows[1].cells[2], QString::fromUtf8("山田太郎山田太郎山田太郎"));
    }
}

TEST(TestList, TextsEndAtTheirFirstNul) {
    QByteArray bytes(store::kTestRecordLength, '\0');
    store::RecordWriter w(bytes);
    w.setBytes(24, QByteArray("12345"));
    // The length is passed because a QByteArray made from the literal alone would end at the NUL.
    // The text must stop there, leaving three blanks that are trimmed to an empty cell, with no
    // "abc".
    w.setBytes(0, QByteArray("   \0abc", 7));
    writeFile("data/x-1.KPF", bytes);
    const store::TestListing list = store::listTestFiles("data/");
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0].cells[1], "12345");
    EXPECT_EQ(list.rows[0].cells[2], "");
    EXPECT_EQ(list.rows[0].cells[11], "0");
}

TEST(TestList, EmptyFolder) {
    // The folder is created first, so this is the case of an empty folder and not of a missing
    // one.
    QDir().mkpath("data");
    const store::TestListing list = store::listTestFiles("data/");
    EXPECT_EQ(list.filesFound, 0);
    EXPECT_TRUE(list.rows.empty());
}

// Listing renames PFL to KPF and PDL to KDF in either case. A PDL with no PFL beside it stays as
// it is, and so does a PFL whose KPF already exists, so no record is overwritten.
TEST(TestList, LegacyFilesAreRenamedAndListed) {
    const QByteArray rec = store::encodeTestRecord(record("1", "old", "2010/01/01", 1.0));
    writeFile("data/old-1.PFL", rec);
    writeFile("data/old-1.PDL", QByteArray(32, 's'));
    writeFile("data/lone-2.PFL", rec);
    writeFile("data/orphan-3.PDL", QByteArray(32, 's'));
    writeFile("data/taken-4.PFL", rec);
    writeFile("data/taken-4.KPF", rec);
    writeFile("data/lower-5.pfl", rec);
    writeFile("data/lower-5.pdl", QByteArray(32, 's'));

    const store::TestListing list = store::listTestFiles("data/");
    // Read after the listing, because the listing does the renaming.
    const QStringList files = QDir("data").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({"lone-2.KPF", "lower-5.KDF", "lower-5.KPF", "old-1.KDF",
                                  "old-1.KPF", "orphan-3.PDL", "taken-4.KPF", "taken-4.PFL"}));
    // The four are lone-2, lower-5, old-1 and taken-4; the PFL left behind is not counted.
    EXPECT_EQ(list.filesFound, 4);
    EXPECT_EQ(list.rows.size(), 4u);
}

// The two formats differ only in their blanks, some of them full-width, so the literals must be
// kept character for character. The second argument moves the switch from 17 to 24.
TEST(TestList, GridLayoutThresholds) {
    const QString a = QString::fromUtf8(
        "番号    |<ID                         |<名前                            　|<担当 医師    "
        "|<理学療法士  |^受付日           |^検査日          |^開始時刻   |^終了時刻  |^測定時間 |^ "
        "テストグラフ　      |^     ファイル認識番号 ");
    const QString b = QString::fromUtf8(
        "番号    |<ID                         |<名前                              |<担当 医師    "
        "|<理学療法士  |^受付日           |^検査日          |^開始時刻   |^終了時刻  |^測定時間 |^ "
        " テストグラフ       |^     ファイル認識番号 ");
    EXPECT_EQ(store::historyGridFormat(16, false), a);
    EXPECT_EQ(store::historyGridFormat(17, false), b);
    EXPECT_EQ(store::historyGridFormat(23, true), a);
    EXPECT_EQ(store::historyGridFormat(24, true), b);
}

TEST(TestList, Captions) {
    EXPECT_EQ(store::fileCountCaption(12), QString::fromUtf8("ファイル数 〔　12  〕"));
    const store::FreeSpaceCaption normal = store::freeSpaceCaption("C", 51200 * 1024);
    EXPECT_EQ(normal.text, QString::fromUtf8("C Drive_残容量 ： 51200 KByte"));
    EXPECT_FALSE(normal.warning);
    EXPECT_FALSE(store::freeSpaceCaption("C", 2048000).warning);
    // The warning starts below 2048000 bytes, which is 2000 KByte. One byte less gives 2047999 /
    // 1024 = 1999.9990234375, shown with all its decimals.
    const store::FreeSpaceCaption low = store::freeSpaceCaption("C", 2047999);
    EXPECT_TRUE(low.warning);
    EXPECT_EQ(low.text,
              QString::fromUtf8("Drive_残容量 ： 1999.9990234375 KByte [ C Drive_容量不足。 ] "));
}

TEST(TestList, CacheGivesWhatARereadWould) {
    writeRecord("data/a-1.KPF", record("1", "A", "2016/01/05", 1.0));
    writeRecord("data/b-2.KPF", record("2", "B", "2016/01/05", 2.0));
    store::TestListCache cache;
    // Lists the folder with the shared cache and then without it, and expects equal results. The
    // cached listing is returned, so the checks below look at what the cache gave.
    const auto listBoth = [&cache] {
        const store::TestListing cached = store::listTestFiles("data/", &cache);
        const store::TestListing fresh = store::listTestFiles("data/");
        EXPECT_EQ(cached.filesFound, fresh.filesFound);
        EXPECT_EQ(cached.rows.size(), fresh.rows.size());
        // A failed EXPECT_EQ on the sizes doesn't stop the test, so the loop ends at the shorter
        // list.
        for (size_t i = 0; i < std::min(cached.rows.size(), fresh.rows.size()); ++i) {
            EXPECT_EQ(cells(cached.rows[i]), cells(fresh.rows[i]));
            EXPECT_EQ(cached.rows[i].baseName, fresh.rows[i].baseName);
        }
        return cached;
    };
    listBoth();
    // Listed again unchanged.
    EXPECT_EQ(listBoth().rows.size(), 2u);
    // Renamed: the file keeps its stamp, and the listing follows the folder.
    ASSERT_TRUE(QFile::rename("data/b-2.KPF", "data/c-2.KPF"));
    // Key 2 sorts before key 1, so the renamed file is row 0 and a-1 is row 1.
    EXPECT_EQ(listBoth().rows[0].baseName, "c-2");
    // Saved again at once with the same size: the new file is read.
    ASSERT_TRUE(store::writeTestRecordFile("data/a-1.KPF", record("1", "Z", "2016/01/05", 1.0)));
    EXPECT_EQ(listBoth().rows[1].cells[2], "Z");
    // Rewritten in place with another length.
    writeRecord("data/a-1.KPF", record("1", "Y", "2016/01/05", 1.0));
    // The name lies at the start of the record, so it can still be read from the first 300 bytes.
    QFile("data/a-1.KPF").resize(300);
    EXPECT_EQ(listBoth().rows[1].cells[2], "Y");
    // Once emptied, the file must lose its row even though the cache held one for it.
    writeFile("data/a-1.KPF", {});
    EXPECT_EQ(listBoth().rows.size(), 1u);
    QFile::remove("data/a-1.KPF");
    listBoth();
    // Only c-2 is left: entries for the removed a-1 and for the old name b-2 must be dropped, or
    // the cache would grow with each rename and removal.
    EXPECT_EQ(cache.size(), 1);
}
