#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cstdint>
#include <vector>

#include "ItemReportFixture.h"
#include "ReportPlaces.h"
#include "analysis/AnalysisGlobals.h"
#include "common/ProgramFolders.h"
#include "platform/Colors.h"
#include "reports/ActiveReport7.h"
#include "reports/ReportGlobals.h"
#include "shell/Form11.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"

namespace {

using testsupport::kWalkHistory;

platform::ReportLabel& r7Cell(int number) {
    return Forms::ActiveReport7().label(reports::labelName(number));
}

// The compared walks as a clinic keeps them: a lap course of 50 m (the shown walk was on 30 m),
// lap 2 not entered, a free item with blanks around it and one left empty, a blood pressure
// before the walk without its diastolic value, one rest and a walk stop.
void r7WriteComparedDetails() {
    for (std::size_t i = 1; i <= 2; ++i) {
        const QString path =
            store::recordFilePath(g_Data_Folder, testsupport::walkHistoryBase(kWalkHistory[i]));
        store::Test_Record r;
        ASSERT_TRUE(store::readTestRecordFile(path, r));
        r.Lap_Length = QStringLiteral("50");
        r.Lap_Time_2.clear();
        r.Item_1 = QStringLiteral("  12  ");
        r.Item_12.clear();
        r.Blood_Gas_pH = QStringLiteral("7.41");
        r.Blood_Gas_PaO2 = QStringLiteral("   ");
        r.Bp_Pre_Systolic = QStringLiteral("128");
        r.Bp_Pre_Diastolic.clear();
        r.Break_1_Time = QStringLiteral("02分10秒");
        r.Break_1_Length = QStringLiteral("00分20秒");
        r.Walk_Stop_Text = QStringLiteral("歩行中止タイム ： 05分40秒");
        ASSERT_TRUE(store::writeTestRecordFile(path, r));
    }
}

// The grey line of the compared test under each row of the shown test: its laps with its own
// lap length and the gap kept, its free items, blood values, times, walk stop, rests and the
// legend naming it.
TEST(ActiveReport7Compared, ComparedTestPrintsUnderTheShownTest) {
    testsupport::itemReportWindow(2);
    r7WriteComparedDetails();
    g_Lap_Cmp_Index = 1;

    // pdftotext prints a run of blanks as one.
    const QString text = testsupport::printedByJob(g_Report_Flag_Walk_II).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("薄色 = No_2 比較データ"))) << text.toStdString();
    EXPECT_EQ(r7Cell(496).caption(), QStringLiteral("薄色  =  No_2  比較データ"));
    EXPECT_TRUE(r7Cell(496).visible());

    // The test marked first on the lap page is the walk of 2026/08/24 (430 m, drop 6): laps of
    // 24 + 6 + lap / 3 + lap % 2 seconds, and every lap row prints its 50 m, not the shown 30 m.
    const struct {
        int cell;
        QStringList allowed;
    } cells[] = {
        {540, {QStringLiteral("00分30秒")}},       {541, {QStringLiteral("/   50 m")}},
        {542, {QStringLiteral("__________")}},     {543, {QStringLiteral("__________")}},
        {545, {QStringLiteral("00分30秒")}},       {546, {QStringLiteral("/   50 m")}},
        {1059, {QStringLiteral("/   50 m")}},      {527, {QStringLiteral("12")}},
        {1008, {QStringLiteral("__________")}},    {575, {QStringLiteral("7.41")}},
        {576, {QStringLiteral("__________")}},     {498, {QStringLiteral("128")}},
        {501, {QStringLiteral("_____")}},          {414, {QStringLiteral("02分10秒")}},
        {412, {QStringLiteral("00分20秒")}},       {415, {QStringLiteral("_________")}},
        {423, {QStringLiteral("_________")}},      {864, {QStringLiteral("_________")}},
        {512, {QStringLiteral("05分40秒")}},       {483, {QStringLiteral("10時00分00秒")}},
        {221, {QStringLiteral("2026年08月24日")}}, {388, {QStringLiteral("430")}},
    };
    for (const auto& c : cells) {
        EXPECT_TRUE(r7Cell(c.cell).visible()) << c.cell;
        EXPECT_TRUE(c.allowed.contains(r7Cell(c.cell).caption()))
            << c.cell << " " << r7Cell(c.cell).caption().toStdString();
    }
    // Its lines of the results table, from its samples (SpO2 97 - 6 x load + ripple, pulse
    // 74 + 24 x load + 2 x ripple, ripple -1 to 1, load 0 before and 1 during the walk), each
    // value beside the time it was reached.
    const std::pair<int, const char*> results[] = {
        {437, "98"}, {438, "96"}, {441, "76"}, {443, "72"}, {449, "90"}, {451, "100"},
    };
    for (const auto& [cell, value] : results) {
        EXPECT_TRUE(r7Cell(cell).visible()) << cell;
        EXPECT_EQ(r7Cell(cell).caption(), QString::fromUtf8(value)) << cell;
    }
    const QRegularExpression time(QStringLiteral("^\\( \\d\\d:\\d\\d \\)$"));
    for (const int cell : {439, 440, 442, 444, 447, 450, 452, 454}) {
        EXPECT_TRUE(time.match(r7Cell(cell).caption()).hasMatch())
            << cell << " " << r7Cell(cell).caption().toStdString();
    }

    // The compared test's average lap time carries its own lap length too.
    EXPECT_TRUE(r7Cell(1076).caption().endsWith(QStringLiteral("/50m")))
        << r7Cell(1076).caption().toStdString();
    EXPECT_TRUE(r7Cell(1072).caption().endsWith(QStringLiteral("/30m")))
        << r7Cell(1072).caption().toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("/ 50 m")));
    EXPECT_TRUE(text.contains(QStringLiteral("02分10秒")));
    EXPECT_TRUE(text.contains(QStringLiteral("7.41")));
}

