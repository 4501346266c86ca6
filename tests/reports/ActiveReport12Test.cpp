/*
 * Prints the lap report through the print job, then checks the text of the printed PDF and the
 * labels the report holds afterwards. A printing test sets up the main window with
 * itemReportWindow, may choose a compared test, changes lap globals or page captions where it
 * needs to, and only then prints, since the job takes its values from them. The main window, the
 * report and the lap globals are shared, so a later print replaces what an earlier one left in the
 * labels. Two layout tests run no print job and read the controls as they stand.
 */
#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <vector>

#include "ItemReportFixture.h"
#include "ReportPlaces.h"
#include "WalkHistory.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/SettingsGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_LapPage.h"
#include "platform/Colors.h"
#include "reports/ActiveReport12.h"
#include "reports/ReportGlobals.h"
#include "store/ParamGlobals.h"

namespace {

// As a value of g_Lap_Cmp_Index, 11 means that no test is chosen. Real choices count from zero, so
// 0 is No_1 and 2 is No_3.
constexpr int kNoLapChoice = 11;
// The same number in another role: the slot of g_Lap_Time_Table that holds the shown test. The
// compared test No_3 lies in slot 2, the same as its index.
constexpr int kShownSlot = 11;

// Row tops of laps 1 to 30 and of their grey rows, as the page places them.
constexpr std::array<int, 30> kLapTops = {3402,  3767,  4132,  4497,  4862,  5227,  5592,  5957,
                                          6322,  6687,  7052,  7417,  7782,  8147,  8517,  8882,
                                          9247,  9612,  9997,  10342, 10707, 11072, 11437, 11802,
                                          12167, 12532, 12897, 13262, 13627, 13992};
// Each grey row lies 174 below its lap's row, as in 3402 and 3576. The tops are listed, not
// computed, because the step is not even: mostly 365, but 370 from 8147 to 8517, 385 from 9612 to
// 9997 and 345 from there to 10342.
constexpr std::array<int, 30> kComparedTops = {
    3576,  3941,  4306,  4671,  5036,  5401,  5766,  6131,  6496,  6861,
    7226,  7591,  7956,  8321,  8691,  9056,  9421,  9786,  10171, 10516,
    10881, 11246, 11611, 11976, 12341, 12706, 13071, 13436, 13801, 14166};
// Label numbers of the printed lap numbers, by lap. They do not run in order: lap 14 is 802 and
// lap 15 is 801, lap 29 is 954 and lap 30 is 953, so sorting this list would break the match with
// the tops.
constexpr std::array<int, 30> kLapNumberNames = {656, 657, 658, 659, 660, 661, 662, 663, 664, 665,
                                                 798, 799, 800, 802, 801, 820, 821, 822, 823, 824,
                                                 825, 826, 827, 828, 829, 950, 951, 952, 954, 953};

QString name(int number) {
    return QStringLiteral("Label") + QString::number(number);
}

// Gives a reference into the shared report, so a caption read through it is that of the latest
// print. Cells of the lap table are numbered as the column's first label plus lap minus one: 1300
// is the time of lap 1 and 1303 that of lap 4.
platform::ReportLabel& cell(int number) {
    return Forms::ActiveReport12().label(name(number));
}

// The fixture's newest walk: lap `lap` (from 1) as its record holds it.
QString newestLapText(int lap) {
    // Laps count from 1 here and from 0 in the history, hence the minus one. The minutes are fixed
    // at 00, so the text fits only laps under 60 seconds; 28 gives 00分28秒.
    const int seconds = testsupport::walkHistoryLapSeconds(testsupport::kWalkHistory[0], lap - 1);
    return QStringLiteral("00分%1秒").arg(seconds, 2, 10, QLatin1Char('0'));
}

// The lap page with its compared test chosen, as its buttons leave it, showing speeds (0) or
// lap times (1).
void chooseLapComparison(int index, int displayMode = 0) {
    // The analysis takes no arguments, so mode and choice have to be in the globals before the
    // call.
    g_Lap_Display_Mode = displayMode;
    g_Lap_Cmp_Index = index;
    Module1::Lap_Speed_Analysis();
}

// Speeds follow from length and time: 100 m in 80 s is 100 * 60 / 80 = 75.0 m a minute and 75 * 60
// / 1000 = 4.50 km an hour; 30 m in the same time gives 22.5 m and 1.35 km.
TEST(LapReport, ShownLapRowsWorkOutLengthAndSpeeds) {
    testsupport::itemReportWindow(2);
    const struct {
        const char* length;
        const char* lengthText;
        const char* perMinute;
        const char* perHour;
    } cases[] = {{"100", "/   100 m", "75.0 m", "4.50 km"},
                 {"30", "/   30 m", "22.5 m", "1.35 km"}};
    for (const auto& c : cases) {
        // Only laps 1 to 3 of the shown test are replaced, at entries 1 to 3 of its slot. Lap 4
        // stays as the fixture loaded it and is checked below against the history.
        g_Lap_Length = QString::fromUtf8(c.length);
        g_Lap_Time_Table[kShownSlot][1] = QStringLiteral("01分20秒");
        g_Lap_Time_Table[kShownSlot][2] = QStringLiteral("00分01秒");
        g_Lap_Time_Table[kShownSlot][3] = QStringLiteral("00分00秒");
        const QString text = testsupport::printedByJob(g_Report_Flag_Lap);
        SCOPED_TRACE(c.length);
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(c.lengthText).simplified()))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.perMinute)));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.perHour)));
        EXPECT_TRUE(text.contains(QStringLiteral("00分00秒")));
        EXPECT_EQ(cell(1300).caption(), QStringLiteral("01分20秒"));
        EXPECT_EQ(cell(7600).caption(), QString::fromUtf8(c.lengthText));
        EXPECT_EQ(cell(7630).caption(), QString::fromUtf8(c.perMinute));
        EXPECT_EQ(cell(7660).caption(), QString::fromUtf8(c.perHour));
        // An untimed lap prints its text alone; laps the walk did not reach print nothing.
        EXPECT_EQ(cell(1302).caption(), QStringLiteral("00分00秒"));
        // Lap 3 has a time of zero, from which no speed can be worked out; laps 13 and 30 lie past
        // the 12 laps of the walk. In both cases length and speeds stay empty.
        for (const int lap : {3, 13, 30}) {
            for (const int first : {7600, 7630, 7660}) {
                EXPECT_EQ(cell(first + lap - 1).caption(), QString()) << "lap " << lap;
            }
        }
        EXPECT_EQ(cell(1312).caption(), QString());
        EXPECT_EQ(cell(1303).caption(), newestLapText(4));
    }
    // These labels still hold the last round, with 30 m: one second for lap 2 makes 30 * 60 =
    // 1800.0 m a minute, or 108.00 km an hour.
    EXPECT_EQ(cell(7631).caption(), QStringLiteral("1800.0 m"));
    EXPECT_EQ(cell(7661).caption(), QStringLiteral("108.00 km"));
    // The same second over 100 m gives 6000.0 m and 360.00 km, so the widest values are looked for
    // in the PDF text as well.
    g_Lap_Length = QStringLiteral("100");
    g_Lap_Time_Table[kShownSlot][2] = QStringLiteral("00分01秒");
    const QString text = testsupport::printedByJob(g_Report_Flag_Lap);
    EXPECT_TRUE(text.contains(QStringLiteral("6000.0 m")));
    EXPECT_TRUE(text.contains(QStringLiteral("360.00 km")));
}

