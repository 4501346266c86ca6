#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "ItemReportFixture.h"
#include "ReportPlaces.h"
#include "analysis/AnalysisGlobals.h"
#include "graphs/EvaluationPages.h"
#include "platform/Colors.h"
#include "reports/ActiveReport11.h"
#include "reports/ReportGlobals.h"

namespace {

using platform::ReportLabel;

ReportLabel& r11Label(int number) {
    return Forms::ActiveReport11().label(reports::labelName(number));
}

// The labels whose colour follows the comparison graphs' axis colour: the recovery graph's unit,
// time captions, test numbers and their heading, and the correlation graph's units and captions.
std::vector<int> r11AxisLabels() {
    std::vector<int> labels{573, 584, 854, 643, 845, 644};
    for (int n = 574; n <= 583; ++n) {
        labels.push_back(n);
    }
    for (int n = 826; n <= 844; ++n) {
        labels.push_back(n);
    }
    return labels;
}

// The ten colour marks of each table, row 1 first: the recovery table's Label746.. and the
// distance table's Label814.., both following the same comparison colours.
void r11ExpectMarks(const std::array<std::uint32_t, 10>& colours) {
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(r11Label(746 + r).backColour(), colours[std::size_t(r)]) << "row " << r + 1;
        EXPECT_EQ(r11Label(814 + r).backColour(), colours[std::size_t(r)]) << "row " << r + 1;
    }
}

// The 30-second step of the recovery graph's time axis, bottom (index 2) to top (index 11).
void r11ThirtySecondAxis(Form2& main) {
    const char* captions[] = {"0:00", "0:30", "1:00", "1:30", "2:00",
                              "2:30", "3:00", "3:30", "4:00", "4:30"};
    for (int i = 0; i < 10; ++i) {
        main.evaluation().Label72[2 + i].setCaption(QString::fromLatin1(captions[i]));
    }
}

// The shown test and two compared tests in colour: both tables hold the three tests in rows 1 to
// 3 and nothing below, the axes and marks carry the graphs' colours, the rest and standard
// distance lines print, and the note names the compared test the grey rows print (the one
// loaded last, No_3), not the lap page's choice (No_2).
TEST(RecoveryReport, ShownAndTwoComparedTestsPrintInColour) {
    Form2& main = testsupport::itemReportWindow(2);
    r11ThirtySecondAxis(main);
    g_Lap_Cmp_Index = 1;

    const QString text = testsupport::printedByJob(g_Report_Flag_Recovery);

    const char* dates[] = {"2026年11月30日", "2026年08月24日", "2026年05月18日"};
    const char* distances[] = {"455 m", "430 m", "410 m"};
    const QRegularExpression recovery(QStringLiteral("^(\\d\\d分\\d\\d秒|\\*{7})$"));
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r + 1);
        EXPECT_EQ(r11Label(589 + r).caption(), QString::fromUtf8(dates[r]));
        EXPECT_EQ(r11Label(766 + r).caption(), QString::fromUtf8(dates[r]));
        EXPECT_EQ(r11Label(776 + r).caption(), QString::fromUtf8(distances[r]));
        EXPECT_TRUE(recovery.match(r11Label(599 + r).caption()).hasMatch())
            << r11Label(599 + r).caption().toStdString();
        EXPECT_TRUE(r11Label(609 + r).caption().startsWith(u'('));
        EXPECT_TRUE(recovery.match(r11Label(619 + r).caption()).hasMatch());
        EXPECT_TRUE(text.contains(QString::fromUtf8(dates[r]))) << text.toStdString();
    }
    for (int r = 3; r < 10; ++r) {
        for (const int first : {589, 599, 609, 619, 629, 766, 776, 795}) {
            EXPECT_TRUE(r11Label(first + r).caption().isEmpty()) << first + r;
        }
        EXPECT_TRUE(r11Label(786 + r - 1).caption().isEmpty());
        EXPECT_TRUE(r11Label(805 + r - 1).caption().isEmpty());
    }
    for (const char* sample : {"2012年12月12日", "(100-100)"}) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(sample))) << sample;
    }

    EXPECT_EQ(r11Label(583).caption(), QStringLiteral("0:00"));
    EXPECT_EQ(r11Label(574).caption(), QStringLiteral("4:30"));
    EXPECT_EQ(r11Label(573).caption(), QStringLiteral("(分)"));
    EXPECT_TRUE(text.contains(QStringLiteral("4:30")));
    for (const int n : r11AxisLabels()) {
        EXPECT_EQ(r11Label(n).foreColour(), 128u) << n;
    }
    r11ExpectMarks(
        {0x808080, 0xFFFFC0, 0xFFFF, 0x80FF, 0xFF00FF, 0x80FF80, 0xC000, 0xFF8080, 0xC0C000, 0xFF});

    const QString rest = QStringLiteral("歩行後 安静時間 ： 3 分");
    EXPECT_EQ(r11Label(639).caption(), rest);
    EXPECT_EQ(r11Label(641).caption(), rest);
    EXPECT_EQ(text.count(rest), 2);
    EXPECT_EQ(r11Label(655).caption(), QStringLiteral("※ 標準歩行距離 ： 400 m ～ 700 m"));
    // pdftotext gives the wave dash of the IPA font for the full-width tilde.
    EXPECT_TRUE(text.contains(QStringLiteral("※ 標準歩行距離 ： 400 m 〜 700 m")));

    for (const int n : {221, 483, 560, 484, 505, 506, 488, 486, 389, 390, 512, 496}) {
        EXPECT_TRUE(r11Label(n).visible()) << n;
    }
    EXPECT_EQ(r11Label(221).caption(), QStringLiteral("2026年05月18日"));
    EXPECT_EQ(r11Label(496).caption(), QStringLiteral("薄色  =  No_3  比較データ"));
    EXPECT_TRUE(text.contains(QStringLiteral("No_3")));
    EXPECT_FALSE(Forms::ActiveReport11().image(QStringLiteral("Image2")).picture().isNull());
    EXPECT_FALSE(Forms::ActiveReport11().image(QStringLiteral("Image1")).picture().isNull());
    EXPECT_EQ(Forms::ActiveReport11().line(QStringLiteral("Line105")).lineWeight(), 4);
    EXPECT_EQ(Forms::ActiveReport11().line(QStringLiteral("Line104")).lineWeight(), 4);
}

