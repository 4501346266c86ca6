/*
 * Prints the measurement data list into PDF files of a test folder and reads the pages back as
 * text, to check row layout, cell contents, header source, print errors and the CSV export. The
 * fixture sets the captions the header is built from, its helpers load the g_Print_ arrays and run
 * the report, and the list helpers turn page text into row numbers. One test starts further up, at
 * the main window's job and the g_Sample_ arrays, and one calls rowCells directly without a
 * window. Arrays, captions and settings are shared globals, so they must be set before the report
 * runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <vector>

#include "MainWindowSupport.h"
#include "PdfProbe.h"
#include "PrintQueueStandIn.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/MS_Form5.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "live/LivePanel.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/OverviewPage.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport4.h"
#include "reports/DataListRows.h"
#include "reports/Form14.h"
#include "reports/ReportEntries.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"
#include "store/Cp932.h"
#include "store/ShownSeries.h"

namespace {

// One row's input: the values that printList copies into the three print arrays at the same index.
struct ListSample {
    int spo2;
    int pulse;
    QString time;
};

// Sample i (from 0) of a plain list: SpO2 95, pulse rate 60 + i % 40, one second apart from
// 10:00:00, so that each row's time tells which sample it shows.
ListSample listPlainSample(int i) {
    // Sample 40 gives pulse 60 again but time 10:00:40: the pulse repeats after 40 rows, so only
    // the time identifies a sample.
    return {95, 60 + i % 40, QTime(10, 0).addSecs(i).toString(QStringLiteral("hh:mm:ss"))};
}

// A page's text on one line, every run of blanks (the ideographic space too) as one blank.
QString listFlat(const QString& text) {
    QString flat = text;
    return flat.replace(QChar(0x3000), QLatin1Char(' ')).simplified();
}

// The page-number footer "p - n" of a page's text.
bool listFooterReads(const QString& text, int page, int pages) {
    // The blank or text edge demanded on both sides keeps "1 - 2" from being found inside "11 - 2"
    // or "1 - 20".
    return QRegularExpression(QStringLiteral("(^|\\s)%1\\s*-\\s*%2(\\s|$)").arg(page).arg(pages))
        .match(listFlat(text))
        .hasMatch();
}

// The rows of each printed page as the reader sees them: per text line, the row numbers in it
// from left to right (the column groups side by side).
using ListPageRows = std::vector<std::vector<int>>;

ListPageRows listRowsOfPage(const QString& text) {
    // A row is number, SpO2, pulse and time; both values may be "***", which stands for 254. Only
    // the number is captured. The line "1 95 60 10:00:00 41 95 60 10:00:40" therefore gives {1,
    // 41}.
    static const QRegularExpression row(
        QStringLiteral("(\\d+)\\s+(\\d+|\\*\\*\\*)\\s+(\\d+|\\*\\*\\*)\\s+\\d\\d:\\d\\d:\\d\\d"));
    ListPageRows rows;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        std::vector<int> numbers;
        // The search goes on behind the previous match, which yields the column groups in their
        // order from left to right.
        for (auto it = row.globalMatch(line); it.hasNext();) {
            numbers.push_back(it.next().captured(1).toInt());
        }
        // Headings, the footer and blanked rows hold no match and must not add empty entries, or
        // comparing with the expected rows would fail.
        if (!numbers.empty()) {
            rows.push_back(numbers);
        }
    }
    return rows;
}

// A full page from row `first`: 40 lines of the rows b, b + 40 and b + 80.
ListPageRows listFullPage(int first) {
    // With first = 1 the lines run from {1, 41, 81} to {40, 80, 120}: numbers go down a group
    // before they move to the next one.
    ListPageRows rows;
    for (int b = 0; b < 40; ++b) {
        rows.push_back({first + b, first + b + 40, first + b + 80});
    }
    return rows;
}

// Shared starting state: a main window with known header captions, a reference of 90, a one-second
// interval and thinning 1. Tests change single values after SetUp and before they print.
class DataListReport : public ::testing::Test {
protected:
    void SetUp() override {
        Form2& main = testsupport::loadMainWindow();
        main.Label11[1].setCaption(QStringLiteral("名前 ：  本田 花子"));
        main.Label11[2].setCaption(QStringLiteral("ID    ：  M-12"));
        // The date is given with slashes and the end time below with colons, while the start time
        // already has its printed form. The header test expects 2024年05月17日 and 06時14分28秒, so the
        // report has to convert the first two and keep the third.
        main.Label11[4].setCaption(QStringLiteral("検査日  ：  2024/05/17"));
        main.Label11[5].setCaption(QStringLiteral("開始時刻 ：  06時08分28秒"));
        main.Label11[6].setCaption(QStringLiteral("終了時刻 ：  06:14:28"));
        main.Label17[6].setCaption(QStringLiteral("06分00秒"));
        // Gives 97, 96, 95 and 94, four different values, so that the header test can tell them
        // apart.
        for (int i = 0; i < 4; ++i) {
            main.live().Label30[i].setCaption(QString::number(97 - i));
        }
        Form10& settings = Forms::Form10();
        // The blanks around the reference are deliberate input: the page must read "基準値 = 90" and
        // the comparison must still work.
        settings.Label21[0].setCaption(QStringLiteral(" 90 "));
        settings.Label42[0].setCaption(QStringLiteral("測定間隔 =  1 秒"));
        settings.Label42[1].setCaption(QStringLiteral(" 1 秒　毎に印刷"));
        // The thinning is held twice, as the text of this box and as g_List_Thinning. Both are set
        // together here and in the main window's job test.
        settings.Combo18->setText(QStringLiteral("1"));
        g_List_Thinning = 1;
    }
    void TearDown() override {
        // The forms are reached through global accessors, so one left loaded would carry its
        // captions and its shown state into the next test. The g_Print_ arrays are not cleared
        // here and keep their contents until a test assigns them again.
        if (Forms::ActiveReport4_Loaded()) {
            Forms::ActiveReport4().unload();
        }
        if (Forms::Form22_Loaded()) {
            Forms::Form22().unload();
        }
    }

    // The print arrays as the print job leaves them for `samples` of the range and thinning 1,
    // printed into a PDF of the test folder.
    QString printList(const std::vector<ListSample>& samples) {
        // g_Print_Count gives the number of valid rows, not the array size. The arrays are ten
        // entries longer, and that tail holds zeros and empty times: one sample makes arrays of
        // 11.
        g_Print_Count = static_cast<int>(samples.size());
        g_Print_Spo2.assign(samples.size() + 10, 0);
        g_Print_Pulse.assign(samples.size() + 10, 0);
        g_Print_Time.assign(samples.size() + 10, QString());
        for (std::size_t k = 0; k < samples.size(); ++k) {
            g_Print_Spo2[k] = samples[k].spo2;
            g_Print_Pulse[k] = samples[k].pulse;
            g_Print_Time[k] = samples[k].time;
        }
        return printedList();
    }

    // Prints whatever the print arrays hold at the moment. The output name carries a "%1" for the
    // number of the print, and the path returned is that of number 1, such as list1.pdf. The
    // output is set back to empty afterwards so that a later print does not land in this file.
    QString printedList() {
        const QString pdf = testsupport::pathInProgramFolder(QStringLiteral("list%1.pdf"));
        platform::setDefaultPrinterOutput(pdf);
        // EXPECT rather than ASSERT, because a gtest ASSERT can only be used in a function that
        // returns void.
        EXPECT_TRUE(reports::runReport(reports::Report::ActiveReport4, {.print = true}));
        platform::setDefaultPrinterOutput(QString());
        return pdf.arg(1);
    }
};

TEST_F(DataListReport, RowsFillThreeGroupsOfFortyAndPagesOfOneHundredTwenty) {
    struct Case {
        int samples;
        std::vector<ListPageRows> pages;
    };
    ListPageRows fortyOne = {{1, 41}};
    for (int b = 2; b <= 40; ++b) {
        fortyOne.push_back({b});
    }
    // The counts sit at the edges: the smallest list, the first row of the second group, an
    // exactly full page, and the first row that needs a second page.
    const std::vector<Case> cases = {
        {1, {{{1}}}},
        {41, {fortyOne}},
        {120, {listFullPage(1)}},
        {121, {listFullPage(1), {{121}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.samples << " samples");
        std::vector<ListSample> samples;
        for (int i = 0; i < c.samples; ++i) {
            samples.push_back(listPlainSample(i));
        }
        const QString pdf = printList(samples);
        const int pages = static_cast<int>(c.pages.size());
        // Must stop the test on a wrong count, since the loop below asks for each expected page by
        // number.
        ASSERT_EQ(testsupport::pdfPageCount(pdf), pages);
        for (int p = 0; p < pages; ++p) {
            const QString text = testsupport::pdfText(pdf, p + 1);
            EXPECT_EQ(listRowsOfPage(text), c.pages[p]) << "page " << p + 1;
            EXPECT_TRUE(text.contains(QStringLiteral("測定データリスト")));
            EXPECT_TRUE(listFooterReads(text, p + 1, pages)) << text.toStdString();
        }
        // Row 121 shows the 121st sample, as row 1 the first.
        EXPECT_TRUE(testsupport::pdfText(pdf).contains(listPlainSample(c.samples - 1).time));
    }
}

// The print job's print that is not done is told, with the queue's reason when it has one: a
// file that cannot be written, or a queue that does not take the job.
TEST_F(DataListReport, APrintThatReachesNoPrinterIsToldToTheOperator) {
    // One valid row is enough, as the print is meant to fail. The arrays have the usual 11 entries
    // for one sample.
    g_Print_Count = 1;
    g_Print_Spo2.assign(11, 97);
    g_Print_Pulse.assign(11, 70);
    g_Print_Time.assign(11, QStringLiteral("10:00:01"));
    const struct {
        QString output;
        QString why;
    } cases[] = {
        {testsupport::pathInProgramFolder(QStringLiteral("no such folder/list.pdf")), {}},
        {QString(), QStringLiteral("既定 の プリンタ は 印刷 を 受け付けていません。\r")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        // The responder answers the message box in place of a user and records it for the checks
        // below. It and the rejecting queue live for one pass, so each case counts its own boxes.
        const platform::MsgBoxResponder answer(platform::vbOK);
        const testsupport::PrintQueueStandIn queue(testsupport::PrintQueueStandIn::Rejecting);
        // The queue rejects in both cases, but its reason is expected only for the empty output,
        // where the print goes to the queue. The path in a folder that does not exist fails as a
        // file and gives no reason.
        platform::setDefaultPrinterOutput(c.output);
        reports::runReport(reports::Report::ActiveReport4, {.print = true});
        platform::setDefaultPrinterOutput(QString());
        // Exactly one box: the failure is told once. The check also guards the access to
        // requests()[0].
        ASSERT_EQ(answer.requests().size(), 1u);
        EXPECT_EQ(answer.requests()[0].prompt,
                  QStringLiteral("報告書 を 印刷できませんでした。\r") + c.why +
                      QStringLiteral("プリンタ の 接続 と 設定 を 確認してください。"));
        EXPECT_EQ(answer.requests()[0].title, QStringLiteral("報告書"));
    }
}

TEST_F(DataListReport, StarsBelowTheReferenceAndMarksSamplesWithoutValue) {
    // The reference is 90. 89 gets a star and 90 does not, as only values below it are marked. 254
    // turns both values into "***" and gets no star, while 255 prints as a plain number. The next
    // three rows each lack one value and stay blank.
    const QString pdf = printList({
        {89, 70, QStringLiteral("10:00:01")},
        {90, 71, QStringLiteral("10:00:02")},
        {254, 72, QStringLiteral("10:00:03")},
        {255, 73, QStringLiteral("10:00:04")},
        {0, 74, QStringLiteral("10:00:05")},
        {96, 0, QStringLiteral("10:00:06")},
        {97, 76, QStringLiteral("  ")},
        {100, 77, QStringLiteral("10:00:08")},
    });
    const QString text = listFlat(testsupport::pdfText(pdf));
    EXPECT_TRUE(text.contains(QStringLiteral("★ 1 89 70 10:00:01"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" 2 90 71 10:00:02")));
    EXPECT_FALSE(text.contains(QStringLiteral("★ 2")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 3 *** *** 10:00:03")));
    EXPECT_FALSE(text.contains(QStringLiteral("★ 3")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 4 255 73 10:00:04")));
    // Rows without SpO2, pulse rate or time print nothing at all, not even their numbers.
    for (const char* gone : {"10:00:05", "10:00:06", " 5 ", " 6 ", " 7 ", " 74 ", " 76 "}) {
        // The blanks around the short needles make them match whole cells: " 5 " is not found in
        // "255".
        EXPECT_FALSE(text.contains(QLatin1String(gone))) << gone;
    }
    // The row keeps its number 8 although rows 5 to 7 are blank: numbers follow the position in
    // the arrays, not the rows printed.
    EXPECT_TRUE(text.contains(QStringLiteral(" 8 100 77 10:00:08")));
    EXPECT_TRUE(text.contains(QStringLiteral("基準値 = 90"))) << text.toStdString();
}

// The cells line up by their blanks: a two-digit value keeps one blank before it.
TEST(DataListRows, CellsOfARow) {
    using reports::datalist::rowCells;
    struct Case {
        int spo2;
        int pulse;
        QString time;
        QStringList cells;
    };
    // A value below 100 gets one blank in front and is not padded to three characters, so 7
    // becomes " 7". The time is trimmed, and an ideographic space alone counts as no time, which
    // empties the whole row.
    const std::vector<Case> cases = {
        {89, 7, QStringLiteral(" 10:00:00 "), {"★ 5", " 89", " 7", "10:00:00"}},
        {90, 120, QStringLiteral("10:00:00"), {"5", " 90", "120", "10:00:00"}},
        {254, 60, QStringLiteral("10:00:00"), {"5", "***", "***", "10:00:00"}},
        {0, 60, QStringLiteral("10:00:00"), {"", "", "", ""}},
        {95, 60, QStringLiteral("　"), {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        // The first argument counts from 0, so index 4 is numbered "5".
        const auto cells = rowCells(4, c.spo2, c.pulse, c.time, 90);
        EXPECT_EQ((QStringList{cells.number, cells.spo2, cells.pulse, cells.time}), c.cells)
            << c.spo2;
    }
    EXPECT_EQ(rowCells(4, 10, 60, QStringLiteral("10:00:00"), std::nullopt).number, "5")
        << "without a reference no row is marked";
}

TEST_F(DataListReport, HeaderComesFromTheLongRecordingWindowOnlyWhileItIsShown) {
    // The long recording's captions are filled before either case runs. The hidden case thus
    // proves that being filled is not enough and that the window must be shown.
    Form22& longRec = Forms::Form22();
    longRec.dataPage().Label11[1].setCaption(QStringLiteral("名前 ：  山田"));
    longRec.dataPage().Label11[4].setCaption(QStringLiteral("検査日  ：  2016年01月05日"));
    longRec.dataPage().Label11[5].setCaption(QStringLiteral("開始時刻 ：  23時00分00秒"));
    longRec.dataPage().Label17[6].setCaption(QStringLiteral("02時間00分00秒"));
    // The long recording's own extremes, unlike the main window's of another test.
    const int statistics[] = {26, 27, 33, 34};
    for (int i = 0; i < 4; ++i) {
        longRec.overviewPage().Label44[statistics[i]].setCaption(QString::number(188 + i));
    }
    struct Case {
        bool shown;
        QStringList present;
        QStringList absent;
    };
    // The absent lists catch a header mixed from both windows, and in the second case also
    // captions left from the first print.
    const std::vector<Case> cases = {
        {false,
         {"本田 花子", "M-12", "2024年05月17日", "06時08分28秒", "06時14分28秒", "06分00秒", "97",
          "96", "95", "94"},
         {"山田", "2016年01月05日", "188"}},
        {true,
         {"山田", "2016年01月05日", "23時00分00秒", "02時間00分00秒", "188", "189", "190", "191"},
         {"本田", "2024年05月17日", "97"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown ? "long recording shown" : "long recording hidden");
        if (c.shown) {
            longRec.showForm(false);
        } else {
            longRec.hideForm();
        }
        // The single row reads 1, 95, 60 and 10:00:00, so a 97 or 188 on the page cannot come from
        // the row.
        const QString text = testsupport::pdfText(printList({listPlainSample(0)}));
        for (const QString& p : c.present) {
            EXPECT_TRUE(text.contains(p)) << p.toStdString() << "\n" << text.toStdString();
        }
        for (const QString& a : c.absent) {
            EXPECT_FALSE(text.contains(a)) << a.toStdString();
        }
        EXPECT_TRUE(listFlat(text).contains(QStringLiteral("印刷間隔 = 1 秒 毎に印刷")));
    }
    ActiveReport4& report = Forms::ActiveReport4();
    const auto& tools = report.Toolbar();
    // The report's own tools are counted from the end of the toolbar, so tools in front of them do
    // not matter. At least three must exist for these indexes to be valid.
    ASSERT_GE(tools.count(), 3);
    EXPECT_EQ(tools.tool(tools.count() - 3).id, 990);
    EXPECT_EQ(tools.tool(tools.count() - 2).id, 991);
    EXPECT_EQ(tools.tool(tools.count() - 1).id, 992);
    EXPECT_EQ(report.tag(), QStringLiteral("測定データ リスト"));
}

// The main window's print job, its question answered "はい", lists every third of ten samples.
TEST_F(DataListReport, MainWindowJobListsEveryNthSampleOfTheRange) {
    Form2& main = Forms::Form2();
    // Twenty entries but only ten samples: the rest keeps pulse 0 and an empty time. Pulse 61 + i
    // and the time identify the sample behind each printed row.
    g_Sample_Spo2.assign(20, 95);
    g_Sample_Pulse.assign(20, 0);
    g_Sample_Time.assign(20, QString());
    for (int i = 0; i < 10; ++i) {
        g_Sample_Pulse[i] = 61 + i;
        g_Sample_Time[i] = listPlainSample(i).time;
    }
    g_Sample_Count = 10;
    g_Window_First = 0;
    g_Window_Samples = 10;
    g_Walk_Graph_Made = 0;
    main.Label17[24].setCaption(QStringLiteral(" 1 秒"));
    Forms::Form10().Combo18->setText(QStringLiteral("3"));
    g_List_Thinning = 3;
    g_Report_Action = 2;
    g_Report_Flag_Data_List = 1;

    const QString pdf = testsupport::pathInProgramFolder(QStringLiteral("job%1.pdf"));
    platform::setDefaultPrinterOutput(pdf);
    bool reopened = false;
    QTimer answerer;
    // Timer4_Timer shows modal windows and does not return while they are open, so a timer running
    // in their event loops has to answer them. It presses はい on the question, then notes that
    // Form14 has come up and hides it to let the job end.
    QObject::connect(&answerer, &QTimer::timeout, [&reopened] {
        if (Forms::MS_Form5_Loaded() && Forms::MS_Form5().isModalShown()) {
            testsupport::click(*Forms::MS_Form5().はい);
        } else if (Forms::Form14().isModalShown()) {
            reopened = true;
            Forms::Form14().hideForm();
        }
    });
    // Has to start before the job, because nothing after the next call runs until the windows are
    // closed.
    answerer.start(5);
    main.Timer4_Timer();
    answerer.stop();
    platform::setDefaultPrinterOutput(QString());
    EXPECT_TRUE(reopened);

    const QString text = testsupport::pdfText(pdf.arg(1));
    // Thinning 3 takes samples 0, 3, 6 and 9. They are numbered afresh from 1 to 4, with pulses
    // 61, 64, 67 and 70.
    EXPECT_EQ(listRowsOfPage(text), (ListPageRows{{1}, {2}, {3}, {4}}));
    const QString flat = listFlat(text);
    EXPECT_TRUE(flat.contains(QStringLiteral("1 95 61 10:00:00"))) << flat.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("2 95 64 10:00:03")));
    EXPECT_TRUE(flat.contains(QStringLiteral("3 95 67 10:00:06")));
    EXPECT_TRUE(flat.contains(QStringLiteral("4 95 70 10:00:09")));
    EXPECT_TRUE(flat.contains(QStringLiteral("間引き数 = 3")));
    // Samples one second apart with thinning 3 give a printed interval of 3 seconds.
    EXPECT_TRUE(flat.contains(QStringLiteral("印刷間隔 = 3 秒 毎に印刷")));
}

// The list's CSV writes the print arrays it was printed from: at most g_Csv_Count \ n + 1 lines
// of the thinned front, 254 as a number, numbered from 1 for the main window's test and from 0
// while the long-recording window is shown.
TEST_F(DataListReport, CsvWritesThePrintArraysNumberedByTheirWindow) {
    const int front[] = {89, 254, 97, 96, 95};
    g_Print_Spo2.assign(14, 0);
    g_Print_Pulse.assign(14, 0);
    g_Print_Time.assign(14, QString());
    for (int k = 0; k < 5; ++k) {
        g_Print_Spo2[k] = front[k];
        g_Print_Pulse[k] = 70 + k;
        g_Print_Time[k] = QTime(10, 0).addSecs(3 * k).toString(QStringLiteral("hh:mm:ss"));
    }
    g_Csv_Count = 10;
    g_Window_Samples = 10;
    g_List_Thinning = 3;
    Forms::Form22().dataPage().Label11[1].setCaption(QStringLiteral("名前 ：  山田"));
    struct Case {
        bool longRecording;
        const char* firstRow;
        const char* name;
    };
    // The main window's case has to come first: nothing in the loop hides Form22 again once the
    // second case has shown it.
    for (const Case& c : {Case{false, "       1", "本田 花子"}, Case{true, "       0", "山田"}}) {
        SCOPED_TRACE(c.longRecording ? "long recording" : "main window");
        if (c.longRecording) {
            Forms::Form22().showForm(false);
        }
        std::vector<platform::MsgBoxRequest> boxes;
        // Answers each box with OK and keeps them in order, so that boxes.front() is the first one
        // shown.
        platform::MsgBoxResponder answers{[&boxes](const platform::MsgBoxRequest& request) {
            boxes.push_back(request);
            return platform::vbOK;
        }};
        const QString path = testsupport::pathInProgramFolder(QStringLiteral("list.csv"));
        platform::FileDialogResponder dialog(path);
        ActiveReport4& report = Forms::ActiveReport4();
        report.run();
        // The third tool from the end, id 990, is the one that writes the CSV.
        report.clickTool(report.Toolbar().count() - 3);

        const QStringList lines = store::cp932::decode(testsupport::readFile(path))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // One heading line and four rows. Empty parts are skipped, so a line end at the end of the
        // file does not count as a line.
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[1], QStringLiteral("\"%1\",\" 89\",\" 70\",\"10:00:00\"").arg(c.firstRow));
        // The CSV keeps 254 and its pulse as numbers, where the printed list shows "***" for both.
        EXPECT_EQ(lines[2].section(u',', 1, 2), QStringLiteral("\"254\",\" 71\""));
        EXPECT_TRUE(lines[4].endsWith(QStringLiteral("\"10:00:09\"")));
        ASSERT_FALSE(boxes.empty());
        EXPECT_TRUE(boxes.front().prompt.startsWith(
            QStringLiteral("ＣＳＶ形式で ファイルを作成します。") + QString(20, u' ')));
        EXPECT_TRUE(boxes.front().prompt.contains(
            QStringLiteral("[    名前 ：  %1    ] ").arg(QString::fromUtf8(c.name))));
    }
}

}  // namespace