// Walks the 30 laps and compares the number label, four columns of the shown test and four grey
// columns with the tables above. No job is printed here, and the shown test's cells are expected
// to be empty.
TEST(LapReport, LapTablePlacesEveryRowAndItsGreyRow) {
    ActiveReport12& report = Forms::ActiveReport12();
    const struct {
        int first, left, width;
    } columns[] = {{1300, 992, 992}, {7600, 1984, 851}, {7630, 2835, 850}, {7660, 3827, 850}};
    const struct {
        int first, left, width;
    } comparedColumns[] = {
        {2300, 992, 992}, {8600, 1984, 851}, {8630, 2835, 850}, {8660, 3827, 850}};
    for (int lap = 1; lap <= 30; ++lap) {
        SCOPED_TRACE(lap);
        const int top = kLapTops[std::size_t(lap - 1)];
        const platform::ReportLabel& number =
            report.label(name(kLapNumberNames[std::size_t(lap - 1)]));
        EXPECT_EQ(number.caption(), QString::number(lap));
        // Two-digit numbers start 142 further left at the same width.
        EXPECT_EQ(number.left(), lap < 10 ? 709 : 567);
        EXPECT_EQ(number.top(), top);
        EXPECT_EQ(number.width(), 283);
        EXPECT_EQ(number.height(), 200);
        for (const auto& c : columns) {
            const platform::ReportLabel& l = report.label(name(c.first + lap - 1));
            EXPECT_EQ(l.left(), c.left);
            // The length cell of lap 8, Label7607, is the one exception: it sits 4 above its row,
            // at 5953 instead of 5957.
            EXPECT_EQ(l.top(), lap == 8 && c.first == 7600 ? 5953 : top);
            EXPECT_EQ(l.width(), c.width);
            EXPECT_EQ(l.caption(), QString());
        }
        for (const auto& c : comparedColumns) {
            const platform::ReportLabel& l = report.label(name(c.first + lap - 1));
            EXPECT_EQ(l.left(), c.left);
            EXPECT_EQ(l.top(), kComparedTops[std::size_t(lap - 1)]);
            EXPECT_EQ(l.width(), c.width);
            EXPECT_EQ(l.height(), 180);
            EXPECT_EQ(l.foreColour(), platform::colour::kGrey);
        }
    }
}