// With no test chosen on the lap page the note names the past test whose grey rows print: the
// second compared test, number 3 of the graphs and row 3 of the tables.
TEST(RecoveryReport, NoteNamesTheLoadedTestWhenTheLapPageChoseNone) {
    testsupport::itemReportWindow(2);
    g_Lap_Cmp_Index = 11;

    const QString text = testsupport::printedByJob(g_Report_Flag_Recovery);

    EXPECT_EQ(r11Label(221).caption(), QStringLiteral("2026年05月18日"));
    EXPECT_EQ(r11Label(591).caption(), QStringLiteral("2026年05月18日"));
    EXPECT_EQ(r11Label(496).caption(), QStringLiteral("薄色  =  No_3  比較データ"));
    EXPECT_FALSE(text.contains(QStringLiteral("No_12")));
}

// For a monochrome printout the print job redraws the graphs in greys: the axes print in the
// window-text colour and the marks of the compared tests in four greys in turn.
TEST(RecoveryReport, MonochromePrintTakesTheRedrawnGreys) {
    testsupport::itemReportWindow(2);

    testsupport::printedByJob(g_Report_Flag_Recovery, true);

    for (const int n : r11AxisLabels()) {
        EXPECT_EQ(r11Label(n).foreColour(), platform::syscolor::kWindowText) << n;
    }
    r11ExpectMarks({0x808080, 0xE0E0E0, 0xC0C0C0, 0x808080, 0x404040, 0xE0E0E0, 0xC0C0C0, 0x808080,
                    0x404040, 0xE0E0E0});
}

// Without a compared test only row 1 is filled, and neither the grey rows nor their note print
// whatever the layout holds.
TEST(RecoveryReport, WithoutComparedTestNoGreyRowsOrNote) {
    testsupport::itemReportWindow(0);

    const QString text = testsupport::printedByJob(g_Report_Flag_Recovery);

    EXPECT_EQ(r11Label(589).caption(), QStringLiteral("2026年11月30日"));
    EXPECT_TRUE(r11Label(590).caption().isEmpty());
    EXPECT_TRUE(r11Label(767).caption().isEmpty());
    for (const int n : {221, 483, 560, 484, 505, 506, 488, 486, 389, 390, 512, 496}) {
        EXPECT_FALSE(r11Label(n).visible()) << n;
    }
    EXPECT_FALSE(text.contains(QStringLiteral("比較データ")));
    EXPECT_FALSE(text.contains(QStringLiteral("薄色")));
    EXPECT_EQ(text.count(QStringLiteral("測定時間：")), 1);
}

