/*
 * Prints the walking distance report and checks its table, axis, row colours and compared-test
 * rows, both on the report object and in the extracted text. Most cases set up the main window,
 * run the print job for g_Report_Flag_Distance and then read labels by number. r15FillDistancePage
 * gives the sources distinct values, so a mix-up of row or column is visible. The comparison also
 * depends on state outside that window: a label of Form11 and g_Lap_Cmp_Index, both set before
 * printing. The layout case prints nothing.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <vector>

#include "ItemReportFixture.h"
#include "ReportPlaces.h"
#include "analysis/AnalysisGlobals.h"
#include "graphs/EvaluationPages.h"
#include "platform/Colors.h"
#include "reports/ActiveReport15.h"
#include "reports/ReportGlobals.h"
#include "shell/Form11.h"

namespace {

// pdftotext spreads a label's text by its own measure and reads the font's wave dash as U+301C.
QString r15Squeezed(const QString& text) {
    // Works on a copy, as both edits happen in place. The note "400 m ～ 500 m" becomes
    // "400m～500m", so expected strings are written without spaces.
    return QString(text)
        .remove(QRegularExpression(QStringLiteral("\\s")))
        .replace(QChar(0x301C), QChar(0xFF5E));
}

// Takes a number because related cells are numbered in sequence, which lets the loops compute
// them.
QString r15Caption(int number) {
    return Forms::ActiveReport15().label(reports::labelName(number)).caption();
}

// Each column's first cell and the main window's caption of row 1.
struct R15Column {
    // Row r pairs report label firstCell + r with Label25[firstSource + r]. For {589, 103, "d"},
    // row 10 (r = 9) is Label598, filled from Label25[112] with "d10".
    int firstCell, firstSource;
    const char* tag;
};
// Labels that appear and vanish together: visible and grey with a compared test, hidden without
// one.
constexpr int r15ComparedLabels[] = {221, 483, 560, 484, 505, 506, 488, 486, 389, 390, 512, 496};

// Listed left to right as on the page, which the searches for joined rows rely on. The ranges of
// ten must not overlap, or one column's fill would overwrite another's.
constexpr R15Column r15Columns[] = {
    {589, 103, "d"}, {599, 93, "w"},  {609, 113, "f"},
    {619, 83, "a"},  {629, 123, "m"}, {819, 19, "k"},
};

// The distance page of the main window with a caption of its own in every table cell, axis
// captions with colours of their own and a colour per row.
void r15FillDistancePage(Form2& main) {
    for (const R15Column& c : r15Columns) {
        for (int r = 0; r < 10; ++r) {
            main.Label25[c.firstSource + r].setCaption(QString::fromLatin1(c.tag) +
                                                       QString::number(r + 1));
        }
    }
    main.evaluation().Label18[14].setCaption(QStringLiteral("(m)"));
    main.evaluation().Label18[14].setForeColor(0x000080);
    // This colour is expected on two report labels, Label818 and Label584.
    main.evaluation().Label18[84].setForeColor(0x008000);
    // The outer spaces must be trimmed in the report while the inner ones stay.
    main.evaluation().Label18[17].setCaption(
        QStringLiteral("  ※ 標準歩行距離 ： 400 m ～ 500 m  "));
    // Index 2 gets "0" and index 11 gets "900". The largest colour, 0x100000 * 11 = 0xB00000,
    // still fits in 24 bits.
    for (int k = 2; k <= 11; ++k) {
        main.evaluation().Label73[k].setCaption(QString::number(100 * (k - 2)));
        main.evaluation().Label73[k].setForeColor(0x100000 * k);
    }
    for (int r = 0; r < 10; ++r) {
        main.evaluation().Label21[30 + r].setBackColor(0x010101 * (r + 1));
    }
}

TEST(ActiveReport15, TableAxisAndRowColoursPrintFromTheDistancePage) {
    Form2& main = testsupport::itemReportWindow(2);
    r15FillDistancePage(main);
    const QString text = testsupport::printedByJob(g_Report_Flag_Distance);
    ASSERT_FALSE(text.isEmpty());

    for (const R15Column& c : r15Columns) {
        for (int r = 0; r < 10; ++r) {
            const QString expected = QString::fromLatin1(c.tag) + QString::number(r + 1);
            EXPECT_EQ(r15Caption(c.firstCell + r), expected) << c.firstCell + r;
        }
    }
    const QString flat = r15Squeezed(text);
    // The six cells have to follow one another on one text line, so this checks column order as
    // well as content.
    EXPECT_TRUE(flat.contains(QStringLiteral("d1w1f1a1m1k1"))) << text.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("d10w10f10a10m10k10")));
    EXPECT_TRUE(flat.contains(QStringLiteral("※標準歩行距離：400m～500m")));

    ActiveReport15& report = Forms::ActiveReport15();
    EXPECT_EQ(r15Caption(573), QStringLiteral("(m)"));
    EXPECT_EQ(report.label(QStringLiteral("Label573")).foreColour(), 0x000080u);
    for (int i = 0; i < 10; ++i) {
        // The axis is copied in reverse: Label574 + i takes Label73[11 - i]. Label574 at the top
        // gets index 11 with "900", and Label583 gets index 2 with "0". The colour follows the
        // same index.
        EXPECT_EQ(r15Caption(574 + i), QString::number(100 * (9 - i)));
        EXPECT_EQ(report.label(reports::labelName(574 + i)).foreColour(), 0x100000u * (11 - i));
        EXPECT_EQ(report.label(reports::labelName(746 + i)).backColour(), 0x010101u * (i + 1));
    }
    EXPECT_EQ(report.label(QStringLiteral("Label818")).foreColour(), 0x008000u);
    EXPECT_EQ(report.label(QStringLiteral("Label584")).foreColour(), 0x008000u);
    EXPECT_EQ(r15Caption(639), QStringLiteral("※ 標準歩行距離 ： 400 m ～ 500 m"));
    for (const char* rule : {"Line1", "Line105", "Line104"}) {
        EXPECT_EQ(report.line(QString::fromLatin1(rule)).lineWeight(), 4) << rule;
    }
    EXPECT_FALSE(report.image(QStringLiteral("Image2")).picture().isNull());
}

// A caption the main window does not hold costs only its own cell: the cells after it, the
// axis, the colours and the compared rows still print.
TEST(ActiveReport15, AMissingSourceLeavesOnlyItsCellEmpty) {
    Form2& main = testsupport::itemReportWindow(2);
    r15FillDistancePage(main);
    // Has to come after the fill, which writes to both of these entries. Index 103 feeds Label589,
    // and Label73[7], which held "500", feeds Label578 (i = 4, 11 - 4 = 7).
    main.Label25.add(103, nullptr);
    main.evaluation().Label73.add(7, nullptr);
    const QString text = testsupport::printedByJob(g_Report_Flag_Distance);

    EXPECT_EQ(r15Caption(589), QString());
    EXPECT_EQ(r15Caption(590), QStringLiteral("d2"));
    EXPECT_EQ(r15Caption(599), QStringLiteral("w1"));
    EXPECT_EQ(r15Caption(578), QString());
    EXPECT_EQ(r15Caption(579), QStringLiteral("400"));
    EXPECT_EQ(r15Caption(639), QStringLiteral("※ 標準歩行距離 ： 400 m ～ 500 m"));
    // The last row's colour and the comparison note lie beyond both gaps, so they show that
    // copying went on to the end.
    EXPECT_EQ(Forms::ActiveReport15().label(QStringLiteral("Label755")).backColour(), 0x0A0A0Au);
    EXPECT_TRUE(Forms::ActiveReport15().label(QStringLiteral("Label496")).visible());
    EXPECT_TRUE(r15Squeezed(text).contains(QStringLiteral("w1f1a1m1k1"))) << text.toStdString();
}

// A monochrome printout redraws the distance graph in greys first: the report copies the grey
// row marks and the window-text axis colour, not the colours the screen showed.
TEST(ActiveReport15, MonochromePrintCopiesTheRedrawnGreys) {
    testsupport::itemReportWindow(2);
    // The second argument asks for the monochrome printout. The page is not filled with colours
    // first, because the redraw sets the ones checked here.
    testsupport::printedByJob(g_Report_Flag_Distance, true);
    ActiveReport15& report = Forms::ActiveReport15();
    EXPECT_EQ(report.label(QStringLiteral("Label746")).backColour(), 0x808080u);
    EXPECT_EQ(report.label(QStringLiteral("Label747")).backColour(), 0xE0E0E0u);
    EXPECT_EQ(report.label(QStringLiteral("Label748")).backColour(), 0xC0C0C0u);
    // Both ends of the axis, plus the two labels that share one source colour.
    for (const char* name : {"Label574", "Label583", "Label818", "Label584"}) {
        EXPECT_EQ(report.label(QString::fromLatin1(name)).foreColour(),
                  platform::syscolor::kWindowText)
            << name;
    }
}

// The fixture ticks two earlier walks: the comparison loads the second (2026/05/18) last, and
// the lap page's choice 2 names it No_3 in the note.
TEST(ActiveReport15, ComparedTestPrintsGreyRowsAndItsNumber) {
    testsupport::itemReportWindow(2);
    // A visible Label15[12] is the sign that a comparison is loaded. Without it the grey rows
    // would stay hidden and the checks below would say nothing about their content.
    ASSERT_TRUE(Forms::Form11().Label15[12].visible());
    g_Lap_Cmp_Index = 2;
    const QString text = testsupport::printedByJob(g_Report_Flag_Distance);

    ActiveReport15& report = Forms::ActiveReport15();
    for (const int n : r15ComparedLabels) {
        EXPECT_TRUE(report.label(reports::labelName(n)).visible()) << n;
        EXPECT_EQ(report.label(reports::labelName(n)).foreColour(), platform::colour::kGrey) << n;
    }
    EXPECT_EQ(r15Caption(496), QStringLiteral("薄色  =  No_3  比較データ"));
    EXPECT_EQ(r15Caption(221), QStringLiteral("2026年05月18日"));
    EXPECT_EQ(r15Caption(483), QStringLiteral("10時00分00秒"));
    EXPECT_EQ(r15Caption(488), QStringLiteral("11分59秒"));
    // This test has no oxygen value and no stop time, so underscores are printed in their place.
    EXPECT_EQ(r15Caption(389), QStringLiteral("酸素なし( L/min)："));
    EXPECT_EQ(r15Caption(390), QStringLiteral("_____"));
    EXPECT_EQ(r15Caption(512), QStringLiteral("歩行中止タイム：_________"));
    const QString flat = r15Squeezed(text);
    EXPECT_TRUE(flat.contains(QStringLiteral("薄色=No_3比較データ"))) << text.toStdString();
    // The shown test's header line and the compared test's grey row read the same.
    EXPECT_EQ(flat.count(QStringLiteral("測定時間：11分59秒")), 2);

    // The comparison cleared: the same report prints neither the grey rows nor the note.
    Forms::Form11().Label15[12].setVisible(false);
    // The labels are still visible from the first print, so this run has to hide them itself and
    // not just skip showing them.
    const QString without = r15Squeezed(testsupport::printedByJob(g_Report_Flag_Distance));
    for (const int n : r15ComparedLabels) {
        EXPECT_FALSE(report.label(reports::labelName(n)).visible()) << n;
    }
    EXPECT_FALSE(without.contains(QStringLiteral("比較データ")));
    EXPECT_EQ(without.count(QStringLiteral("測定時間：11分59秒")), 1);
    // Guards the checks for absent text: an empty printout would also lack the comparison note,
    // but not contain this title.
    EXPECT_TRUE(without.contains(QStringLiteral("歩行距離比較グラフ")));
}

TEST(ActiveReport15, LayoutPlacesInTwips) {
    // Written out because the steps are uneven: rows are 425 apart except 6094 to 6520, and
    // swatches sit 200 below their row except the third, at 196. A computed top would miss these.
    const int rowTops[] = {3969, 4394, 4819, 5244, 5669, 6094, 6520, 6945, 7370, 7795};
    const int swatchTops[] = {4169, 4594, 5015, 5444, 5869, 6294, 6720, 7145, 7570, 7995};
    std::vector<testsupport::ReportPlace> places = {
        {"Label562", 992, 3685, 5244, 284},  {"Label561", 9354, 3685, 1843, 284},
        {"Label757", 6945, 3685, 2268, 284}, {"Label573", 6520, 3760, 425, 230},
        {"Label584", 6945, 7900, 4677, 230}, {"Label818", 10546, 8140, 851, 284},
        {"Label639", 6800, 8220, 3118, 284}, {"Image2", 6945, 3969, 4394, 3826},
    };
    // Appends to the list above by reference, so the loop must finish before the list is checked.
    const auto cell = [&](int number, int left, int top, int width, int height) {
        places.push_back({reports::labelName(number), left, top, width, height});
    };
    for (int r = 0; r < 10; ++r) {
        // The tenth row number has two digits and starts 89 twips further left than the others.
        cell(563 + r, r == 9 ? 620 : 709, rowTops[r], 283, 200);
        cell(746 + r, 709, swatchTops[r], 160, 142);
        // Axis captions share the tops of the table rows. The last, at 7795, is level with the
        // lower edge of Image2 (3969 + 3826).
        cell(574 + r, 6450, rowTops[r], 425, 283);
        cell(589 + r, 992, rowTops[r], 1300, 283);
        cell(599 + r, 2268, rowTops[r], 708, 283);
        cell(609 + r, 2976, rowTops[r], 1134, 283);
        cell(619 + r, 4110, rowTops[r], 709, 283);
        cell(629 + r, 4819, rowTops[r], 709, 283);
        cell(819 + r, 5520, rowTops[r], 708, 283);
    }
    ActiveReport15& report = Forms::ActiveReport15();
    testsupport::expectPlaces(report, places);
    // State before any data is copied: row numbers are already there, while cells are empty and
    // swatches have one common grey.
    EXPECT_EQ(report.label(QStringLiteral("Label572")).caption(), QStringLiteral("10"));
    EXPECT_EQ(report.label(QStringLiteral("Label589")).caption(), QString());
    EXPECT_EQ(report.label(QStringLiteral("Label746")).backColour(), 0xE0E0E0u);
    testsupport::expectRules(report, {
                                         {"Line105", 709, 3402, 11339, 3402, 1},
                                         {"Line103", 709, 8646, 11339, 8646, 2},
                                         {"Line106", 992, 3900, 6280, 3900, 1},
                                         {"Line104", 709, 14520, 11339, 14520, 1},
                                     });
    // The note starts hidden; the cases above see it only because a comparison is loaded when they
    // print.
    EXPECT_FALSE(report.label(QStringLiteral("Label496")).visible());
}

}  // namespace