TEST(LapReport, GraphSummaryAndHeaderBlocksLieInPlace) {
    ActiveReport12& report = Forms::ActiveReport12();
    const std::vector<testsupport::ReportPlace> places = {
        {"Label654", 709, 3118, 4252, 284},   {"Image1", 5953, 3543, 4960, 3827},
        {"Image3", 5953, 7370, 4960, 284},    {"Label640", 8079, 3260, 2834, 283},
        {"Label643", 5386, 3260, 425, 240},   {"Label644", 5386, 3507, 425, 240},
        {"Label653", 5386, 7330, 425, 240},   {"Label804", 10913, 3260, 851, 283},
        {"Label805", 10913, 3543, 426, 240},  {"Label814", 10913, 7370, 426, 240},
        {"Label816", 10000, 7654, 1275, 283}, {"Label817", 5953, 3260, 1984, 283},
        {"Label8696", 5669, 8079, 4500, 283}, {"Label803", 5669, 8362, 3260, 284},
        {"Label819", 8929, 8362, 2268, 284},  {"Label8700", 8929, 8646, 2268, 283},
        {"Label8695", 5669, 9213, 4500, 283}, {"Label8690", 5669, 9496, 3260, 284},
        {"Label8691", 8929, 9496, 2268, 284}, {"Label8698", 8929, 9780, 2268, 283},
        {"Label8694", 5386, 10772, 283, 283}, {"Label641", 5669, 10772, 3260, 283},
        {"Label815", 8987, 10772, 2268, 283}, {"Label8699", 8987, 11108, 2268, 283},
        {"Label655", 5669, 12472, 5103, 284}, {"Label756", 8220, 2693, 3119, 284},
        {"Label1", 2835, 142, 6094, 425},     {"Label341", 709, 1276, 5244, 283},
        {"Label181", 1134, 14570, 2976, 160}, {"Label507", 6520, 2409, 992, 284},
    };
    testsupport::expectPlaces(report, places);
    // A control can have the right place and still belong to another section, so its membership in
    // the page header is checked apart from its position.
    for (const testsupport::ReportPlace& p : places) {
        EXPECT_NE(report.PageHeader().find(p.name), nullptr) << p.name.toStdString();
    }
    EXPECT_EQ(report.label(QStringLiteral("Label436")).width(), 0);
    EXPECT_FALSE(report.label(QStringLiteral("Label817")).visible());
    EXPECT_FALSE(report.label(QStringLiteral("Label655")).visible());
    EXPECT_EQ(report.PageHeader().height(), 16305);
    // Both ends of this line are the same point, so it has no length.
    const platform::ReportLine& point = report.line(QStringLiteral("Line40"));
    EXPECT_EQ(point.x1(), 8882);
    EXPECT_EQ(point.x2(), 8882);
    EXPECT_EQ(point.y1(), 9638);
    EXPECT_EQ(point.y2(), 9638);
}

