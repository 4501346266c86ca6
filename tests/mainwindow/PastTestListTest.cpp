/*
 * Pins down, with plain values and no window, how a patient's past tests are picked, sorted,
 * captioned, averaged and read back from disk. The row from pastListRow() matches the criteria
 * from pastListShown() as it stands, so a selection case changes at most one field and sees
 * whether the row is still listed. The lap tests compare finished caption texts, and the last test
 * goes through real record files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/PastTestFile.h"
#include "mainwindow/PastTestList.h"
#include "store/TestPairFile.h"

namespace {

// Cell 10 is filled because an empty one counts as no saved graph and keeps the row out. The cast
// to qint64 makes QString::number() write the key as plain digits; a double would come out with
// six significant digits and an exponent.
store::TestListRow pastListRow(const QString& name, const QString& date, double key) {
    store::TestListRow row;
    row.cells[2] = name;
    row.cells[6] = date;
    row.cells[10] = QStringLiteral("2020/01/01");
    row.cells[11] = QString::number(qint64(key));
    row.key = key;
    row.intervalSec = 1;
    row.protocolCode = QStringLiteral("363");
    return row;
}

// The rows carry the bare 山田 and still have to match this padded name. The last value is the shown
// test's own key, by which that test is left out.
mainwindow::PastListCriteria pastListShown() {
    return {QStringLiteral(" 山田 "), 1, 0, QStringLiteral("363"), 20200601100000.0};
}

TEST(PastTestList, ListsOnlyTestsOfTheSamePatientProtocolIntervalAndScaleWithAGraph) {
    struct Case {
        const char* what;
        void (*change)(store::TestListRow&);
        bool listed;
    };
    const Case cases[] = {
        {"same patient", [](store::TestListRow&) {}, true},
        {"empty protocol is 363", [](store::TestListRow& r) { r.protocolCode.clear(); }, true},
        {"name extends the shown one", [](store::TestListRow& r) { r.cells[2] = "山田太"; }, false},
        {"name puts a letter in front", [](store::TestListRow& r) { r.cells[2] = "小山田"; },
         false},
        {"another protocol", [](store::TestListRow& r) { r.protocolCode = "262"; }, false},
        {"4 s interval", [](store::TestListRow& r) { r.intervalSec = 4; }, false},
        {"Borg scale of 20", [](store::TestListRow& r) { r.borgScaleMax = 1; }, false},
        {"no saved graph", [](store::TestListRow& r) { r.cells[10].clear(); }, false},
        {"the shown test itself", [](store::TestListRow& r) { r.key = 20200601100000.0; }, false},
    };
    for (const Case& c : cases) {
        store::TestListRow row = pastListRow("山田", "2020/05/01", 20200501100000.0);
        c.change(row);
        EXPECT_EQ(mainwindow::pastTestListed(row, pastListShown()), c.listed) << c.what;
    }
    // A name of blanks trims to nothing and must match no row, not even one whose own name is
    // empty; otherwise unnamed tests would pass as one patient's.
    mainwindow::PastListCriteria nameless = pastListShown();
    nameless.shownName = "  ";
    store::TestListRow empty = pastListRow("", "2020/05/01", 1.0);
    EXPECT_FALSE(mainwindow::pastTestListed(empty, nameless));
}

TEST(PastTestList, RowsStandNewestTestDateFirstAndAreNumbered) {
    // The rows are out of order and one has another name, so three remain. The number in cell 0
    // follows the sorted order and is padded to two characters.
    const std::vector<store::TestListRow> rows = {
        pastListRow("山田", "2019/12/24", 20191224090000.0),
        pastListRow("山田", "2020/3/2", 20200302090000.0),
        pastListRow("鈴木", "2021/01/01", 20210101090000.0),
        pastListRow("山田", "2020/01/15", 20200115090000.0),
    };
    const auto listed = mainwindow::pastTestRows(rows, pastListShown());
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].cells[5], "2020/03/02");
    EXPECT_EQ(listed[1].cells[5], "2020/01/15");
    EXPECT_EQ(listed[2].cells[5], "2019/12/24");
    EXPECT_EQ(listed[0].cells[0], " 1");
    EXPECT_EQ(listed[2].cells[0], " 3");
    EXPECT_EQ(listed[0].cells[7], "20200302090000");
    EXPECT_EQ(listed[0].baseName, "山田-20200302090000");
}

TEST(PastTestList, CaptionsAndTokens) {
    EXPECT_EQ(mainwindow::pastTotalCaption(3), "総数 [  3　]");
    // The argument counts from zero, so 3 shows as 4 of 10.
    EXPECT_EQ(mainwindow::pastSelectionCaption(3), "選択数 [  4 / 10　]");
    EXPECT_EQ(mainwindow::pastRowToken(12), "@0012");
    EXPECT_EQ(mainwindow::pastRowToken(5), "@0005");
    EXPECT_EQ(mainwindow::pastWalkTimeText("3", " 6", "3 "), "3 分 - 6 分 - 3 分");
    // Each occurrence of the token goes, here the second and the fourth.
    EXPECT_EQ(mainwindow::pastSelectionWithout("@0001@0012@0003@0012", "@0012"), "@0001@0003");
}

TEST(PastTestList, LapAveragesOfAPastTest) {
    struct Case {
        std::vector<const char*> laps;
        const char *time, *perMinute, *perHour;
    };
    // In the first case the laps last 90, 80 and 100 s; over 100 m that is 66.7, 75.0 and 60.0
    // m/min, a mean of 67.2, where 100 m over the mean time would give 66.7. A blank between two
    // laps counts as a lap without time or speed: 120 s / 3 = 40 s. Halves go to the even second:
    // 90.5 s becomes 90, 91.5 s becomes 92.
    const Case cases[] = {
        {{"01分30秒", "01分20秒", "01分40秒"}, "01分30秒", "67.2(m)", "4.03(km)"},
        {{"01分30秒", "01分20秒"}, "01分25秒", "70.8(m)", "4.25(km)"},
        {{"01分00秒", "", "01分00秒"}, "00分40秒", "66.7(m)", "4.00(km)"},
        {{"01分30秒", "01分31秒"}, "01分30秒", nullptr, nullptr},
        {{"01分31秒", "01分32秒"}, "01分32秒", nullptr, nullptr},
        {{"62分05秒"}, "02分05秒", nullptr, nullptr},
        {{"", "00分00秒", " "}, "", "", ""},
    };
    std::array<QString, 30> lengths;
    lengths.fill(QStringLiteral("/  100 m"));
    for (const Case& c : cases) {
        std::array<QString, 30> laps;
        for (std::size_t i = 0; i < c.laps.size(); ++i) {
            laps[i] = QString::fromUtf8(c.laps[i]);
        }
        const auto got = mainwindow::lapAverageCaptions(laps, lengths);
        EXPECT_EQ(got.lapTime, QStringLiteral("平均ラップタイム：") + QString::fromUtf8(c.time));
        // Speeds are checked where the case gives them.
        if (c.perMinute != nullptr) {
            EXPECT_EQ(got.perMinute,
                      QStringLiteral("平均 分速 ：") + QString::fromUtf8(c.perMinute));
            EXPECT_EQ(got.perHour, QStringLiteral("平均 時速 ：") + QString::fromUtf8(c.perHour));
        }
    }
}

// The first lap makes 100.0 m/min. The second has no readable length, so 100.0 is taken again and
// the mean stays; a zero in its place would give 50.0.
TEST(PastTestList, ALengthCaptionWithoutANumberKeepsThePreviousLapsSpeed) {
    std::array<QString, 30> laps;
    laps[0] = "01分00秒";
    laps[1] = "02分00秒";
    std::array<QString, 30> lengths;
    lengths[0] = "/  100 m";
    lengths[1] = "/ --- m";
    const auto got = mainwindow::lapAverageCaptions(laps, lengths);
    EXPECT_EQ(got.perMinute, "平均 分速 ：100.0(m)");
}

// A test walked on one course: three laps of 01分00秒, 01分15秒 and 00分50秒 on 25 m are 25.0,
// 20.0 and 30.0 m/min, a mean 25.0 m/min and 1.50 km/h, and 185 s / 3 = 61.7 s, 01分02秒, a
// lap; blanks around the length do not count.
TEST(PastTestList, LapAveragesOnTheTestsOwnCourse) {
    std::array<QString, 30> laps;
    laps[0] = "01分00秒";
    laps[1] = "01分15秒";
    laps[2] = "00分50秒";
    const auto got = mainwindow::lapAverageCaptionsOnCourse(laps, " 25       ");
    EXPECT_EQ(got.lapTime, "平均ラップタイム：01分02秒");
    EXPECT_EQ(got.perMinute, "平均 分速 ：25.0(m)");
    EXPECT_EQ(got.perHour, "平均 時速 ：1.50(km)");
}

// The print run takes in the lap page's choice among the ticked tests, else the test loaded
// last; with none ticked, none.
TEST(PastTestList, ReloadedTestFollowsTheLapPagesChoice) {
    // The choice counts from 1: 1 of 3 is taken although loadIndex is 3. The values 0, 4 of 3 and
    // 11 of 2 lie outside the ticked tests, so loadIndex decides.
    const struct {
        int lapCmpIndex, ticked, loadIndex, slot;
    } cases[] = {
        {1, 3, 3, 1}, {3, 3, 3, 3}, {0, 3, 3, 3}, {11, 2, 2, 2}, {4, 3, 3, 3}, {1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mainwindow::reloadedPastSlot(c.lapCmpIndex, c.ticked, c.loadIndex), c.slot)
            << c.lapCmpIndex << " of " << c.ticked;
    }
}

TEST(PastTestList, PastFilesAreReadOnlyInsideTheirFolder) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/data/";
    QDir().mkpath(folder);
    store::Test_Record outside;
    outside.Patient_Name = "外";
    // This file really exists where ../x would lead, so the empty record below comes from the name
    // being held inside the folder, not from a missing file.
    ASSERT_TRUE(store::writeTestRecordFile(dir.path() + "/x-20200101000000.KPF", outside));
    const auto escaped = mainwindow::readPastTestFiles(folder, "../x", 20200101000000.0);
    EXPECT_FALSE(escaped.record.has_value());
    EXPECT_FALSE(QFile::exists(folder + "__x-20200101000000.KPF"));

    store::Test_Record inside;
    inside.Patient_Name = "内";
    ASSERT_TRUE(store::writeTestRecordFile(folder + "内-20200101000000.KPF", inside));
    const auto read = mainwindow::readPastTestFiles(folder, " 内 ", 20200101000000.0);
    ASSERT_TRUE(read.record.has_value());
    EXPECT_EQ(read.record->Patient_Name.trimmed(), "内");
    // No samples were written beside the record; the read still succeeds and gives a lastIndex of
    // -1.
    EXPECT_EQ(read.samples.lastIndex, -1);
}

}  // namespace
