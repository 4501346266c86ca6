/*
 * Runs the RT patient listing over a folder of five small files and checks which rows come back,
 * in what order and in which colour. Both listing tests build that folder with rtPatientFolder,
 * pass a request of pretest flag, search column and search text, and compare the file keys in
 * column 8. The last test needs no folder and checks only the text shown when a search finds
 * nothing.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "TestFolder.h"
#include "live/RtPatientList.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"

namespace {

using live::RtPatientListRequest;

// Must return void: ASSERT_TRUE leaves only this helper on failure, so the caller goes on to write
// its other files.
void writeRtListFile(const QString& folder, const QString& name, const QString& id,
                     const QString& key, const QString& testDate) {
    store::Test_Record r;
    r.Patient_Name = name;
    r.Patient_ID = id;
    r.Test_Date = testDate;
    // The same key goes into the record as a number and into the file name as text, so the two
    // agree.
    r.File_Key = store::fileKeyNumber(key);
    ASSERT_TRUE(store::writeTestRecordFile(folder + name + "-" + key + ".KPF", r));
}

// Pre-registered files of two ages, a measured test, an RT-capture log and an empty file.
QString rtPatientFolder() {
    const QString folder = testsupport::programFolder() + "/data/";
    QDir().mkpath(folder);
    writeRtListFile(folder, "ABC", "0042", "20240110090000", "yyyy/mm/dd");
    writeRtListFile(folder, "ABD", "0043", "20240112090000", "yyyy/mm/dd");
    writeRtListFile(folder, "ABC", "0042", "20231201100000", "2023/12/01");
    // Written with dashes, this date sets the file apart from the measured one above. Its key
    // 20240115103000 is expected in neither listing.
    writeRtListFile(folder, "ABC", "0042", "20240115103000", "2024-01-15");
    // Holds the newest key, so it would head every list if it were shown. It adds to filesFound
    // but gives no row.
    testsupport::writeFile(folder + "EMPTY-20240120000000.KPF", QByteArray());
    return folder;
}

QStringList listedColumn(const patients::PatientListing& listing, int c) {
    QStringList out;
    for (const patients::PatientFileRow& row : listing.rows) {
        out << row.cells[std::size_t(c)];
    }
    return out;
}

TEST(RtPatientList, PretestAndAllFiles) {
    const QString folder = rtPatientFolder();
    // Compared again at the end to show that listing adds, removes and renames no file. Only names
    // are compared, not contents.
    const QStringList before = QDir(folder).entryList(QDir::Files);

    patients::PatientListing listing =
        live::rtPatientListing(folder, RtPatientListRequest{true, -1, {}}, nullptr);
    EXPECT_EQ(listing.filesFound, 5);
    // Newest key first, and column 0 numbers the rows in that displayed order.
    EXPECT_EQ(listedColumn(listing, 8), QStringList({"20240112090000", "20240110090000"}));
    EXPECT_EQ(listedColumn(listing, 0), QStringList({"1", "2"}));
    for (const patients::PatientFileRow& row : listing.rows) {
        EXPECT_EQ(row.colour, patients::kPreRegisteredRowColour);
    }

    // A search key left from a click in a box does not narrow the list of every file.
    listing = live::rtPatientListing(folder, RtPatientListRequest{false, -1, "ABD"}, nullptr);
    EXPECT_EQ(listedColumn(listing, 8),
              QStringList({"20240112090000", "20240110090000", "20231201100000"}));
    EXPECT_EQ(listing.rows[2].colour, patients::kMeasuredRowColour);
    EXPECT_EQ(listing.rows[0].colour, patients::kPreRegisteredRowColour);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
}

TEST(RtPatientList, SearchIsAnExactPrefix) {
    const QString folder = rtPatientFolder();
    struct Case {
        int key;
        QString text;
        QStringList keys;
    } cases[] = {
        {1, "ABC", {"20240110090000", "20231201100000"}},
        {1, "AB", {"20240112090000", "20240110090000", "20231201100000"}},
        {1, "abc", {}},
        {0, "0043", {"20240112090000"}},
        {0, "", {}},
    };
    for (const Case& c : cases) {
        const patients::PatientListing listing =
            live::rtPatientListing(folder, RtPatientListRequest{false, c.key, c.text}, nullptr);
        EXPECT_EQ(listedColumn(listing, 8), c.keys) << c.text.toStdString();
    }
}

// The first argument picks the value quoted: 0 takes the ID, trimmed from " 77 " to "77", and 1
// takes the name. Another number such as 4 leaves out both label and value.
TEST(RtPatientList, EmptyListMessage) {
    const QString tail = QStringLiteral(" ］ と一致する検査履歴はありません。  ");
    EXPECT_EQ(live::rtEmptyListMessage(0, " 77 ", "X"), QStringLiteral("ID： ［ 77") + tail);
    EXPECT_EQ(live::rtEmptyListMessage(1, "77", "X"), QStringLiteral("名前： ［ X") + tail);
    EXPECT_EQ(live::rtEmptyListMessage(4, "77", "X"), QStringLiteral("［ ") + tail);
}

}  // namespace