// With no lap comparison the average block stays visible and shows dashes, while the legend, the
// note labels and the 120 grey cells are hidden rather than just emptied.
TEST(LapReport, WithoutALapComparisonOnlyDashesPrint) {
    testsupport::itemReportWindow(2);
    chooseLapComparison(kNoLapChoice, 1);
    // Precondition: this main window caption names the compared test, as the next test shows with
    // No_3, so it has to be blank before printing.
    ASSERT_TRUE(Forms::Form2().Label25[17].caption().trimmed().isEmpty());

    const QString text = testsupport::printedByJob(g_Report_Flag_Lap);
    for (const char* dashes : {"検査日：------（選択データ）", "平均ラップタイム：------",
                               "平均 分速 ：------", "平均 時速 ：------"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(dashes))) << dashes;
    }
    EXPECT_FALSE(text.contains(QStringLiteral("比較データ"))) << text.toStdString();
    ActiveReport12& report = Forms::ActiveReport12();
    EXPECT_FALSE(report.label(QStringLiteral("Label756")).visible());
    for (const int n : {221, 483, 560, 484, 505, 506, 488, 486, 389, 390, 512}) {
        EXPECT_FALSE(cell(n).visible()) << n;
    }
    for (const int first : {2300, 8600, 8630, 8660}) {
        for (int lap = 1; lap <= 30; ++lap) {
            EXPECT_FALSE(cell(first + lap - 1).visible()) << first + lap - 1;
        }
    }
    for (const int n : {8695, 8690, 8691, 8698}) {
        EXPECT_TRUE(cell(n).visible()) << n;
    }
    EXPECT_TRUE(report.line(QStringLiteral("Line1")).lineWeight() == 4);
    EXPECT_TRUE(report.line(QStringLiteral("Line91")).lineWeight() == 4);
    EXPECT_TRUE(report.line(QStringLiteral("Line104")).lineWeight() == 4);
    EXPECT_FALSE(report.image(QStringLiteral("Image1")).picture().isNull());
}

