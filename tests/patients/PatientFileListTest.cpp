/*
 * Covers the patient file list: which .KPF files become rows, in what order, and with what cells,
 * kind and colour, plus the texts shown around the grid. Records are written to kData and read
 * back through listPatientFiles, with a kind, a search text and an optional cache. The rows carry
 * the base name of their file, which later steps use to open or delete it, and they also feed the
 * duplicate-name check.
 */
#include <gtest/gtest.h>

#include "PatientFileTestSupport.h"
#include "patients/PatientFileList.h"

using patients::PatientListKind;
using patienttest::kData;
using patienttest::patientRecord;
using patienttest::writePatientFile;
using store::TestFileKind;

namespace {

QStringList listedIds(PatientListKind kind, const QString& text) {
    QStringList ids;
    for (const patients::PatientFileRow& row :
         patients::listPatientFiles(kData, kind, text, nullptr).rows) {
        // Cell 1 holds the patient id, after the row number in cell 0 and before the name in cell
        // 2.
        ids.append(row.cells[1]);
    }
    return ids;
}

}  // namespace

// The form of the test date decides the kind: the placeholder "yyyy/mm/dd" is pre-registered,
// "2015-06-30" with dashes is an RT capture, and "2015/06/30" with slashes is measured.
TEST(PatientFileList, KindsColoursAndCells) {
    store::Test_Record pre = patientRecord("7", "Pre", "yyyy/mm/dd", 20160201080000.0);
    pre.Reception_Date = "2016/2/1";
    pre.Therapist = QString::fromUtf8(" 理学  ");
    pre.Doctor = QString::fromUtf8("医師");
    pre.Graph_Date = "2016/02/02";
    writePatientFile("Pre-20160201080000", pre);
    writePatientFile("RT-20150630101010", patientRecord("8", "RT", "2015-06-30", 20150630101010.0));
    writePatientFile("Old-20150630090000",
                     patientRecord("9", "Old", "2015/06/30", 20150630090000.0));
    patienttest::writeFile(kData + "Empty-20170101000000.KPF", {});

    const patients::PatientListing all =
        patients::listPatientFiles(kData, PatientListKind::All, {}, nullptr);
    // The empty file is counted as found but gives no row, hence four files and three rows.
    EXPECT_EQ(all.filesFound, 4);
    ASSERT_EQ(all.rows.size(), 3u);
    const QStringList first(all.rows[0].cells.begin(), all.rows[0].cells.end());
    // The reception date "2016/2/1" is shown with two-digit month and day, the therapist is
    // trimmed, and the last cell is the key written out in full without an exponent.
    EXPECT_EQ(first,
              QStringList({" 1", "7", "Pre", "2016/02/01", "yyyy/mm/dd", QString::fromUtf8("理学"),
                           QString::fromUtf8("医師"), "2016/02/02", "20160201080000"}));
    const struct {
        QString number, name;
        TestFileKind kind;
        std::uint32_t colour;
    } want[] = {
        {" 1", "Pre", TestFileKind::PreRegistered, 255},
        {" 2", "RT", TestFileKind::RtCapture, 32768},
        {" 3", "Old", TestFileKind::Measured, 0},
    };
    // Rows run from the newest key to the oldest: 20160201080000, 20150630101010, 20150630090000.
    // The numbers follow that order, padded with a blank to two places.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(all.rows[i].cells[0], want[i].number);
        EXPECT_EQ(all.rows[i].cells[2], want[i].name);
        EXPECT_EQ(all.rows[i].kind, want[i].kind) << i;
        EXPECT_EQ(all.rows[i].colour, want[i].colour) << i;
    }

    const patients::PatientListing preOnly =
        patients::listPatientFiles(kData, PatientListKind::PreRegistered, {}, nullptr);
    ASSERT_EQ(preOnly.rows.size(), 1u);
    EXPECT_EQ(preOnly.rows[0].cells[2], "Pre");
    EXPECT_EQ(preOnly.rows[0].colour, 255u);
}