// Without a loaded compared test nothing of it prints: neither the cells the page hides by
// name nor the laps and items an earlier run filled on the same report, and no legend.
TEST(ActiveReport7Compared, WithoutALoadedTestNoComparedCellPrints) {
    testsupport::itemReportWindow(2);
    r7WriteComparedDetails();
    g_Lap_Cmp_Index = 1;
    testsupport::printedByJob(g_Report_Flag_Walk_II);
    ASSERT_EQ(r7Cell(541).caption(), QStringLiteral("/   50 m"));

    // A job that does not reload the past test leaves the launcher's mark hidden.
    g_Past_Test_State = 0;
    Forms::Form11().Label15[12].setVisible(false);
    const QString text = testsupport::printedByJob(g_Report_Flag_Walk_II).simplified();
    EXPECT_FALSE(text.contains(QStringLiteral("比較データ"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("/ 50 m")));
    EXPECT_FALSE(text.contains(QStringLiteral("02分10秒")));
    EXPECT_FALSE(text.contains(QStringLiteral("7.41")));
    EXPECT_FALSE(r7Cell(496).visible());
    for (const int n :
         {389, 390, 388,  221, 483,  484, 488, 486, 512, 414, 412,  423,  421,  437, 466,
          540, 541, 1059, 527, 1016, 575, 498, 503, 864, 469, 1084, 1104, 1134, 480, 1076}) {
        EXPECT_FALSE(r7Cell(n).visible()) << n;
    }
    // The shown test's lap average and the standard lap time still print.
    EXPECT_TRUE(r7Cell(1073).visible());
    EXPECT_TRUE(r7Cell(1073).caption().endsWith(QStringLiteral("/30m")))
        << r7Cell(1073).caption().toStdString();

    // Loaded again, the same report shows the compared test's cells again.
    g_Past_Test_State = 1;
    const QString again = testsupport::printedByJob(g_Report_Flag_Walk_II).simplified();
    EXPECT_TRUE(again.contains(QStringLiteral("薄色 = No_2 比較データ")));
    for (const int n : {389, 390, 388, 221, 512, 437, 541, 527, 575, 498, 864, 1084}) {
        EXPECT_TRUE(r7Cell(n).visible()) << n;
    }
}

// With no test marked on the lap page the legend names the past test the comparison loaded
// last (the second of two), not a twelfth test.
TEST(ActiveReport7Compared, LegendWithoutAMarkedTestNamesTheLoadedOne) {
    testsupport::itemReportWindow(2);
    g_Lap_Cmp_Index = 11;
    const QString text = testsupport::printedByJob(g_Report_Flag_Walk_II).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("薄色 = No_3 比較データ"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("No_12")));
}