// Expected speeds for the grey row: 100 m in 70 s is 100 * 60 / 70 = 85.71, printed as 85.7 m a
// minute, and 5.142, printed as 5.14 km an hour.
TEST(LapReport, ComparedTestPrintsGreyRowsAndLegend) {
    testsupport::itemReportWindow(2);
    chooseLapComparison(2);
    ASSERT_TRUE(Forms::Form2().Label25[17].caption().contains(QStringLiteral("No_3")));
    // The slot is changed after the lap page has run, so the 100 m found in the rows and in the
    // average line is read from the slot during the print. Lap 2 gets a zero time to show that an
    // untimed grey lap prints its time alone.
    g_Lap_Length_Table[2] = QStringLiteral("100");
    g_Lap_Time_Table[2][1] = QStringLiteral("01分10秒");
    g_Lap_Time_Table[2][2] = QStringLiteral("00分00秒");

    const QString text = testsupport::printedByJob(g_Report_Flag_Lap);
    // The PDF's text keeps one blank of each run.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("薄色 = No_3 比較データ")));
    EXPECT_EQ(cell(756).caption(), QStringLiteral("薄色  =  No_3  比較データ"));
    EXPECT_TRUE(text.contains(QStringLiteral("85.7 m")));
    EXPECT_TRUE(text.contains(QStringLiteral("5.14 km")));
    EXPECT_EQ(cell(2300).caption(), QStringLiteral("01分10秒"));
    EXPECT_EQ(cell(8600).caption(), QStringLiteral("/   100 m"));
    EXPECT_EQ(cell(8630).caption(), QStringLiteral("85.7 m"));
    EXPECT_EQ(cell(8660).caption(), QStringLiteral("5.14 km"));
    EXPECT_EQ(cell(2301).caption(), QStringLiteral("00分00秒"));
    for (const int first : {8600, 8630, 8660}) {
        EXPECT_EQ(cell(first + 1).caption(), QString());
        EXPECT_EQ(cell(first + 12).caption(), QString()) << "past the compared test's laps";
    }
    // The shown test's rows keep their own laps at their own length.
    EXPECT_EQ(cell(1300).caption(), newestLapText(1));
    EXPECT_EQ(cell(7600).caption(), QStringLiteral("/   30 m"));
    EXPECT_TRUE(cell(756).visible());
    // First and last row of each grey column: the rows are visible over the whole table, also
    // where the compared test has no lap and the cell is empty.
    for (const int first : {2300, 8600, 8630, 8660}) {
        EXPECT_TRUE(cell(first).visible());
        EXPECT_TRUE(cell(first + 29).visible());
        EXPECT_EQ(cell(first).foreColour(), platform::colour::kGrey);
    }
    for (const int n : {221, 483, 560, 484, 505, 506, 488, 486, 389, 390, 512}) {
        EXPECT_TRUE(cell(n).visible()) << n;
    }
    EXPECT_TRUE(cell(8695).caption().contains(QStringLiteral("No_3")));
    EXPECT_TRUE(cell(8690).caption().startsWith(QStringLiteral("選択 平均ラップタイム：")));
    // Its average line names the course its slot keeps, not the shown test's 30 m.
    EXPECT_TRUE(cell(8690).caption().endsWith(QStringLiteral(" / 100m")))
        << cell(8690).caption().toStdString();
}

// A compared test whose record keeps no lap length has no course of its own: its timed laps
// print the empty length and no speed, never another test's course.
TEST(LapReport, ComparedLapsWithoutTheirOwnLengthTakeNoOtherCourse) {
    testsupport::itemReportWindow(2);
    chooseLapComparison(2);
    // An empty length counts as zero, so a lap of 30 s gives 0 * 60 / 30 = 0.0 m. The length cell
    // keeps its slash and unit with nothing between them.
    g_Lap_Length_Table[2].clear();
    g_Lap_Time_Table[2][1] = QStringLiteral("00分30秒");

    testsupport::printedByJob(g_Report_Flag_Lap);
    EXPECT_EQ(cell(8600).caption(), QStringLiteral("/    m"));
    EXPECT_EQ(cell(8630).caption(), QStringLiteral("0.0 m"));
    EXPECT_EQ(cell(8660).caption(), QStringLiteral("0.00 km"));
}

// A compared test stored without laps prints its average headings alone, whatever laps the shown
// test has.
TEST(LapReport, AComparedTestWithoutLapsPrintsItsHeadingsAlone) {
    testsupport::itemReportWindow(2);
    // Emptied before the lap page runs, unlike in the tests above, so that the page too works from
    // a slot without laps.
    g_Lap_Time_Table[2].fill(QString());
    chooseLapComparison(2);

    testsupport::printedByJob(g_Report_Flag_Lap);
    EXPECT_EQ(cell(8690).caption(), QStringLiteral("選択 平均ラップタイム："));
    EXPECT_EQ(cell(8691).caption(), QStringLiteral("平均 分速："));
    EXPECT_EQ(cell(8698).caption(), QStringLiteral("平均 時速："));
    // The shown test's average still has its value, so only the compared side lost its numbers.
    EXPECT_TRUE(cell(803).caption().startsWith(QStringLiteral("平均ラップタイム：00分")));
}

