/*
 * Checks the search over stored walk tests, from the comparison of a single text up to the rows
 * found in a folder. The fixture writes four records as files, lists them, and hands the listed
 * rows to the search, so the results depend on what was really stored and read back. Each record
 * is known by the first letter of its file name, which keeps the expected results short. The
 * captions for the hit count and the sort order are checked apart from the folder.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "common/HistorySearch.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

using mainwindow::SearchCriterion;

TEST(HistorySearch, AStoredValueMatchesWhenItBeginsWithTheSearchText) {
    // Both sides are compared as text after trimming: "012" does not begin with "12", and case and
    // full-width letters count as different. A blank search finds nothing rather than everything,
    // even against an empty stored value.
    const struct {
        const char* stored;
        const char* search;
        bool matches;
    } cases[] = {
        {"1234", "12", true},   {"1234", " 12 ", true},     {" 1234", "12", true},
        {"1234", "1234", true}, {"1234", "12345", false},   {"3124", "12", false},
        {"012", "12", false},   {"1234", "", false},        {"", "", false},
        {"1234", "   ", false}, {"山田太郎", "山田", true}, {"yamada", "Yama", false},
        {"ＡＢ", "AB", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            mainwindow::searchMatches(QString::fromUtf8(c.stored), QString::fromUtf8(c.search)),
            c.matches)
            << c.stored << " / " << c.search;
    }
}

TEST(HistorySearch, CriterionTextIsTakenAsItStands) {
    EXPECT_EQ(mainwindow::searchCriterion("ID"), SearchCriterion::Id);
    EXPECT_EQ(mainwindow::searchCriterion("歩行テスト中止ﾌｧｲﾙ"), SearchCriterion::WalkStopped);
    EXPECT_EQ(mainwindow::searchCriterion(" ID"), SearchCriterion::Unknown);
    EXPECT_EQ(mainwindow::searchCriterion(""), SearchCriterion::Unknown);
}

// One stored test per row kind; the table names which criteria find which rows.
class HistorySearchFolder : public ::testing::Test {
protected:
    struct StoredTest {
        const char* base;
        const char* id;
        const char* name;
        const char* doctor;
        const char* therapist;
        const char* reception;
        const char* testDate;
        const char* diagnosis;
        const char* walkStop;
    };

    // Each row is built to be caught or missed by certain criteria. The ids 123, 012 and 12 test
    // the prefix rule, B alone has a walk stop text, C has a placeholder as its test date, and D
    // has the only test date written with hyphens.
    void SetUp() override {
        QDir().mkpath("data");
        const StoredTest tests[] = {
            {"A-20200101093000", "123", "山田", "佐藤", "鈴木", "2019/12/20", "2020/01/01",
             "COPD 肺線維症", ""},
            {"B-20200201093000", "012", "Yamada", "佐々木", "", "2020/01/05", "2020/02/01",
             "肺線維症", "歩行中止タイム ： 02分10秒"},
            {"C-20200301093000", "12", "田中", "", "鈴木一郎", "2020/01/31", "yyyy/mm/dd", "", ""},
            {"D-20200401093000", "99", "田中", "", "", "2020/03/01", "2015-03-02", "", ""},
        };
        std::vector<store::TestListRow> rows;
        for (const StoredTest& t : tests) {
            store::Test_Record r;
            r.Patient_ID = QString::fromUtf8(t.id);
            r.Patient_Name = QString::fromUtf8(t.name);
            r.Doctor = QString::fromUtf8(t.doctor);
            r.Therapist = QString::fromUtf8(t.therapist);
            r.Reception_Date = QString::fromUtf8(t.reception);
            r.Test_Date = QString::fromUtf8(t.testDate);
            r.Diagnosis = QString::fromUtf8(t.diagnosis);
            r.Walk_Stop_Text = QString::fromUtf8(t.walkStop);
            // Skipping the letter and the hyphen leaves 14 digits, such as 20200101093000, which a
            // double holds exactly.
            r.File_Key = QString::fromUtf8(t.base).mid(2).toDouble();
            // A failed write here is fatal, so googletest does not run the test body on a
            // half-filled folder.
            ASSERT_TRUE(store::writeTestRecordFile(QStringLiteral("data/") + t.base + ".KPF", r));
        }
        listing = store::listTestFiles("data/");
    }

    QStringList found(SearchCriterion criterion, const mainwindow::SearchInputs& inputs) const {
        QStringList names;
        for (const store::TestListRow& row :
             mainwindow::searchRows(listing.rows, "data/", criterion, inputs)) {
            // The first letter of the base name stands for the whole row in the expected lists.
            names << row.baseName.left(1);
        }
        return names;
    }

    store::TestListing listing;
};

TEST_F(HistorySearchFolder, EachCriterionFindsItsTestsNewestFirst) {
    // A date criterion leaves the first input empty and uses the second and third for year and
    // month. The month is matched as stored, with two digits: "01" finds B and C, "1" finds
    // nothing. A diagnosis must also match from its start, so A, where COPD comes first, is missed
    // by the second word alone.
    const struct {
        SearchCriterion criterion;
        mainwindow::SearchInputs inputs;
        QStringList expected;
    } cases[] = {
        {SearchCriterion::Id, {"12"}, {"C", "A"}},
        {SearchCriterion::Id, {"  "}, {}},
        {SearchCriterion::Name, {"田中 "}, {"D", "C"}},
        {SearchCriterion::Name, {"yamada"}, {}},
        {SearchCriterion::Doctor, {"佐"}, {"B", "A"}},
        {SearchCriterion::Therapist, {"鈴木"}, {"C", "A"}},
        {SearchCriterion::ReceptionDate, {"", "2020", "01"}, {"C", "B"}},
        {SearchCriterion::ReceptionDate, {"", "2020", "1"}, {}},
        {SearchCriterion::TestDate, {"", " 2020", "02 "}, {"B"}},
        {SearchCriterion::Diagnosis, {"肺線維症"}, {"B"}},
        {SearchCriterion::Diagnosis, {"COPD 肺"}, {"A"}},
        {SearchCriterion::PreRegistered, {}, {"C"}},
        {SearchCriterion::RtCapture, {}, {"D"}},
        {SearchCriterion::WalkStopped, {}, {"B"}},
        {SearchCriterion::Unknown, {"1"}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(found(c.criterion, c.inputs), c.expected)
            << int(c.criterion) << " " << c.inputs.text.toStdString();
    }
}

TEST_F(HistorySearchFolder, HitsAreNumberedAgainFromOne) {
    const auto hits =
        mainwindow::searchRows(listing.rows, "data/", SearchCriterion::Name, {"田中"});
    ASSERT_EQ(hits.size(), 2u);
    // The numbers are those of the hit list, not the places the two rows had among the four
    // listed.
    EXPECT_EQ(hits[0].cells[0], " 1");
    EXPECT_EQ(hits[1].cells[0], " 2");
}

TEST(HistorySearch, CaptionsOfTheCountAndTheSort) {
    EXPECT_EQ(mainwindow::searchCountCaption(3), "該当ファイル数　〔　 3  〕");
    EXPECT_EQ(mainwindow::searchCountCaption(40000), "該当ファイル数　〔　 40000  〕");
    // The padding of the column title is trimmed before it goes into the caption, and the flag
    // chooses ascending for true and descending for false.
    EXPECT_EQ(mainwindow::sortCaption(" 受付日     ", true), "[  受付日 を 昇順表示  ]");
    EXPECT_EQ(mainwindow::sortCaption("検査日", false), "[  検査日 を 降順表示  ]");
}

}  // namespace
