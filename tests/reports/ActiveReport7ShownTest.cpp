/*
 * Fills the walking test report from the main window and checks it in three ways: the captions of
 * its labels, the text of the printed or exported PDF, and the layout of the page before a job has
 * filled it. The print job test sets odd and empty inputs, runs the job, then compares captions
 * with page text. The preview test lets a timer press the PDF tool while the preview is up.
 * Windows, the report and the comparison data are shared globals, so inputs have to be in place
 * before a run, and captions are read after it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <map>
#include <vector>

#include "ItemReportFixture.h"
#include "PdfProbe.h"
#include "ReportPlaces.h"
#include "common/CompareGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "reports/ActiveReport7.h"
#include "reports/ReportEntries.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"
#include "shell/Form11.h"
#include "store/TestFileNames.h"
#include "store/TestRecord.h"

namespace {

// The filler of an empty item in the ten-character groups. Other groups use five or nine
// underscores, and the print job test writes those out.
const QString kR7Ten(10, u'_');

// The walks of the history compared with the newest one were walked on a 50 m course, the
// newest on the usual 30 m one.
Form2& r7ShownWindowWithLongerComparedLaps() {
    // Prepares the main window with the newest walk open and two earlier ones compared. The record
    // files are changed before the walks are opened and compared, so that the comparison works
    // with the 50 m course.
    Form2& main = testsupport::historyWindow();
    testsupport::writeWalkHistory();
    // Starts at 1 because entry 0 is the newest walk, which has to keep its 30 m course.
    for (std::size_t i = 1; i < testsupport::kWalkHistory.size(); ++i) {
        const QString path = store::recordFilePath(
            g_Data_Folder, testsupport::walkHistoryBase(testsupport::kWalkHistory[i]));
        store::Test_Record r;
        // The whole record is read and written back, so everything but the lap length stays as the
        // history wrote it. EXPECT is used because the function returns a reference, which rules
        // out a gtest ASSERT.
        EXPECT_TRUE(store::readTestRecordFile(path, r));
        r.Lap_Length = QStringLiteral("50");
        EXPECT_TRUE(store::writeTestRecordFile(path, r));
    }
    testsupport::walkHistorySettings(main);
    testsupport::openNewestWalk(main);
    testsupport::compareEarlierWalks(main, 2);
    return main;
}

// The line of the page's text that holds the text given.
QString r7LineWith(const QString& text, const QString& needle) {
    // The first matching line wins. Without a match the result is an empty string, so a contains()
    // check on it fails as an ordinary test failure. The row labels searched for have full-width
    // digits: "１：" is not found in "10：".
    for (const QString& line : text.split(u'\n')) {
        if (line.contains(needle)) {
            return line;
        }
    }
    return {};
}

TEST(ActiveReport7Shown, PrintJobFillsTheShownTestBesideTheComparedOne) {
    // The inputs below mix empty texts, texts of blanks only and values with blanks around them.
    // Blank text has to count as empty, and values have to print trimmed. They are set after the
    // walk is opened, so that they replace what it loaded.
    Form2& main = r7ShownWindowWithLongerComparedLaps();
    const QString name = QStringLiteral("山田太郎左衛門山田太郎左衛門山田太郎左衛");
    // Guards the test's own input: a shorter name would no longer show that a name of this length
    // prints uncut.
    ASSERT_EQ(name.size(), 20);
    // Three blanks follow the colon here, one follows it in the date and none in the start time. A
    // cut at a fixed column would lose characters or keep blanks in one of them.
    main.Label11[1].setCaption(QStringLiteral("名前 ：   ") + name);
    main.Label11[4].setCaption(QStringLiteral("検査日 ： 2024/05/07"));
    main.Label11[5].setCaption(QStringLiteral("開始時刻 ：10:00:00"));
    main.testData().Text8->setText(QString());
    main.testData().Text2[7].setText(QStringLiteral("  "));
    main.testData().Text2[8].setText(QStringLiteral(" 62 "));
    // The item's heading comes from this caption, and the report trims it and adds a colon: "
    // 体重変化 " becomes "体重変化:".
    main.Frame24[3].setCaption(QStringLiteral("  体重変化 "));
    main.testData().Text12[6].setText(QStringLiteral("   "));
    main.testData().Text12[7].setText(QStringLiteral(" 1.5 "));
    main.testData().Text12[0].setText(QString());
    main.testData().Text12[1].setText(QStringLiteral("80"));
    main.testData().Text12[12].setText(QString());
    main.testData().Combo12[0].setText(QStringLiteral("  "));
    // With this caption empty the oxygen line still prints, as "酸素なし( L/min)：" with nothing in
    // front of the unit.
    main.Label42[1].setCaption(QString());
    main.testData().Label38[0].setCaption(QStringLiteral("10:07:10"));
    main.testData().Label38[1].setCaption(QString());
    main.testData().Text11[1].setText(QString());
    Forms::Form10().Text14[29].setText(QStringLiteral("  歩行テスト報告書Ⅱ  "));
    // A gap in the shown test's laps: lap 2 was not entered, lap 3 was.
    main.testData().Combo13[1].setText(QString());
    // Lap 2 is held in two places with different counting: index 1 in the combo boxes, index 2 in
    // the lap table. Both are emptied, so neither can supply the missing time.
    g_Lap_Time_Table[11][2].clear();

    const QString text = testsupport::printedByJob(g_Report_Flag_Walk_II);
    // These two checks secure the premise of the lap checks. Without a compared walk on a 50 m
    // course, finding 30 m in the shown test's rows would not prove that the two lengths are kept
    // apart.
    ASSERT_NE(g_Cmp_Count, 0);
    ASSERT_EQ(g_Cmp_Lap_Length.trimmed(), QStringLiteral("50"));
    ActiveReport7& report = Forms::ActiveReport7();
    // Reads a cell from the report after the job. A caption shows what was filled in, and the page
    // text shows that it was really printed, which is why several values are checked both ways.
    const auto caption = [&](const char* label) {
        return report.label(QString::fromUtf8(label)).caption();
    };

    // Header rows cut after the colon, counted from the value: the whole 20-character name.
    EXPECT_EQ(caption("Label946"), name);
    EXPECT_TRUE(text.contains(name)) << text.toStdString();
    EXPECT_EQ(caption("Label6"), QStringLiteral("2024年05月07日"));
    EXPECT_EQ(caption("Label7"), QStringLiteral("10時00分00秒"));
    EXPECT_TRUE(text.contains(QStringLiteral("2024年05月07日")));
    // An empty age and height print their units alone; a weight prints trimmed.
    EXPECT_EQ(caption("Label949"), QStringLiteral(" 歳"));
    EXPECT_EQ(caption("Label947"), QStringLiteral(" cm"));
    EXPECT_EQ(caption("Label948"), QStringLiteral("62 kg"));
    EXPECT_EQ(caption("Label1"), QStringLiteral("歩行テスト報告書Ⅱ"));

    // Underscores of empty items, each group its own.
    EXPECT_EQ(caption("Label407"), QStringLiteral("体重変化:"));
    EXPECT_EQ(caption("Label409"), kR7Ten);
    EXPECT_EQ(caption("Label410"), QStringLiteral("1.5"));
    // The width of the filler depends on the group: five underscores here, ten for Label409 and
    // Label574, nine for Label510 and Label291.
    EXPECT_EQ(caption("Label376"), QStringLiteral("_____"));
    EXPECT_EQ(caption("Label379"), QStringLiteral("80"));
    EXPECT_EQ(caption("Label574"), kR7Ten);
    EXPECT_EQ(caption("Label285"), QStringLiteral("_____"));
    EXPECT_EQ(caption("Label510"), QStringLiteral("_________"));
    EXPECT_EQ(caption("Label296"), QStringLiteral("10:07:10"));
    EXPECT_EQ(caption("Label291"), QStringLiteral("_________"));
    EXPECT_EQ(caption("Label342"), QStringLiteral("酸素なし( L/min)："));
    EXPECT_TRUE(text.contains(QStringLiteral("酸素なし( L/min)："))) << text.toStdString();
    EXPECT_TRUE(
        r7LineWith(text, QStringLiteral("歩行中止タイム：")).contains(QStringLiteral("_________")));
    EXPECT_TRUE(text.contains(QStringLiteral("体重変化:")));

    // The shown test's laps row by row, the gap kept, each with the shown test's 30 m course
    // (not the 50 m of the compared walks).
    const auto lap = [](int k) {
        // Counts k from 1, while walkHistoryLapSeconds takes the lap from 0. The seconds are
        // padded to two digits, so 36 gives "00分36秒" and 7 would give "00分07秒". The minutes are
        // fixed at 00, which fits laps shorter than a minute.
        return QStringLiteral("00分%1秒")
            .arg(testsupport::walkHistoryLapSeconds(testsupport::kWalkHistory[0], k - 1), 2, 10,
                 QLatin1Char('0'));
    };
    EXPECT_EQ(caption("Label530"), lap(1));
    EXPECT_EQ(caption("Label531"), QStringLiteral("/   30 m"));
    // The empty lap loses its length as well as its time: both cells show the filler, and lap 3
    // stays in its own row instead of moving up.
    EXPECT_EQ(caption("Label533"), kR7Ten);
    EXPECT_EQ(caption("Label534"), kR7Ten);
    EXPECT_EQ(caption("Label536"), lap(3));
    EXPECT_EQ(caption("Label537"), QStringLiteral("/   30 m"));
    EXPECT_EQ(caption("Label1046"), lap(10));
    EXPECT_TRUE(r7LineWith(text, QStringLiteral("１：")).contains(lap(1) + QStringLiteral(" ")));
    // Two fillers side by side, time and length, have to stand on the line of lap 2. The blanks
    // between them vary in extracted text, hence the pattern.
    EXPECT_TRUE(r7LineWith(text, QStringLiteral("２："))
                    .contains(QRegularExpression(QStringLiteral("_{10}\\s+_{10}"))));
    EXPECT_TRUE(r7LineWith(text, QStringLiteral("３：")).contains(lap(3)));
    EXPECT_TRUE(r7LineWith(text, QStringLiteral("１："))
                    .contains(QRegularExpression(QStringLiteral("/\\s+30 m"))))
        << text.toStdString();

    // The opening: tag, tools and zoom, the title band's rule, the trend pictures.
    EXPECT_EQ(report.tag(), QStringLiteral("歩行テスト（複数データ）"));
    const platform::ReportToolbar& tools = report.Toolbar();
    // The three tools are found from the end of the toolbar, so the count must be at least three
    // for the indexes below to be valid.
    ASSERT_GE(tools.count(), 3);
    const std::pair<QString, int> expected[] = {{QStringLiteral("★ CSVﾌｧｲﾙ"), 990},
                                                {QStringLiteral("★ PDFﾌｧｲﾙ"), 991},
                                                {QStringLiteral("★ 閉じる     "), 992}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tools.tool(tools.count() - 3 + i).caption, expected[i].first);
        EXPECT_EQ(tools.tool(tools.count() - 3 + i).id, expected[i].second);
    }
    EXPECT_EQ(report.zoom(), 100);
    // The job leaves this rule at weight 4, while the layout test below expects 1 on the page
    // before a job.
    EXPECT_EQ(report.line(QStringLiteral("Line1")).lineWeight(), 4);
    EXPECT_FALSE(report.image(QStringLiteral("Image2")).picture().isNull());
    EXPECT_FALSE(report.image(QStringLiteral("Image8")).picture().isNull());
}

// The PDF tool of the preview writes the page as shown, read back from the file.
TEST(ActiveReport7Shown, PreviewPdfToolWritesThePage) {
    Form2& main = testsupport::itemReportWindow(2);
    main.Label11[1].setCaption(QStringLiteral("名前 ：  山田 太郎"));
    main.Label11[4].setCaption(QStringLiteral("検査日 ： 2026/11/30"));
    // An empty item, so that the exported page can be checked for its underscores too.
    main.testData().Text12[0].setText(QString());
    // The PDF tool names its file after the ID and the order number.
    main.testData().Text2[0].setText(QStringLiteral("1024"));
    main.testData().Text2[6].setText(QStringLiteral("7"));
    g_Pdf_Auto_Name = 1;
    g_Start_Dir = g_Program_Folder;
    QDir(g_Program_Folder).mkpath(QStringLiteral("data0"));
    // Answers the message boxes of the export with Yes, as no user is there to close them.
    platform::MsgBoxResponder yes(platform::vbYes);
    QTimer press;
    // The preview is open while runReport is still running, so the tool has to be pressed from a
    // timer. Each tick looks through the visible top-level windows for a toolbar that has the PDF
    // tool, and does nothing until there is one.
    QObject::connect(&press, &QTimer::timeout, [&press] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* bar = w->isVisible() ? w->findChild<QToolBar*>() : nullptr;
            // A window that is hidden or has no toolbar leaves bar null and is passed over with an
            // empty list.
            for (QAction* a : bar ? bar->actions() : QList<QAction*>{}) {
                if (a->text() == QStringLiteral("★ PDFﾌｧｲﾙ")) {
                    // Stopped before the trigger: if the export runs an event loop of its own, a
                    // further tick could press the tool a second time and write the page again.
                    press.stop();
                    a->trigger();
                    return;
                }
            }
        }
    });
    press.start(10);
    // No print option is given, unlike in the data list's tests, so the report opens as a preview.
    ASSERT_TRUE(reports::runReport(reports::Report::ActiveReport7, {}));

    QStringList pdfs;
    // Searches the program folder and everything below it for either spelling of the extension, so
    // the test depends neither on the file's name nor on its subfolder.
    QDirIterator it(g_Program_Folder, {QStringLiteral("*.pdf"), QStringLiteral("*.PDF")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        pdfs << it.next();
    }
    // Exactly one file shows that the tool wrote the page once. It also makes pdfs.front() valid.
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(u' ').toStdString();
    const QString text = testsupport::pdfText(pdfs.front());
    EXPECT_TRUE(text.contains(QStringLiteral("山田 太郎"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2026年11月30日")));
    EXPECT_TRUE(text.contains(QStringLiteral("_____")));
    EXPECT_TRUE(text.contains(QStringLiteral("ラップタイム")));
}

// The page's controls where the layout puts them; a cell a step fills starts empty, so a
// failing step never prints a sample as data.
TEST(ActiveReport7Shown, ControlsStandAtTheirPlaces) {
    ActiveReport7& report = Forms::ActiveReport7();
    // Each entry is name, left, top, width and height in twips, where 567 are about one
    // centimetre. Values that have a compared partner are 142 high in a row of 284 and leave the
    // lower half to it: Label530 starts at 3402, and the compared test's Label540 starts at 3543.
    const std::vector<testsupport::ReportPlace> places = {
        {"Label85", 567, 283, 1701, 284},      {"Label1", 3118, 142, 5528, 425},
        {"Label496", 8646, 283, 2693, 284},    {"Label580", 142, 567, 283, 142},
        {"Label3", 709, 709, 992, 284},        {"Label223", 709, 2693, 992, 284},
        {"Label946", 1701, 709, 4819, 284},    {"Label947", 1417, 2126, 2126, 284},
        {"Label950", 1701, 2693, 1842, 284},   {"Label933", 3543, 2126, 1000, 284},
        {"Label6", 4394, 992, 2126, 142},      {"Label149", 4394, 2126, 2126, 142},
        {"Label508", 5102, 2409, 1418, 284},   {"Label341", 4394, 2693, 4535, 284},
        {"Label973", 6520, 1559, 1134, 284},   {"Label976", 7654, 1559, 1275, 284},
        {"Label407", 8929, 709, 1559, 283},    {"Label409", 10488, 709, 851, 142},
        {"Label999", 8929, 6094, 1559, 283},   {"Label1000", 10488, 6094, 851, 142},
        {"Label299", 567, 3118, 1276, 284},    {"Label1140", 2480, 5811, 142, 284},
        {"Label1062", 567, 6094, 1417, 284},   {"Label300", 1843, 3118, 1134, 142},
        {"Label398", 1843, 3402, 1134, 142},   {"Label396", 1843, 3685, 1134, 142},
        {"Label510", 1984, 6094, 1276, 142},   {"Label1035", 3260, 5953, 567, 284},
        {"Label530", 3827, 3402, 850, 142},    {"Label531", 4677, 3402, 709, 142},
        {"Label1047", 4677, 5953, 709, 142},   {"Label381", 7087, 3969, 567, 142},
        {"Label574", 7228, 4961, 1418, 142},   {"Label578", 6230, 5030, 142, 142},
        {"Label342", 5811, 5244, 1843, 284},   {"Label343", 7654, 5244, 992, 284},
        {"Label285", 7640, 5811, 1006, 142},   {"Label1078", 7640, 6236, 1006, 142},
        {"Label284", 5811, 6094, 1829, 284},   {"Label1063", 9071, 6560, 2551, 244},
        {"Label227", 2693, 6560, 992, 244},    {"Label1080", 567, 8787, 1417, 284},
        {"Label233", 7512, 6810, 425, 142},    {"Label252", 8079, 6810, 709, 142},
        {"Label356", 7512, 7654, 425, 142},    {"Label1131", 8079, 8787, 709, 142},
        {"Label862", 5528, 8787, 850, 142},    {"Label1082", 10063, 8534, 1134, 142},
        {"Label108", 11055, 13480, 750, 200},  {"Label181", 1200, 13700, 1134, 190},
        {"Label180", 1276, 13950, 9921, 1701}, {"Label184", 3402, 15874, 5385, 380},
        {"Image5", 1250, 9100, 9990, 200},     {"Image2", 1250, 9354, 9990, 2000},
        {"Image1", 1250, 11450, 9990, 2000},   {"Image8", 930, 9300, 250, 2150},
        {"Image9", 930, 11450, 250, 2100},     {"Image11", 11280, 9300, 283, 2126},
        {"Image12", 11280, 11400, 283, 2126},  {"Shape1", 1134, 13890, 10205, 1842},
    };
    testsupport::expectPlaces(report, places);
    // The labels' captions: those named here print as given, every other one starts empty.
    const std::map<QString, QString> captions = {
        {"Label3", "名前 ："},
        {"Label223", "BMI  ："},
        {"Label933", "解析i時間："},
        {"Label973", "理学療法士："},
        {"Label299", "歩行距離（m）："},
        {"Label1140", "/"},
        {"Label1062", "歩行中止タイム："},
        {"Label1035", "10："},
        {"Label578", "2"},
        {"Label284", "GOLD(病期運類)："},
        {"Label1063", "安静回復時間（基準値-回復値）"},
        {"Label1080", "最小 Borg下肢部 "},
        {"Label181", "コメント"},
    };
    for (const testsupport::ReportPlace& p : places) {
        // Images and the shape have no caption and are skipped by their name. A label missing from
        // the map is expected to be empty, so a newly listed label with fixed text needs an entry
        // in both tables.
        if (p.name.startsWith(QStringLiteral("Label"))) {
            const auto caption = captions.find(p.name);
            EXPECT_EQ(report.label(p.name).caption(),
                      caption == captions.end() ? QString() : caption->second)
                << p.name.toStdString();
        }
    }

    // Each entry is name, start point, end point and weight. Line95 keeps one height and runs
    // across the page, while Line100 keeps one left position and runs down it.
    testsupport::expectRules(report, {
                                         {"Line95", 567, 567, 11339, 567, 4},
                                         {"Line1", 756, 567, 11339, 567, 1},
                                         {"Line126", 567, 2976, 8646, 2976, 4},
                                         {"Line131", 567, 4535, 2693, 4535, 1},
                                         {"Line130", 567, 6430, 11622, 6430, 4},
                                         {"Line80", 567, 9071, 11622, 9071, 1},
                                         {"Line100", 7370, 7000, 7370, 8787, 1},
                                         {"Line8", 1200, 9354, 1200, 11340, 2},
                                         {"Line6", 1200, 11450, 1200, 13450, 2},
                                         {"Line74", 11270, 9354, 11270, 11340, 2},
                                         {"Line55", 11270, 11450, 11270, 13450, 2},
                                     });

    // Look: the hidden cells, the grey of the compared test, the fonts the page names.
    for (const char* hidden : {"Label496", "Label580", "Label1101", "Label1102"}) {
        // Label496 is the legend of the compared test. It starts hidden, so a page without a
        // comparison does not name one.
        EXPECT_FALSE(report.label(QString::fromUtf8(hidden)).visible()) << hidden;
    }
    EXPECT_EQ(report.label(QStringLiteral("Label1077")).foreColour(), platform::colour::kGrey);
    EXPECT_EQ(report.label(QStringLiteral("Label496")).foreColour(), platform::colour::kGrey);
    EXPECT_EQ(report.label(QStringLiteral("Label400")).foreColour(), platform::colour::kBlack);
    EXPECT_EQ(report.line(QStringLiteral("Line100")).lineColour(), platform::colour::kGrey);
    const std::pair<const char*, double> fonts[] = {
        {"Label1", 14},  {"Label184", 12}, {"Label946", 11.5}, {"Label3", 9},   {"Label6", 8},
        {"Label407", 8}, {"Label104", 8},  {"Label409", 7},    {"Label572", 7}, {"Label945", 9},
    };
    // Compared as floating-point sizes because Label946 uses 11.5 points, which a whole-number
    // size could not hold.
    for (const auto& [name, points] : fonts) {
        EXPECT_DOUBLE_EQ(report.label(QString::fromUtf8(name)).font().pointSizeF(), points) << name;
    }
}

}  // namespace