// No_1 of the lap page is the shown test: its grey rows are its own laps and length.
TEST(LapReport, FirstLapComparisonPrintsTheShownTestsLaps) {
    testsupport::itemReportWindow(2);
    chooseLapComparison(0);
    // A differing compared length is planted here: the grey rows must print 30 m and not this 100.
    g_Cmp_Lap_Length = QStringLiteral("100");

    const QString text = testsupport::printedByJob(g_Report_Flag_Lap);
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("薄色 = No_1 比較データ")));
    for (int lap = 1; lap <= 12; ++lap) {
        EXPECT_EQ(cell(2300 + lap - 1).caption(), newestLapText(lap)) << lap;
        EXPECT_EQ(cell(8600 + lap - 1).caption(), QStringLiteral("/   30 m")) << lap;
    }
    // 30 m in 28 s.
    EXPECT_EQ(newestLapText(1), QStringLiteral("00分28秒"));
    // 30 * 60 / 28 is 64.29, printed as 64.3 m a minute, and 3.857 km an hour, printed as 3.86.
    EXPECT_EQ(cell(8630).caption(), QStringLiteral("64.3 m"));
    EXPECT_EQ(cell(8660).caption(), QStringLiteral("3.86 km"));
    // Lap 13 is the first one past the walk's 12 laps.
    EXPECT_EQ(cell(2312).caption(), QString());
}

// The page keeps two sets of axis labels, and the report copies the visible one. Label18[2] to
// [11] are the lap-time ticks and [12] their unit; [71] to [80] are the speed ticks and [81] their
// unit. Both sets get captions in both rounds, so only visibility can decide which set prints.
TEST(LapReport, AxisCaptionsFollowTheAxesTheLapPageShows) {
    Form2& main = testsupport::itemReportWindow(2);
    for (const bool lapTimes : {true, false}) {
        SCOPED_TRACE(lapTimes);
        for (int i = 2; i <= 12; ++i) {
            main.evaluation().Label18[i].setVisible(lapTimes);
            main.evaluation().Label18[i].setForeColor(platform::syscolor::kWindowText);
        }
        for (int i = 71; i <= 81; ++i) {
            main.evaluation().Label18[i].setVisible(!lapTimes);
        }
        // The two axes are filled in opposite order: lap times rise from 0:00 at [2] to 4:30 at
        // [11], speeds fall from 9.00 at [71] to 0.00 at [80]. The report lists both from the
        // greatest down, so 644 takes 4:30 from [11] and 805 takes 9.00 from [71].
        for (int d = 0; d < 10; ++d) {
            main.evaluation().Label18[2 + d].setCaption(
                QStringLiteral("%1:%2").arg(d / 2).arg(d % 2 * 30, 2, 10, QLatin1Char('0')));
            main.evaluation().Label18[71 + d].setCaption(QString::number(9 - d) +
                                                         QStringLiteral(".00"));
        }
        main.evaluation().Label18[12].setCaption(QStringLiteral(" (分)"));
        // Has to follow the loop above, which gives [12] the window-text colour. The unit then
        // differs from its ticks, which shows that 643 and 644 take their colours from separate
        // labels.
        main.evaluation().Label18[12].setForeColor(128);
        main.evaluation().Label18[81].setCaption(QStringLiteral(" 時速 (Km) "));
        main.evaluation().Label18[82].setForeColor(128);

        testsupport::printedByJob(g_Report_Flag_Lap);
        if (lapTimes) {
            EXPECT_EQ(cell(643).caption(), QStringLiteral("(分)"));
            EXPECT_EQ(cell(643).foreColour(), 128u);
            EXPECT_EQ(cell(644).caption(), QStringLiteral("4:30"));
            EXPECT_EQ(cell(653).caption(), QStringLiteral("0:00"));
            EXPECT_EQ(cell(644).foreColour(), platform::syscolor::kWindowText);
            EXPECT_EQ(cell(816).foreColour(), 128u);
            for (int n = 804; n <= 814; ++n) {
                EXPECT_EQ(cell(n).caption(), QString()) << n;
            }
        } else {
            EXPECT_EQ(cell(804).caption(), QStringLiteral("時速 (Km)"));
            EXPECT_EQ(cell(805).caption(), QStringLiteral("9.00"));
            EXPECT_EQ(cell(814).caption(), QStringLiteral("0.00"));
            // The round before filled these labels with lap times, so this also shows that a print
            // clears the axis it does not use.
            for (int n = 644; n <= 653; ++n) {
                EXPECT_EQ(cell(n).caption(), QString()) << n;
            }
        }
    }
}