// Every control of the tables and graphs at its place, as the layout gives them in twips.
TEST(RecoveryReportLayout, TablesAndGraphsAtTheirPlaces) {
    std::vector<testsupport::ReportPlace> places = {
        {"Label562", 992, 3685, 4677, 230},   {"Label848", 2890, 3720, 200, 142},
        {"Label561", 8362, 3827, 2977, 284},  {"Label847", 8660, 3862, 150, 142},
        {"Label852", 6260, 3873, 1418, 230},  {"Label853", 6820, 3900, 142, 142},
        {"Label573", 5811, 3890, 425, 230},   {"Label584", 6236, 8000, 5103, 230},
        {"Label854", 10346, 8220, 851, 284},  {"Label639", 6236, 8362, 3260, 284},
        {"Label654", 992, 9213, 4819, 283},   {"Label851", 5190, 9240, 142, 141},
        {"Label640", 7654, 9354, 3543, 284},  {"Label850", 8270, 9410, 142, 142},
        {"Label846", 6260, 9400, 1418, 230},  {"Label849", 6840, 9430, 142, 142},
        {"Label643", 5811, 9430, 425, 230},   {"Label845", 10913, 13760, 426, 230},
        {"Label655", 6094, 14031, 2835, 284}, {"Label641", 9071, 14031, 2126, 284},
        {"Image2", 6236, 4110, 4961, 3827},   {"Image1", 6236, 9638, 4961, 3827},
    };
    const auto cell = [&](int number, int left, int top, int width, int height) {
        places.push_back({reports::labelName(number), left, top, width, height});
    };
    const int recoveryTops[] = {3969, 4394, 4819, 5244, 5669, 6094, 6520, 6945, 7370, 7795};
    const int recoveryMarks[] = {4169, 4594, 5015, 5444, 5869, 6294, 6720, 7145, 7570, 7995};
    const int recoveryAxis[] = {4110, 4535, 4961, 5386, 5811, 6236, 6661, 7087, 7512, 7937};
    const int distanceTops[] = {9496, 9921, 10346, 10772, 11197, 11622, 12047, 12472, 12898, 13323};
    const int distanceMarks[] = {9696,  10121, 10546, 10972, 11397,
                                 11822, 12247, 12672, 13098, 13523};
    const int distanceAxis[] = {9638,  10063, 10488, 10913, 11339,
                                11764, 12189, 12614, 13039, 13400};
    const int timeAxisLefts[] = {6090, 6620, 7150, 7680, 8210, 8740, 9270, 9800, 10330, 10913};
    for (int r = 0; r < 10; ++r) {
        const int numberLeft = r == 9 ? 640 : 709;
        cell(563 + r, numberLeft, recoveryTops[r], 283, 283);
        cell(589 + r, 992, recoveryTops[r], 1300, 283);
        cell(599 + r, 2268, recoveryTops[r], 850, 283);
        cell(609 + r, 3118, recoveryTops[r], 851, 283);
        cell(619 + r, 3969, recoveryTops[r], 850, 283);
        cell(629 + r, 4819, recoveryTops[r], 850, 283);
        cell(746 + r, 709, recoveryMarks[r], 160, r == 4 || r == 7 ? 141 : 142);
        cell(574 + r, 5740, recoveryAxis[r], 425, 230);
        cell(756 + r, numberLeft, distanceTops[r], 283, 283);
        cell(814 + r, 709, distanceMarks[r], 160, r == 4 || r == 9 ? 141 : 142);
        cell(766 + r, 992, distanceTops[r], 1300, 283);
        cell(776 + r, 2340, distanceTops[r], r == 0 ? 700 : 708, 283);
        cell(r == 0 ? 824 : 785 + r, 3080, distanceTops[r], 1040, 283);
        cell(795 + r, 4100, distanceTops[r], 800, 283);
        cell(r == 0 ? 825 : 804 + r, 4900, distanceTops[r], 800, 283);
        cell(826 + r, 5740, distanceAxis[r], 425, 283);
        cell(r == 0 ? 644 : 835 + r, timeAxisLefts[r], 13550, r == 9 ? 426 : 425,
             r == 9 ? 180 : 283);
    }
    ActiveReport11& report = Forms::ActiveReport11();
    testsupport::expectPlaces(report, places);
    testsupport::expectRules(report, {
                                         {"Line105", 709, 3402, 11339, 3402, 1},
                                         {"Line106", 992, 3900, 5669, 3900, 1},
                                         {"Line103", 709, 8787, 11339, 8787, 2},
                                         {"Line107", 992, 9400, 5669, 9400, 1},
                                         {"Line104", 709, 14457, 11339, 14457, 1},
                                     });
    EXPECT_EQ(report.label(QStringLiteral("Label1")).backStyle(), ReportLabel::Opaque);
    EXPECT_EQ(report.label(QStringLiteral("Label1")).backColour(), platform::colour::kWhite);
}

}  // namespace
