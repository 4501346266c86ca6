/*
 * Prints the target heart rate report and checks it in two places: the captions and colours left
 * on the report object, and the text extracted from the printed output. Three cases follow one
 * path: r13Window fills the main window, the print job for g_Report_Flag_Target_HR copies from it,
 * then r13Caption and r13Squeezed read the result. Sources must therefore be set before the job
 * runs. The last case prints nothing and checks positions and starting values instead.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "ItemReportFixture.h"
#include "ReportPlaces.h"
#include "graphs/EvaluationPages.h"
#include "reports/ActiveReport13.h"
#include "reports/ReportGlobals.h"

namespace {

// pdftotext spreads a label's text by its own measure and reads the font's wave dash as U+301C.
QString r13Squeezed(const QString& text) {
    // The copy is needed because remove and replace edit in place. After both steps a printed "66
    // ～ 98" reads "66～98", the form the expected strings use.
    return QString(text)
        .remove(QRegularExpression(QStringLiteral("\\s")))
        .replace(QChar(0x301C), QChar(0xFF5E));
}

// The target page of the main window as the case needs it: zone limits, swatches, a recovery
// time with its pair and the pulse baseline.
Form2& r13Window(const QString& recovery, const QString& pair) {
    Form2& main = testsupport::itemReportWindow(2);
    main.evaluation().Label18[40].setCaption(QStringLiteral("66"));
    // Padded on purpose: the range must come out as "66 ～ 98", so the report has to trim each
    // limit before joining them.
    main.evaluation().Label18[41].setCaption(QStringLiteral(" 98 "));
    main.evaluation().Label18[42].setCaption(QStringLiteral("115"));
    main.evaluation().Label18[61].setCaption(QStringLiteral("164"));
    // Three different colours, so a swatch copied from the wrong index shows up in the checks.
    main.evaluation().Label21[70].setBackColor(0x00C0FF);
    main.evaluation().Label21[71].setBackColor(0x0080FF);
    main.evaluation().Label21[72].setBackColor(0x0000FF);
    main.Label17[20].setCaption(recovery);
    main.Label17[35].setCaption(pair);
    // Differs from the 72 in the pair, so the printed pre-walk value tells which of the two
    // sources was used.
    main.Label46[13].setCaption(QStringLiteral("69"));
    main.Label17[9].setCaption(QStringLiteral(" 118 "));
    main.Label17[14].setCaption(QStringLiteral("88"));
    return main;
}

QString r13Caption(const char* name) {
    return Forms::ActiveReport13().label(QString::fromLatin1(name)).caption();
}

TEST(ActiveReport13, ZonesResultsAndNotePrintFromTheTargetPage) {
    r13Window(QStringLiteral("01分30秒"), QStringLiteral("( 72 - 95 )"));
    const QString text = testsupport::printedByJob(g_Report_Flag_Target_HR);
    // Stops the case here, since with no text each search below would fail and hide the real
    // cause.
    ASSERT_FALSE(text.isEmpty()) << "the print job passed the report over";
    const QString flat = r13Squeezed(text);

    // Three limits give three ranges, each upper limit serving as the next lower one: 66 to 98, 98
    // to 115, then 115 with 以上 in place of an upper limit. The 164 belongs to no range and appears
    // only in the maximum heart rate note.
    EXPECT_EQ(r13Caption("Label773"), QStringLiteral("66 ～ 98"));
    EXPECT_EQ(r13Caption("Label776"), QStringLiteral("98 ～ 115"));
    EXPECT_EQ(r13Caption("Label779"), QStringLiteral("115 ～ 以上"));
    for (const char* range : {"66～98", "98～115", "115～以上"}) {
        EXPECT_TRUE(flat.contains(QString::fromUtf8(range))) << range << text.toStdString();
    }
    // The value is what stands between the bracket and the dash of "( 72 - 95 )", with its spaces
    // kept, unlike the trimmed 118 below.
    EXPECT_EQ(r13Caption("Label824"), QStringLiteral(" 72 "));
    EXPECT_EQ(r13Caption("Label822"), QStringLiteral("01分30秒"));
    EXPECT_EQ(r13Caption("Label818"), QStringLiteral("118"));
    EXPECT_EQ(r13Caption("Label820"), QStringLiteral("88"));
    EXPECT_TRUE(flat.contains(QStringLiteral("歩行前安静値：72（bpm）")));
    EXPECT_TRUE(flat.contains(QStringLiteral("※最大心拍数：164")));
    EXPECT_TRUE(flat.contains(QStringLiteral("激しい運動（70%以上）")));
    EXPECT_TRUE(flat.contains(QStringLiteral("ややきつい運動（60～70%）")));
    EXPECT_TRUE(flat.contains(QStringLiteral("軽い運動（40～60%）")));

    ActiveReport13& report = Forms::ActiveReport13();
    // Label21[70] to [72] colour the zones from the lowest up. The page stacks them the other way:
    // Label746 sits beside the 66 to 98 block at the bottom and Label785 beside the open-ended one
    // at the top.
    EXPECT_EQ(report.label(QStringLiteral("Label746")).backColour(), 0x00C0FFu);
    EXPECT_EQ(report.label(QStringLiteral("Label783")).backColour(), 0x0080FFu);
    EXPECT_EQ(report.label(QStringLiteral("Label785")).backColour(), 0x0000FFu);
    EXPECT_EQ(report.line(QStringLiteral("Line104")).lineWeight(), 4);
    EXPECT_FALSE(report.image(QStringLiteral("Image1")).picture().isNull());
}

// Without a recovery the pre-walk value is the pulse baseline; with a recovery but no pair it
// prints nothing, though an earlier run of the report printed a value there.
TEST(ActiveReport13, PreWalkValueWithoutRecoveryOrPair) {
    // The pair stays filled in although the recovery is starred out. Printing 69 and not 72 shows
    // that the recovery caption decides which source is used.
    Form2& main = r13Window(QStringLiteral("*******"), QStringLiteral("( 72 - 95 )"));
    const QString text = testsupport::printedByJob(g_Report_Flag_Target_HR);
    EXPECT_EQ(r13Caption("Label824"), QStringLiteral("69"));
    EXPECT_EQ(r13Caption("Label822"), QStringLiteral("*******"));
    EXPECT_TRUE(r13Squeezed(text).contains(QStringLiteral("歩行前安静値：69（bpm）")));

    // Reuses the window and report of the first print, where Label824 holds "69". An empty caption
    // after the second print proves the old value is cleared and that the baseline is no fallback
    // here.
    main.Label17[20].setCaption(QStringLiteral("01分30秒"));
    main.Label17[35].setCaption(QString());
    const QString again = testsupport::printedByJob(g_Report_Flag_Target_HR);
    EXPECT_EQ(r13Caption("Label824"), QString());
    EXPECT_TRUE(r13Squeezed(again).contains(QStringLiteral("歩行前安静値：（bpm）")))
        << again.toStdString();
}

// The graph's axes are copied as the main window shows them: pulse from the top down, time
// from the left.
TEST(ActiveReport13, AxisCaptionsKeepTheGraphsOrder) {
    Form2& main = r13Window(QStringLiteral("01分30秒"), QStringLiteral("( 72 - 95 )"));
    // Each caption carries its own index, so a wrong copy names the source it came from.
    for (int i = 43; i <= 65; ++i) {
        main.evaluation().Label74[i].setCaption(QStringLiteral("c") + QString::number(i));
    }
    // Overwrites "c65" with a padded unit to check that this caption is trimmed as well.
    main.evaluation().Label74[65].setCaption(QStringLiteral("  (bpm) "));
    testsupport::printedByJob(g_Report_Flag_Target_HR);
    EXPECT_EQ(r13Caption("Label643"), QStringLiteral("(bpm)"));
    // Source indexes fall as label numbers rise: Label644 + k takes Label74[64 - k], so Label653
    // (k = 9) takes c55. Label812 continues with c54, and the time axis runs from c53 at Label797
    // down to c44 at Label806. Checking both ends of each run catches a shift or a reversal.
    EXPECT_EQ(r13Caption("Label644"), QStringLiteral("c64"));
    EXPECT_EQ(r13Caption("Label653"), QStringLiteral("c55"));
    EXPECT_EQ(r13Caption("Label812"), QStringLiteral("c54"));
    EXPECT_EQ(r13Caption("Label797"), QStringLiteral("c53"));
    EXPECT_EQ(r13Caption("Label806"), QStringLiteral("c44"));
    EXPECT_EQ(r13Caption("Label807"), QStringLiteral("c43"));
}

// The page's own blocks where the layout puts them.
TEST(ActiveReport13, LayoutPlacesInTwips) {
    ActiveReport13& report = Forms::ActiveReport13();
    // Each entry gives left, top, width and height; 567 twips are about one centimetre. Many
    // blocks touch: Label778 ends at 850 + 1276 = 2126, where Label779 starts, and Image1 ends at
    // 4394 + 6661 = 11055, the left of Label807. Moving one block usually means moving its
    // neighbour.
    testsupport::expectPlaces(
        report, {
                    {"Label842", 709, 3260, 567, 283},   {"Label640", 7370, 3402, 3685, 283},
                    {"Image1", 4394, 3685, 6661, 4252},  {"Label643", 3260, 3402, 1417, 283},
                    {"Label644", 3827, 3685, 425, 283},  {"Label649", 3827, 5811, 425, 283},
                    {"Label653", 3827, 7512, 425, 283},  {"Label812", 3827, 7937, 425, 283},
                    {"Label797", 4252, 8079, 567, 283},  {"Label801", 7228, 8079, 567, 283},
                    {"Label806", 10772, 8079, 567, 283}, {"Label807", 11055, 8260, 284, 180},
                    {"Label785", 709, 3685, 141, 142},   {"Label777", 850, 3685, 1134, 284},
                    {"Label778", 850, 3969, 1276, 283},  {"Label779", 2126, 3969, 1134, 283},
                    {"Label783", 709, 4394, 141, 142},   {"Label774", 850, 4394, 1559, 283},
                    {"Label775", 850, 4677, 1276, 284},  {"Label776", 2126, 4677, 1134, 284},
                    {"Label746", 709, 5102, 141, 142},   {"Label767", 850, 5102, 1134, 284},
                    {"Label772", 850, 5386, 1276, 283},  {"Label773", 2268, 5386, 1134, 283},
                    {"Label817", 850, 6236, 1418, 284},  {"Label818", 2268, 6236, 567, 284},
                    {"Label837", 2835, 6236, 850, 284},  {"Label819", 850, 6520, 1418, 283},
                    {"Label820", 2268, 6520, 567, 283},  {"Label838", 2835, 6520, 850, 283},
                    {"Label823", 850, 7087, 1418, 283},  {"Label824", 2268, 7087, 567, 283},
                    {"Label839", 2835, 7087, 850, 283},  {"Label821", 850, 7370, 993, 284},
                    {"Label822", 2551, 7370, 992, 284},  {"Label831", 992, 8362, 2268, 200},
                    {"Label756", 992, 8646, 10347, 200}, {"Label436", 709, 3118, 0, 283},
                });
    testsupport::expectRules(report, {
                                         {"Line103", 709, 3118, 11339, 3118, 2},
                                         {"Line104", 709, 9071, 11339, 9071, 2},
                                         {"Line109", 709, 3543, 1417, 3543, 2},
                                         {"Line110", 756, 14315, 11339, 14315, 4},
                                     });
    for (const char* zeroLength : {"Line13", "Line17", "Line40", "Line54"}) {
        // Only the zero length is fixed here; where the point lies is left open.
        const platform::ReportLine& l = report.line(QString::fromLatin1(zeroLength));
        EXPECT_TRUE(l.x1() == l.x2() && l.y1() == l.y2()) << zeroLength;
    }
    // No print job runs in this case, so these are values from before any data is copied. A print
    // from r13Window would give " 72 " and 0x0000FF.
    EXPECT_EQ(report.label(QStringLiteral("Label824")).caption(), QString());
    EXPECT_EQ(report.label(QStringLiteral("Label785")).backColour(), 0xE0E0E0u);
}

}  // namespace