// Places and sizes in twips of the compared test's cells and of the rows this part fills, with
// the grey of the compared test (silver for free items 1 to 4) and black for the shown test's
// and the standard values.
TEST(ActiveReport7Compared, CellsStandAtTheirPlaces) {
    constexpr std::uint32_t grey = 0x808080;
    constexpr std::uint32_t silver = 0xC0C0C0;
    constexpr std::uint32_t black = 0;
    const struct {
        int number, left, top, width, height;
        std::uint32_t colour;
    } cells[] = {
        {389, 5811, 5528, 1843, 283, grey},   {390, 7654, 5528, 992, 283, grey},
        {388, 1843, 3260, 1133, 142, grey},   {482, 1843, 3543, 1133, 142, grey},
        {480, 1843, 3827, 1133, 142, grey},   {1138, 1843, 4130, 1133, 142, grey},
        {1142, 1843, 4394, 1133, 142, grey},  {1072, 1843, 4677, 1133, 142, black},
        {1076, 1843, 4819, 1133, 142, grey},  {856, 1843, 4961, 1133, 142, black},
        {1070, 1843, 5102, 1133, 142, grey},  {1065, 1843, 5244, 1133, 142, black},
        {1071, 1843, 5386, 1133, 142, grey},  {1073, 1843, 5528, 1133, 283, black},
        {854, 1843, 5811, 650, 283, black},   {1064, 2660, 5811, 709, 283, black},
        {540, 3827, 3543, 850, 142, grey},    {541, 4677, 3543, 709, 142, grey},
        {542, 3827, 3827, 850, 142, grey},    {546, 4677, 4110, 709, 142, grey},
        {551, 3827, 4394, 850, 142, grey},    {1048, 3827, 4677, 850, 142, grey},
        {1053, 4677, 5244, 709, 142, grey},   {1058, 3827, 6094, 850, 142, grey},
        {1059, 4677, 6094, 709, 142, grey},   {527, 10488, 850, 851, 142, silver},
        {568, 10488, 1701, 851, 142, silver}, {1001, 10488, 1984, 851, 142, grey},
        {1007, 10488, 3685, 851, 142, grey},  {1008, 10488, 3969, 851, 142, grey},
        {1016, 10488, 6236, 851, 142, grey},  {575, 7228, 4535, 1418, 142, grey},
        {577, 7228, 5102, 1418, 142, grey},   {221, 4394, 1134, 1984, 142, grey},
        {486, 4394, 2268, 1984, 142, grey},   {512, 1984, 6236, 1418, 142, grey},
        {498, 6520, 3543, 567, 142, grey},    {503, 7087, 4110, 567, 142, grey},
        {414, 5528, 7228, 850, 142, grey},    {412, 6378, 7228, 850, 142, grey},
        {421, 6378, 8504, 850, 142, grey},    {864, 5528, 8929, 850, 142, grey},
        {469, 9213, 7087, 850, 142, grey},    {473, 10063, 7087, 1134, 142, grey},
        {470, 9213, 7684, 850, 142, grey},    {471, 9213, 8260, 850, 142, grey},
        {475, 10063, 8250, 1134, 142, grey},  {1084, 10063, 8807, 1134, 142, grey},
        {437, 2126, 6945, 425, 142, grey},    {439, 2693, 6945, 708, 142, grey},
        {440, 2693, 7228, 708, 142, grey},    {452, 4394, 7512, 708, 142, grey},
        {464, 8079, 7796, 708, 142, grey},    {1104, 2693, 8079, 708, 142, grey},
        {466, 7512, 8362, 425, 142, grey},    {1125, 7512, 8646, 425, 142, grey},
        {1134, 8079, 8929, 708, 142, grey},   {496, 8646, 283, 2693, 284, grey},
    };
    std::vector<testsupport::ReportPlace> places;
    for (const auto& c : cells) {
        places.push_back({reports::labelName(c.number), c.left, c.top, c.width, c.height});
    }
    ActiveReport7 report;
    testsupport::expectPlaces(report, places);
    for (const auto& c : cells) {
        EXPECT_EQ(report.label(reports::labelName(c.number)).foreColour(), c.colour) << c.number;
    }
    EXPECT_FALSE(report.label(QStringLiteral("Label496")).visible());
    EXPECT_FALSE(report.label(QStringLiteral("Label580")).visible());
}

}  // namespace
