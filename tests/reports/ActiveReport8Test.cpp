/*
 * Fills the shared windows with one made-up test, produces the report from them and compares what
 * comes out with fixed texts, places and sizes. The report is reached in three ways: through the
 * print job, through the preview whose toolbar exports a PDF, and by a direct run followed by a
 * look at its captions. The forms and the g_ variables are global and outlive a case, so a case
 * that needs values sets them before the report runs. The layout cases at the end fill in nothing
 * and look at the report's controls as they are built.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <vector>

#include "ItemReportFixture.h"
#include "PdfProbe.h"
#include "ReportPlaces.h"
#include "common/CompareGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/MsgBox.h"
#include "reports/ActiveReport8.h"
#include "reports/ReportEntries.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"
#include "shell/Form11.h"
#include "store/ParamGlobals.h"

namespace {

// A name of twenty characters, as long as the header row takes.
const QString kR8TestName = QStringLiteral("Yamada Taro Hanako-9");

// The shown test alone with the values the cases print: a long name, no age or height, a test
// date stored bare, no blood pressure, items or walk stop, no oxygen, lap 3 missing between
// laps that were recorded, and an eleventh lap the report leaves out.
Form2& r8ShownTest() {
    // This is the shared window itself, not a copy. A case calls this function first and changes
    // single fields afterwards, because another call writes the values below over them.
    Form2& main = testsupport::itemReportWindow(0);
    // Two blanks follow the colon on purpose. If the twenty characters were counted from there,
    // the blanks would use up two of them and the name would lose its final "-9".
    main.Label11[1].setCaption(QStringLiteral("名前 ：  ") + kR8TestName);
    main.Label11[4].setCaption(QStringLiteral("2026/11/30"));
    main.testData().Text8->setText(QString());
    main.testData().Text2[7].setText(QString());
    main.testData().Text2[8].setText(QStringLiteral(" 62 "));
    for (int k = 0; k <= 28; ++k) {
        // Box 13 alone gets a value, with blanks around it that the report must drop: " 12 " is
        // expected as "12" in Label956.
        main.testData().Text12[k].setText(k == 13 ? QStringLiteral(" 12 ") : QStringLiteral("  "));
    }
    // The report trims this heading and adds the colon itself, so " 握力 " must print as "握力:".
    main.Frame24[7].setCaption(QStringLiteral(" 握力 "));
    main.Frame24[0].setCaption(QString());
    main.Label42[1].setCaption(QString());
    main.testData().Combo12[0].setText(QStringLiteral("   "));
    main.testData().Combo12[1].setText(QStringLiteral(" III "));
    Forms::Form11().Label15[8].setCaption(QStringLiteral("酸素なし( L/min)"));
    Forms::Form11().Label17[22].setCaption(QStringLiteral("_______"));
    // Entry i is lap i + 1, so the empty string at index 2 is lap 3 and the last entry, index 10,
    // is the eleventh lap. No two times are equal, so a time printed in the wrong row can't pass
    // for the right one.
    const QStringList laps = {"00分21秒", "00分22秒", "",         "00分24秒",
                              "00分25秒", "00分26秒", "00分27秒", "00分28秒",
                              "00分29秒", "00分40秒", "00分59秒"};
    for (int i = 0; i < laps.size(); ++i) {
        main.testData().Combo13[i].setText(laps[i]);
    }
    Forms::Form10().Text14[29].setText(QStringLiteral("  歩行テスト報告書Ⅱ  "));
    // The count is global, so without this a value left by an earlier case in the same process
    // would carry over into the report.
    g_Cmp_Count = 0;
    return main;
}

// The cases edit the shown test's entries for the report alone: once done, no test stays open
// whose edits a later window would ask to save.
class ActiveReport8Window : public ::testing::Test {
protected:
    // GoogleTest also calls this after a failed ASSERT has ended a case early, so an aborted case
    // resets the flag too.
    void TearDown() override { g_Test_File_Loaded = 0; }
};

// The line of the printed page that holds the text.
QString r8LineWith(const QString& text, const QString& marker) {
    for (const QString& line : text.split(u'\n')) {
        if (line.contains(marker)) {
            return line;
        }
    }
    return QString();
}

// The header cut after its colons, the units of empty boxes, the underscores and the lap rows
// as the print job prints them on paper.
TEST_F(ActiveReport8Window, PrintJobPrintsHeaderUnderscoresAndLaps) {
    r8ShownTest();
    const QString text = testsupport::printedByJob(g_Report_Flag_Walk_II);
    // With no page text the checks below would only repeat the same failure, so the case ends
    // here.
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("歩行テスト報告書Ⅱ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(kR8TestName));
    EXPECT_TRUE(text.contains(QStringLiteral("2026年11月30日")));
    EXPECT_TRUE(text.contains(QStringLiteral("歩行中止タイム：__________")));
    EXPECT_TRUE(text.contains(QStringLiteral("酸素なし( L/min)")));
    EXPECT_TRUE(text.contains(QStringLiteral("握力:")));

    // Lap 3 was not recorded: its row prints underscores in both cells, lap 4 its own time; the
    // eleventh lap is not on this report.
    const QString lap3 = r8LineWith(text, QStringLiteral("３："));
    // QString::count also counts overlapping matches, so 2 means two separate runs of exactly ten
    // underscores. Two cells run together into twenty would count as 11.
    EXPECT_EQ(lap3.count(QStringLiteral("__________")), 2) << lap3.toStdString();
    const QString lap4 = r8LineWith(text, QStringLiteral("４："));
    EXPECT_TRUE(lap4.contains(QStringLiteral("00分24秒"))) << lap4.toStdString();
    EXPECT_TRUE(lap4.contains(QStringLiteral("30 m")));
    EXPECT_TRUE(r8LineWith(text, QStringLiteral("１０：")).contains(QStringLiteral("00分40秒")));
    // The whole page is searched, not one row, so the eleventh lap is caught wherever it might
    // land. None of the other values set for this test contains 00分59秒.
    EXPECT_FALSE(text.contains(QStringLiteral("00分59秒")));

    // The report still holds the captions the print job filled in. Reading them gives the exact
    // text of a single cell, blanks included, where the page text only shows that a string occurs
    // somewhere.
    ActiveReport8& report = Forms::ActiveReport8();
    const auto caption = [&](const char* name) {
        return report.label(QString::fromUtf8(name)).caption();
    };
    // Twenty characters counted from the name itself, not from the blanks after the colon.
    EXPECT_EQ(caption("Label946"), kR8TestName);
    // A blank separates value and unit and stays when the value is empty: an empty height gives "
    // cm", while " 62 " is trimmed and gives "62 kg".
    EXPECT_EQ(caption("Label949"), QStringLiteral(" 歳"));
    EXPECT_EQ(caption("Label947"), QStringLiteral(" cm"));
    EXPECT_EQ(caption("Label948"), QStringLiteral("62 kg"));
    // The bare 2026/11/30 has to be rewritten with the year, month and day signs, not copied.
    EXPECT_EQ(caption("Label6"), QStringLiteral("2026年11月30日"));
    EXPECT_EQ(caption("Label1"), QStringLiteral("歩行テスト報告書Ⅱ"));
    // Item 5 is named by Frame24(7) and valued by Text12(13); item 3 has no name.
    EXPECT_EQ(caption("Label954"), QStringLiteral("握力:"));
    EXPECT_EQ(caption("Label956"), QStringLiteral("12"));
    // An item without a name keeps its colon, so the cell is not empty.
    EXPECT_EQ(caption("Label563"), QStringLiteral(":"));
    EXPECT_EQ(caption("Label564"), QStringLiteral("__________"));
    EXPECT_EQ(caption("Label572"), QStringLiteral("__________"));
    // The two Combo12 texts differ only in what trimming leaves: three blanks become underscores,
    // " III " becomes "III".
    EXPECT_EQ(caption("Label285"), QStringLiteral("_______"));
    EXPECT_EQ(caption("Label286"), QStringLiteral("III"));
    // The number of underscores belongs to the cell: five here, ten in the lap cells further down.
    // One common blank for the whole report would break these checks.
    for (const char* pressure :
         {"Label376", "Label379", "Label377", "Label380", "Label378", "Label381"}) {
        EXPECT_EQ(caption(pressure), QStringLiteral("_____")) << pressure;
    }
    EXPECT_EQ(caption("Label861"), QStringLiteral("酸素なし( L/min)"));
    EXPECT_EQ(caption("Label343"), QStringLiteral("_______"));
    EXPECT_EQ(caption("Label536"), QStringLiteral("__________"));
    EXPECT_EQ(caption("Label537"), QStringLiteral("__________"));
    // An empty lap keeps its row. Lap 4's time must stay in lap 4's cell and not move up into the
    // gap left by lap 3.
    EXPECT_EQ(caption("Label548"), QStringLiteral("00分24秒"));
    // The main window's lap length keeps its inner blanks, trimmed at its ends only.
    EXPECT_EQ(caption("Label549"), Forms::Form2().evaluation().Label76[3].caption().trimmed());
    EXPECT_TRUE(caption("Label549").contains(QStringLiteral("30 m")));
}

// The tag and the tools of the report window, and the toolbar's PDF export writing the page.
TEST_F(ActiveReport8Window, ToolbarExportsTheFilledPageAsPdf) {
    Form2& main = r8ShownTest();
    g_Start_Dir = g_Program_Folder;
    g_Pdf_Auto_Name = 1;
    main.testData().Text2[0].setText(QStringLiteral("1024"));
    main.testData().Text2[1].setText(QStringLiteral("山田 太郎"));
    main.testData().Text2[6].setText(QStringLiteral("7"));
    const QDir data0(g_Program_Folder + QStringLiteral("data0"));
    QDir().mkpath(data0.path());
    // The folder may already hold files from earlier runs, so this listing is subtracted from the
    // one taken after the export. An export that reused an existing file name would leave nothing
    // new and fail the count.
    const QStringList before = data0.entryList(QDir::Files);

    // Declared before the report runs and alive until the case ends, so it is in place for the
    // whole export.
    platform::MsgBoxResponder yes(platform::vbYes);
    // What the preview shows is read before its PDF tool closes and releases it.
    QString tag;
    std::vector<platform::ReportTool> tools;
    // The preview runs its event loop inside runReport, so the test can't press a tool after that
    // call. This timer, started beforehand, fires within that loop and looks every 10 ms until the
    // preview is up.
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Hidden windows are passed over, and a window without a toolbar gives an empty list.
            // Other windows may have toolbars as well, so the tool is recognised by its text.
            auto* bar = w->isVisible() ? w->findChild<QToolBar*>() : nullptr;
            for (QAction* a : bar ? bar->actions() : QList<QAction*>{}) {
                if (a->text() == QStringLiteral("★ PDFﾌｧｲﾙ")) {
                    // Stopped before the tool is pressed: if events are handled during the export,
                    // another tick would press it a second time.
                    press.stop();
                    ActiveReport8& report = Forms::ActiveReport8();
                    tag = report.tag();
                    for (int i = 0; i < report.Toolbar().count(); ++i) {
                        tools.push_back(report.Toolbar().tool(i));
                    }
                    a->trigger();
                    // Leaves both loops at once. The trigger has closed the preview, so the
                    // windows and actions still to be visited may no longer exist.
                    return;
                }
            }
        }
    });
    press.start(10);
    ASSERT_TRUE(reports::runReport(reports::Report::ActiveReport8, {}));

    EXPECT_EQ(tag, QStringLiteral("歩行テスト（単数データ）"));
    // The loop below counts back from the end with unsigned numbers: with two tools, size() - 3
    // would wrap round to a huge index.
    ASSERT_GE(tools.size(), 3u);
    const QString captions[] = {QStringLiteral("★ CSVﾌｧｲﾙ"), QStringLiteral("★ PDFﾌｧｲﾙ"),
                                QStringLiteral("★ 閉じる     ")};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tools[tools.size() - 3 + i].caption, captions[i]);
        // The ids follow the order of the captions: 990 for CSV, 991 for PDF and 992 for closing.
        EXPECT_EQ(tools[tools.size() - 3 + i].id, int(990 + i));
    }
    QStringList added = data0.entryList(QDir::Files);
    for (const QString& name : before) {
        added.removeAll(name);
    }
    // Asserted, because front() needs an entry and two new files would leave open which of them is
    // the page.
    ASSERT_EQ(added.size(), 1);
    const QString text = testsupport::pdfText(data0.filePath(added.front()));
    EXPECT_TRUE(text.contains(kR8TestName)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2026年11月30日")));
    EXPECT_TRUE(text.contains(QStringLiteral("歩行中止タイム：__________")));
    EXPECT_TRUE(text.contains(QStringLiteral("酸素なし( L/min)")));
    EXPECT_TRUE(r8LineWith(text, QStringLiteral("４：")).contains(QStringLiteral("00分24秒")));
}

// The rest table prints only for a test whose walk-test graph is made, each cell on its own.
TEST_F(ActiveReport8Window, RestCellsNeedTheWalkGraphAndTheirOwnText) {
    Form2& main = r8ShownTest();
    // The labels belong to the shared window, so all ten are emptied before three of them get a
    // text.
    for (int i = 0; i <= 9; ++i) {
        main.testData().Label38[i].setCaption(QString());
    }
    main.testData().Label38[0].setCaption(QStringLiteral(" ( 02:10 ) "));
    main.testData().Label38[1].setCaption(QStringLiteral("00分30秒"));
    main.testData().Label38[2].setCaption(QStringLiteral("( 04:00 )"));
    ActiveReport8& report = Forms::ActiveReport8();
    // Cell i of this list shows Label38[i]. The label numbers follow no such order, so an entry
    // moved here has to move in the expected list too.
    const char* const cells[] = {"Label296", "Label291", "Label298", "Label292",  "Label402",
                                 "Label400", "Label403", "Label401", "Label1023", "Label1022"};
    const QString blank = QStringLiteral("_________");

    // Three source labels hold a time at this point, yet all ten cells must be blank: without the
    // graph the texts don't count.
    g_Walk_Graph_Made = 0;
    report.run();
    for (const char* cell : cells) {
        EXPECT_EQ(report.label(QString::fromUtf8(cell)).caption(), blank) << cell;
    }

    g_Walk_Graph_Made = 1;
    // The same report object runs again, so this also shows that a run replaces the blanks the
    // previous one left.
    report.run();
    const QStringList expected = {"( 02:10 )", "00分30秒", "( 04:00 )", blank, blank,
                                  blank,       blank,      blank,       blank, blank};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(report.label(QString::fromUtf8(cells[i])).caption(), expected[i]) << cells[i];
    }
}

// The walk block's cells: a blank distance and speeds print the underscores, the lap lines
// their values after the colon with the lap length, a heading alone its underscores.
TEST_F(ActiveReport8Window, WalkFiguresAndLapLines) {
    Form2& main = r8ShownTest();
    main.testData().Text9[3].setText(QStringLiteral("  "));
    main.testData().Label40[2].setCaption(QStringLiteral(" 512.3"));
    main.testData().Label40[3].setCaption(QString());
    main.testData().Label40[6].setCaption(QStringLiteral("   "));
    main.testData().Label40[7].setCaption(QString());
    main.Label25[1].setCaption(QStringLiteral("標準 時速 ：4.8(Km)"));
    main.Label25[2].setCaption(QStringLiteral("標準 分速 ：80.0(m)"));
    main.Label25[82].setCaption(QStringLiteral("標準ラップタイム ："));
    g_Lap_Length = QStringLiteral(" 30 ");
    ActiveReport8& report = Forms::ActiveReport8();
    report.run();
    const auto caption = [&](const char* name) {
        return report.label(QString::fromUtf8(name)).caption();
    };
    EXPECT_EQ(caption("Label300"), QStringLiteral("_____"));
    // The leading blank stays: this figure is passed on as it stands, unlike the trimmed name or
    // weight. A caption of nothing but blanks still counts as missing and gives the underscores.
    EXPECT_EQ(caption("Label398"), QStringLiteral(" 512.3"));
    EXPECT_EQ(caption("Label396"), QStringLiteral("_____"));
    EXPECT_EQ(caption("Label1057"), QStringLiteral("_____"));
    EXPECT_EQ(caption("Label1058"), QStringLiteral("_____"));
    // Only what follows the colon is shown: "標準 分速 ：80.0(m)" gives "80.0(m)". Figures and units
    // differ between the two speeds, so swapped cells would be noticed.
    EXPECT_EQ(caption("Label1051"), QStringLiteral("80.0(m)"));
    EXPECT_EQ(caption("Label1053"), QStringLiteral("4.8(Km)"));
    // The length is trimmed before the slash and the unit are put around it: " 30 " gives "/30m".
    EXPECT_EQ(caption("Label853"), QStringLiteral("/30m"));
    // Label396 holds only underscores here and must be visible all the same: a missing speed is
    // printed as a blank to fill in, not hidden.
    for (const char* shown : {"Label395", "Label396", "Label397", "Label398"}) {
        EXPECT_TRUE(report.label(QString::fromUtf8(shown)).visible()) << shown;
    }
}

// The layout: each control at the place and size the page gives it, in twips.
TEST(ActiveReport8Layout, ControlsLieAtTheirPlaces) {
    ActiveReport8& report = Forms::ActiveReport8();
    // The numbers are left, top, width and height, and neighbours often share an edge. Label3
    // starts at 709 and is 992 wide, so it ends at 1701, where Label946 begins. Moving or widening
    // one control can therefore mean changing the next one as well.
    testsupport::expectPlaces(
        report, {{"Label1", 2835, 142, 6094, 425},     {"Label85", 567, 283, 1701, 284},
                 {"Label3", 709, 709, 992, 283},       {"Label946", 1701, 709, 3543, 283},
                 {"Label4", 709, 992, 992, 284},       {"Label945", 1701, 992, 1842, 284},
                 {"Label944", 1701, 1276, 1842, 283},  {"Label949", 1701, 1559, 850, 284},
                 {"Label943", 1701, 1843, 850, 283},   {"Label947", 1417, 2126, 1134, 283},
                 {"Label948", 1417, 2409, 1134, 284},  {"Label950", 1701, 2693, 850, 283},
                 {"Label6", 4535, 992, 1559, 284},     {"Label7", 4535, 1276, 1559, 283},
                 {"Label177", 4535, 1559, 1559, 284},  {"Label149", 4535, 1843, 1559, 283},
                 {"Label934", 4535, 2126, 1559, 283},  {"Label508", 5528, 2409, 566, 284},
                 {"Label975", 4394, 2693, 4677, 283},  {"Label972", 7654, 992, 1275, 284},
                 {"Label971", 7654, 1276, 1275, 283},  {"Label976", 7654, 1559, 1275, 284},
                 {"Label407", 8929, 709, 1559, 283},   {"Label409", 10488, 709, 851, 283},
                 {"Label999", 8929, 6094, 1559, 284},  {"Label1000", 10488, 6094, 851, 284},
                 {"Label572", 7370, 4394, 709, 283},   {"Label576", 6250, 4740, 141, 142},
                 {"Label575", 6380, 5020, 141, 142},   {"Label285", 7650, 5811, 1000, 283},
                 {"Label286", 7650, 6094, 1000, 284},  {"Label510", 709, 6094, 2551, 284},
                 {"Label301", 5460, 6960, 1842, 283},  {"Label296", 5386, 7370, 992, 284},
                 {"Label1022", 6378, 8504, 992, 283},  {"Label339", 11339, 9000, 430, 283},
                 {"Label558", 425, 9120, 851, 240},    {"Image5", 1250, 9100, 9990, 200},
                 {"Image8", 930, 9300, 250, 2150},     {"Image2", 1250, 9354, 9990, 2000},
                 {"Image11", 11280, 9300, 283, 2126},  {"Image9", 930, 11450, 250, 2100},
                 {"Image1", 1250, 11450, 9990, 2000},  {"Image12", 11280, 11450, 283, 2126},
                 {"Label97", 383, 10205, 360, 180},    {"Label387", 694, 10250, 142, 141},
                 {"Label1050", 425, 12680, 480, 200},  {"Label104", 1276, 13480, 850, 200},
                 {"Label108", 11055, 13480, 709, 200}, {"Label181", 1200, 13700, 708, 200},
                 {"Shape1", 1134, 13890, 10205, 1842}, {"Label180", 1276, 13950, 9921, 1734},
                 {"Label184", 3402, 15874, 5385, 380}, {"Label300", 1984, 3118, 709, 284},
                 {"Label398", 1984, 3402, 1134, 283},  {"Label1058", 1984, 4252, 992, 283},
                 {"Label836", 1984, 4677, 1418, 284},  {"Label1059", 2690, 5811, 142, 283},
                 {"Label1053", 2780, 5811, 710, 283},  {"Label1019", 3402, 3118, 2267, 284},
                 {"Label529", 3402, 3402, 425, 283},   {"Label530", 3827, 3402, 992, 283},
                 {"Label1017", 4819, 5953, 850, 283},  {"Label375", 6803, 3118, 2126, 284},
                 {"Label381", 7512, 3969, 567, 283},   {"Label861", 5953, 5386, 1701, 283},
                 {"Label343", 7654, 5386, 992, 283},   {"Label348", 8100, 6661, 900, 284},
                 {"Label319", 9071, 6661, 2551, 284},  {"Label1029", 709, 8720, 1417, 200},
                 {"Label386", 1440, 7270, 142, 142},   {"Label230", 2126, 6945, 567, 283},
                 {"Label1047", 7937, 8708, 992, 200},  {"Label311", 9213, 7087, 992, 283},
                 {"Label1049", 10205, 8620, 1417, 283}});
    // The first four numbers are the two end points. Line1 keeps 567 as its height on the page and
    // runs across from 567 to 11339; Line96 keeps 5386 and runs down from 6900 to 8920.
    testsupport::expectRules(report, {{"Line1", 567, 567, 11339, 567, 4},
                                      {"Line126", 567, 2976, 8646, 2976, 4},
                                      {"Line127", 567, 6378, 8646, 6378, 4},
                                      {"Line90", 567, 9000, 11339, 9000, 4},
                                      {"Line96", 5386, 6900, 5386, 8920, 1},
                                      {"Line130", 709, 8464, 5386, 8464, 1},
                                      {"Line70", 6245, 13600, 6245, 13715, 1}});
    // The lowest control listed above, Label184, ends at 15874 + 380 = 16254, so a header lower
    // than that would no longer hold it.
    EXPECT_EQ(report.PageHeader().height(), 16575);
}

// Before any run, no value cell holds a sample a failed step could print as data.
TEST(ActiveReport8Layout, ValueCellsStartEmpty) {
    // Earlier cases in the same process may have filled this report, so it is unloaded to get the
    // cells in their starting state. The reference is taken only afterwards, since one taken
    // before could refer to a released object.
    Forms::ActiveReport8().unload();
    ActiveReport8& report = Forms::ActiveReport8();
    for (const char* cell :
         {"Label946", "Label6",   "Label409", "Label572",  "Label285",  "Label510", "Label296",
          "Label300", "Label396", "Label398", "Label1057", "Label1058", "Label836", "Label530",
          "Label376", "Label343", "Label227", "Label230",  "Label311",  "Label104", "Label180"}) {
        EXPECT_TRUE(report.label(QString::fromUtf8(cell)).caption().isEmpty()) << cell;
    }
    // A fixed heading has its text from the start. This shows that the empty captions above are
    // particular to the value cells and not the sign of a report that was never built.
    EXPECT_EQ(report.label(QStringLiteral("Label933")).caption(), QStringLiteral("解析i時間："));
    // 11.5 has an exact binary form, so comparing the floating-point size for equality is sound.
    EXPECT_EQ(report.label(QStringLiteral("Label946")).font().pointSizeF(), 11.5);
}

}  // namespace