TEST(PatientFileList, SearchesMatchTheStartExactly) {
    double key = 20160101000000.0;
    for (const char* id : {"12", "123", "12A", "012", "1", "ab", "AB", "１２", " 12 "}) {
        const QString text = QString::fromUtf8(id);
        // The cast to qint64 matters: QString::number on a double would give a short exponent
        // form, the same for all nine files, and they would overwrite one another.
        writePatientFile("p" + QString::number(qint64(key)),
                         patientRecord(text, "N" + text.trimmed(), "2016/01/01", key));
        // A new key per file keeps the names distinct even where the trimmed ids are equal.
        key += 1;
    }
    // Order is not at issue here, so both sides are sorted before they are compared.
    const auto sorted = [](QStringList ids) {
        ids.sort();
        return ids;
    };
    // The search text is trimmed and compared with the start of the trimmed field. "12" finds
    // "12", " 12 ", "123" and "12A", but not "012" or the full-width digits; the two equal ids
    // explain the doubled "12". Letter case counts, so "ab" does not find "AB". A blank text finds
    // nothing rather than everything.
    const struct {
        PatientListKind kind;
        const char* text;
        QStringList ids;
    } cases[] = {
        {PatientListKind::IdSearch, "12", {"12", "12", "123", "12A"}},
        {PatientListKind::IdSearch, " 12", {"12", "12", "123", "12A"}},
        {PatientListKind::IdSearch, "ab", {"ab"}},
        {PatientListKind::IdSearch, "１", {QString::fromUtf8("１２")}},
        {PatientListKind::IdSearch, "   ", {}},
        {PatientListKind::IdSearch, "1234", {}},
        {PatientListKind::NameSearch, "N12", {"12", "12", "123", "12A"}},
        {PatientListKind::NameSearch, "NA", {"AB"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sorted(listedIds(c.kind, QString::fromUtf8(c.text))), sorted(c.ids)) << c.text;
    }
    EXPECT_EQ(listedIds(PatientListKind::All, {}).size(), 9);
}

// Each row opens its own file: a name cut to the record's field, a name made safe for the
// file system or a name with a "." still finds the file it was listed from.
TEST(PatientFileList, RowsKeepTheirFilesOwnNames) {
    const QString longName = QString::fromUtf8("山田太郎山田太郎山田太郎山田");
    writePatientFile(longName + "-20160101000001",
                     patientRecord("1", longName, "yyyy/mm/dd", 20160101000001.0));
    writePatientFile("Dr. A-20160101000002",
                     patientRecord("2", "Dr. A", "yyyy/mm/dd", 20160101000002.0));
    writePatientFile("a_b-20160101000003",
                     patientRecord("3", "a/b", "yyyy/mm/dd", 20160101000003.0));
    const patients::PatientListing list =
        patients::listPatientFiles(kData, PatientListKind::PreRegistered, {}, nullptr);
    ASSERT_EQ(list.rows.size(), 3u);
    // Newest key first, so the files come back in the reverse of the order they were written.
    EXPECT_EQ(list.rows[0].baseName, "a_b-20160101000003");
    // Cutting the file name at its first "." would leave "Dr" here.
    EXPECT_EQ(list.rows[1].baseName, "Dr. A-20160101000002");
    EXPECT_EQ(list.rows[2].baseName, longName + "-20160101000001");
    // The cell shows the 12 characters that fit the record's field, while baseName above keeps all
    // 14.
    EXPECT_EQ(list.rows[2].cells[2], QString::fromUtf8("山田太郎山田太郎山田太郎"));
}

TEST(PatientFileList, CachedFillShowsTheFolderAsItIs) {
    writePatientFile("A-1", patientRecord("1", "A", "yyyy/mm/dd", 1.0));
    store::TestListCache cache;
    EXPECT_EQ(
        patients::listPatientFiles(kData, PatientListKind::PreRegistered, {}, &cache).rows.size(),
        1u);
    // One file is added and one removed, so the row count stays at 1; the base name is what tells
    // a fresh list from a stale one.
    writePatientFile("B-2", patientRecord("2", "B", "yyyy/mm/dd", 2.0));
    QFile::remove(kData + "A-1.KPF");
    const patients::PatientListing again =
        patients::listPatientFiles(kData, PatientListKind::PreRegistered, {}, &cache);
    ASSERT_EQ(again.rows.size(), 1u);
    EXPECT_EQ(again.rows[0].baseName, "B-2");
}

TEST(PatientFileList, Texts) {
    EXPECT_EQ(patients::patientListTitle(PatientListKind::IdSearch, " 12 "),
              QString::fromUtf8("［  ID  12 の 検索ファイル リスト  ］"));
    EXPECT_EQ(patients::patientListTitle(PatientListKind::PreRegistered, {}),
              QString::fromUtf8("［  検査前登録ファイル リスト  ］"));
    EXPECT_EQ(patients::patientCountCaption(3), "総数 [  3  ]");
    const struct {
        PatientListKind kind;
        const char* text;
        const char* message;
    } messages[] = {
        {PatientListKind::PreRegistered, "",
         " 検査前登録ファイル がありません。　患者情報の 名前 に患者名を入れ、登録して下さい。"},
        {PatientListKind::IdSearch, " 99 ", " ID： ［ 99 ］ と一致する検査履歴はありません。  "},
        {PatientListKind::NameSearch, "   ", " 名前： ［  ］ と一致する検査履歴はありません。  "},
        {PatientListKind::All, "x", " ［  ］ と一致する検査履歴はありません。  "},
    };
    // The id is trimmed before it goes into the brackets, a blank name leaves them empty, and the
    // All kind ignores its text "x".
    for (const auto& m : messages) {
        EXPECT_EQ(patients::emptyListMessage(m.kind, QString::fromUtf8(m.text)),
                  QString::fromUtf8(m.message));
    }
    const QStringList columns = patients::patientGridFormat().split(u'|');
    // Nine columns to match the nine cells of a row; the two have to change together.
    ASSERT_EQ(columns.size(), 9);
    EXPECT_EQ(columns[2], QString::fromUtf8("<名前") + QString(33, u' ') + QChar(0x3000));
    EXPECT_EQ(columns[8],
              QString::fromUtf8("^") + QString(10, u' ') + QString::fromUtf8("ファイル認識番号  "));
}

// The check reads the rows it is given, not the folder, so it is only as current as that listing.
// The typed name is trimmed and case counts; "B" is not reported because its row is a measured
// test.
TEST(PatientFileList, DuplicateCheckLooksAtShownPreRegisteredRows) {
    writePatientFile("A-1", patientRecord("1", "A", "yyyy/mm/dd", 1.0));
    writePatientFile("B-2", patientRecord("2", "B", "2016/01/01", 2.0));
    const auto rows = patients::listPatientFiles(kData, PatientListKind::All, {}, nullptr).rows;
    EXPECT_TRUE(patients::listsPreRegisteredName(rows, " A "));
    EXPECT_FALSE(patients::listsPreRegisteredName(rows, "B"));
    EXPECT_FALSE(patients::listsPreRegisteredName(rows, "a"));
}