// The lap page redrawn for a monochrome print gives its lap-time axis the window-text colour;
// the report copies the colour the page holds when it starts.
TEST(LapReport, LapTimeAxisTakesThePrintColours) {
    const std::pair<bool, std::uint32_t> cases[] = {{false, 128u},
                                                    {true, platform::syscolor::kWindowText}};
    for (const auto& [monochrome, colour] : cases) {
        SCOPED_TRACE(monochrome);
        // Set up anew for each case, so that a page redrawn in print colours does not carry over
        // into another round.
        testsupport::itemReportWindow(2);
        chooseLapComparison(1, 1);
        // Precondition: display mode 1 must have made the lap-time axis visible, otherwise its
        // labels would not be copied.
        ASSERT_TRUE(Forms::Form2().evaluation().Label18[12].visible());
        testsupport::printedByJob(g_Report_Flag_Lap, monochrome);
        for (int n = 643; n <= 653; ++n) {
            EXPECT_EQ(cell(n).foreColour(), colour) << n;
        }
        EXPECT_EQ(cell(816).foreColour(), colour);
        EXPECT_EQ(cell(653).caption(), QStringLiteral("0:00"));
    }
}

// The average line joins the average caption with the length taken from the lap caption, dropping
// the padding but keeping every digit, as 5 and 1000 show. The three timed cases share one speed:
// 100 m in 80 s, 5 m in 4 s and 1000 m in 800 s are all 75.0 m a minute.
TEST(LapReport, AverageLinesNameTheWholeLapLength) {
    Form2& main = testsupport::itemReportWindow(2);
    const struct {
        const char* lapCaption;
        const char* average;
        const char* line;
        const char* perMinute;
    } cases[] = {
        {"/  100 m", "平均ラップタイム：01分20秒", "平均ラップタイム：01分20秒 / 100m",
         "平均 分速 ：75.0(m)"},
        {"/    5 m", "平均ラップタイム：00分04秒", "平均ラップタイム：00分04秒 / 5m",
         "平均 分速 ：75.0(m)"},
        {"/ 1000 m", "平均ラップタイム：13分20秒", "平均ラップタイム：13分20秒 / 1000m",
         "平均 分速 ：75.0(m)"},
        // Without lap times the headings print without values.
        {"/  100 m", " 平均ラップタイム： ", "平均ラップタイム：", "平均 分速："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lapCaption);
        main.evaluation().Label76[0].setCaption(QString::fromUtf8(c.lapCaption));
        main.Label25[11].setCaption(QString::fromUtf8(c.average));
        // The speed captions are the same in every round, so in the last case it is the blank lap
        // average that makes the speed heading print without its value.
        main.Label25[5].setCaption(QStringLiteral(" 平均 分速 ：75.0(m) "));
        main.Label25[6].setCaption(QStringLiteral("平均 時速 ：4.50(km)"));
        testsupport::printedByJob(g_Report_Flag_Lap);
        EXPECT_EQ(cell(803).caption(), QString::fromUtf8(c.line));
        EXPECT_EQ(cell(819).caption(), QString::fromUtf8(c.perMinute));
    }
    main.Label25[82].setCaption(QStringLiteral("標準ラップタイム ：01分12秒"));
    // The blanks around the length must not reach the line, which ends in 100m.
    g_Lap_Length = QStringLiteral(" 100 ");
    testsupport::printedByJob(g_Report_Flag_Lap);
    EXPECT_EQ(cell(641).caption(), QStringLiteral("標準ラップタイム ：01分12秒 / 100m"));
}

}  // namespace
