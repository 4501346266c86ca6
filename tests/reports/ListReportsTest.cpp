#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>

#include "MainWindowSupport.h"
#include "PdfProbe.h"
#include "PrintQueueStandIn.h"
#include "TestFolder.h"
#include "common/HistoryGlobals.h"
#include "common/Module1_Palette.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "help/Form3.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "platform/VSFlexGrid.h"
#include "reports/ActiveReport2.h"
#include "reports/ActiveReport3.h"

namespace {

// A help page of `lines` lines "L0".."Ln-1", each in its own colour n, then "END" (unless
// `end` is false).
void listHelpPage(int lines, bool end) {
    Form3& help = Forms::Form3();
    help.SSPanel1->setCaption(QStringLiteral("  操作ヘルプ "));
    // All 180 labels are emptied first, so lines or an "END" from a longer page of an earlier case
    // cannot run on into this one.
    for (int i = 0; i < 180; ++i) {
        help.Label1[i].setCaption(QString());
    }
    for (int i = 0; i < lines; ++i) {
        help.Label1[i].setCaption(QStringLiteral("L%1").arg(i));
        help.Label1[i].setForeColor(static_cast<std::uint32_t>(i));
    }
    // A page of 180 lines has no label left for "END", so the bound keeps the index within the
    // labels whatever `end` says.
    if (end && lines < 180) {
        help.Label1[lines].setCaption(QStringLiteral("END"));
    }
}

// The help lines of a page, with their colours.
std::vector<std::pair<QString, std::uint32_t>> listHelpLines(const platform::ReportPage& page) {
    std::vector<std::pair<QString, std::uint32_t>> lines;
    for (const auto& band : page.bands()) {
        // Only detail bands carry help lines; the page's other bands, such as the one with the
        // title, are passed over.
        if (band.kind != platform::ReportSection::Detail) {
            continue;
        }
        const auto* label = dynamic_cast<const platform::ReportLabel*>(band.controls.at(0).get());
        lines.emplace_back(label->caption(), label->foreColour());
    }
    return lines;
}

// The lines a page should hold, with their colours: first `singles`, then `first` to `last`
// inclusive. For example ({0}, 50, 59) gives L0 followed by L50 to L59, eleven lines.
std::vector<std::pair<QString, std::uint32_t>> listExpected(std::initializer_list<int> singles,
                                                            int first, int last) {
    std::vector<std::pair<QString, std::uint32_t>> lines;
    for (int i : singles) {
        lines.emplace_back(QStringLiteral("L%1").arg(i), static_cast<std::uint32_t>(i));
    }
    for (int i = first; i <= last; ++i) {
        lines.emplace_back(QStringLiteral("L%1").arg(i), static_cast<std::uint32_t>(i));
    }
    return lines;
}

// Fills the main window's history grid with n tests; the test date of row r is given by
// `date(r)`.
void listHistoryRows(platform::VSFlexGrid& grid, int n,
                     const std::function<QString(int)>& date = {}) {
    grid.setCols(12);
    // Row 0 is the heading row, so n tests need n + 1 rows and are numbered from 1.
    grid.setRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        for (int c = 0; c < 12; ++c) {
            grid.setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        }
        // Column 6 is the test date and replaces the "r1c6" style of text written just before. An
        // empty `date` function gives every row the same ordinary date.
        grid.setTextMatrix(r, 6, date ? date(r) : QStringLiteral("2024/05/06"));
    }
}

// The report grids of each page: the texts of column 0 of rows 1 to 60 that are not empty.
std::vector<QStringList> listHistoryPages(const ActiveReport3& report) {
    std::vector<QStringList> pages;
    for (int p = 0; p < report.pageCount(); ++p) {
        QStringList rows;
        for (const auto& band : report.page(p).bands()) {
            if (band.kind != platform::ReportSection::Detail) {
                continue;
            }
            const auto& cells =
                dynamic_cast<const platform::ReportGridCells&>(*band.controls.at(0));
            // One heading row and 60 rows for tests, whether or not the page is full; unused rows
            // are left empty and skipped below.
            EXPECT_EQ(cells.rows(), 61);
            EXPECT_EQ(cells.cell(0, 6).text.trimmed(), QStringLiteral("検査日"));
            for (int r = 1; r < cells.rows(); ++r) {
                if (!cells.cell(r, 0).text.isEmpty()) {
                    rows << cells.cell(r, 0).text;
                }
            }
        }
        // A page without tests is still added, as an empty list, so that an end page can be told
        // from a missing one.
        pages.push_back(rows);
    }
    return pages;
}

// The column 0 texts of rows `first` to `last` inclusive, as listHistoryRows writes them; (61, 61)
// gives just "r61c0".
QStringList listRowNames(int first, int last) {
    QStringList rows;
    for (int r = first; r <= last; ++r) {
        rows << QStringLiteral("r%1c0").arg(r);
    }
    return rows;
}

}  // namespace

// The first page takes L0 to L49. A later page repeats L0 and then goes on with up to 50 new
// lines, so 60 lines give pages of 50 and 11. Exactly 50 lines add no second page, none at all
// still give one page, and 180 lines without "END" stop at the last label, on a fourth page of L0
// and L150 to L179.
TEST(HelpReport, FiftyLinesAPageAndEachNewPageOpensWithLineZero) {
    testsupport::loadMainWindow();
    struct Case {
        int lines;
        bool end;
        std::vector<std::vector<std::pair<QString, std::uint32_t>>> pages;
    };
    const std::vector<Case> cases = {
        {60, true, {listExpected({}, 0, 49), listExpected({0}, 50, 59)}},
        {50, true, {listExpected({}, 0, 49)}},
        {0, true, {{}}},
        {180,
         false,
         {listExpected({}, 0, 49), listExpected({0}, 50, 99), listExpected({0}, 100, 149),
          listExpected({0}, 150, 179)}},
    };
    for (const Case& c : cases) {
        listHelpPage(c.lines, c.end);
        auto* report = new ActiveReport2;
        report->run();
        SCOPED_TRACE(c.lines);
        // An ASSERT, because the loop indexes the expected pages by the report's own page count.
        ASSERT_EQ(report->pageCount(), static_cast<int>(c.pages.size()));
        for (int p = 0; p < report->pageCount(); ++p) {
            EXPECT_EQ(listHelpLines(report->page(p)), c.pages[p]) << "page " << p + 1;
            EXPECT_TRUE(report->page(p).texts().contains(QStringLiteral("操作ヘルプ")));
        }
        report->unload();
    }
}

// Printing to a file writes the copies out as pages, unlike the queue test below, where the file
// holds one copy and the queue multiplies it.
TEST(HelpReport, PrintedPdfShowsThePageNumbers) {
    testsupport::loadMainWindow();
    listHelpPage(60, true);
    auto* report = new ActiveReport2;
    // The `%1` stays in the path given to the printer and is filled with a number when the file is
    // written, so the first job is found under `path.arg(1)`.
    const QString path = testsupport::pathInProgramFolder("help%1.pdf");
    platform::setDefaultPrinterOutput(path);
    report->Printer().setCopies(3);
    // The report has not been run before, so printing has to lay out its pages itself.
    ASSERT_TRUE(report->printReport());
    // The output path outlasts this report, so it is set back before anything else prints.
    platform::setDefaultPrinterOutput(QString());
    EXPECT_EQ(testsupport::pdfPageCount(path.arg(1)), 6) << "three copies of two pages";
    // Page 2 of the file being the report's second page shows that the copies are collated;
    // otherwise it would be the first page again.
    const QString page2 = testsupport::pdfText(path.arg(1), 2);
    EXPECT_TRUE(page2.contains("L50"));
    EXPECT_TRUE(page2.simplified().contains("2 - 2"));
    report->unload();
}

// A print without a dialog hands the report to the system's queue once, the copies being the
// queue's own setting, and is told when the queue does not take it: one that refuses jobs, one
// that is stopped (it would hold the job and print nothing), none at all, a scheduler that is not
// running, one that fails in its own words (asked for in Japanese), or no CUPS on the machine.
TEST(HelpReport, TheQueueGetsThePreviewsPagesOnceOrTheOperatorIsToldWhy) {
    using Queue = testsupport::PrintQueueStandIn;
    testsupport::loadMainWindow();
    listHelpPage(60, true);
    // An empty `why` means success. Failing is the one state with both a hand-over and a reason:
    // the job reaches the print command, which then turns it down, whereas the other failures are
    // found before anything is handed over.
    const struct {
        Queue::State state;
        bool handedOver;
        QString why;
    } cases[] = {
        {Queue::Accepting, true, {}},
        {Queue::Rejecting, false,
         QStringLiteral("既定 の プリンタ は 印刷 を 受け付けていません。")},
        {Queue::Stopped, false, QStringLiteral("既定 の プリンタ は 停止しています。")},
        {Queue::Missing, false, QStringLiteral("既定 の プリンタ が ありません。")},
        {Queue::Down, false, QStringLiteral("印刷 の 仕組み (CUPS) が 動いていません。")},
        {Queue::Failing, true, QStringLiteral("宛先 \"PDF\" はジョブを受け付けていません。")},
        {Queue::Absent, false, QStringLiteral("印刷 の 仕組み (CUPS) が ありません。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        auto* report = new ActiveReport2;
        report->run();
        ASSERT_EQ(report->pageCount(), 2);
        const Queue queue(c.state);
        const platform::MsgBoxResponder boxes(platform::vbOK);
        report->Printer().setCopies(3);
        EXPECT_EQ(report->printReport(), c.why.isEmpty());
        const QStringList args = queue.args();
        EXPECT_EQ(!args.isEmpty(), c.handedOver);
        if (c.handedOver) {
            // The 3 copies travel as an option of the job while its file keeps 2 pages. Copies in
            // the file as well would print three times three.
            EXPECT_EQ(args.mid(args.indexOf(QStringLiteral("-n")), 2), (QStringList{"-n", "3"}));
            EXPECT_TRUE(args.contains(QStringLiteral("collate=true")));
            EXPECT_EQ(testsupport::pdfPageCount(queue.job()), 2) << "one copy of two pages";
            EXPECT_TRUE(testsupport::pdfText(queue.job(), 2).contains(QStringLiteral("L50")));
        }
        if (c.why.isEmpty()) {
            EXPECT_TRUE(boxes.requests().empty());
        } else {
            ASSERT_EQ(boxes.requests().size(), 1u);
            // The box text is a fixed opening, the reason for this state and a fixed piece of
            // advice, parted by carriage returns.
            EXPECT_EQ(boxes.requests()[0].prompt,
                      QStringLiteral("報告書 を 印刷できませんでした。\r") + c.why +
                          QStringLiteral("\rプリンタ の 接続 と 設定 を 確認してください。"));
            EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("報告書"));
        }
        report->unload();
    }
}

// Unlike the help report, a full last page is followed by an empty one: 60 rows give pages of 60
// and 0, 61 rows give 60 and 1. An empty list still gives a single page.
TEST(HistoryReport, SixtyRowsAPageAndAnEndPageAfterAFullOne) {
    Form2& form = testsupport::loadMainWindow();
    struct Case {
        int rows;
        std::vector<QStringList> pages;
    };
    const std::vector<Case> cases = {
        {0, {{}}},
        {60, {listRowNames(1, 60), {}}},
        {61, {listRowNames(1, 60), listRowNames(61, 61)}},
    };
    for (const Case& c : cases) {
        listHistoryRows(*form.history().vsFlexGrid2, c.rows);
        g_List_File_Count = c.rows;
        auto* report = new ActiveReport3;
        report->run();
        EXPECT_EQ(listHistoryPages(*report), c.pages) << c.rows << " rows";
        report->unload();
    }
}

// Rows are coloured by the form of their date: the "yyyy/mm/dd" placeholder, with or without
// spaces around it, gets 255, a date with hyphens 0x8000 and one with slashes 0. In monochrome the
// first two turn to greys and 0 stays as it is.
TEST(HistoryReport, RowsTakeTheColourOfTheirTestDate) {
    Form2& form = testsupport::loadMainWindow();
    // Indexed by row number, so entry 0 stands for the heading row and is not used; the same holds
    // for `expected` below.
    const QStringList dates = {"", " yyyy/mm/dd ", "2024-05-06", "2024/05/06", "yyyy/mm/dd"};
    listHistoryRows(*form.history().vsFlexGrid2, 4, [&](int r) { return dates[r]; });
    g_List_File_Count = 4;
    for (int mono : {0, 1}) {
        g_Print_Mono = mono;
        auto* report = new ActiveReport3;
        report->run();
        const auto& cells = dynamic_cast<const platform::ReportGridCells&>(
            *report->page(0).bands().at(1).controls.at(0));
        const std::uint32_t expected[] = {0, mono ? 0x808080u : 255u, mono ? 0x404040u : 0x8000u, 0,
                                          mono ? 0x808080u : 255u};
        for (int r = 1; r <= 4; ++r) {
            for (int c = 0; c <= 10; ++c) {
                EXPECT_EQ(cells.cell(r, c).fore, expected[r]) << "row " << r << " mono " << mono;
            }
        }
        report->unload();
    }
    // The loop ends with monochrome on. The setting is global, so it is turned off again for
    // whatever runs next.
    g_Print_Mono = 0;
    Module1::Graph_Colour_Set();
}

// Row 4 has no text in column 1 and ends the list, but is itself still printed; row 5 is left out.
// The report must find this end without writing it to g_List_File_Count, which other code shares.
TEST(HistoryReport, EmptyIdBeforeTheLastRowEndsTheListWithoutLoweringTheSharedCount) {
    Form2& form = testsupport::loadMainWindow();
    listHistoryRows(*form.history().vsFlexGrid2, 5);
    form.history().vsFlexGrid2->setTextMatrix(4, 1, QString());
    g_List_File_Count = 5;
    auto* report = new ActiveReport3;
    report->run();
    EXPECT_EQ(listHistoryPages(*report), (std::vector<QStringList>{listRowNames(1, 4)}));
    EXPECT_EQ(g_List_File_Count, 5);
    // Running the same object again must start from the first row with no pages left over from the
    // first run.
    report->run();
    EXPECT_EQ(listHistoryPages(*report), (std::vector<QStringList>{listRowNames(1, 4)}))
        << "a second run prints the same";
    report->unload();
}

// A list given by setList takes the place of the main window's grid and of the global count: the
// two "x" rows are printed although the main window holds three "r" rows.
TEST(HistoryReport, PrintsTheListOfTheWindowThatAsked) {
    Form2& form = testsupport::loadMainWindow();
    listHistoryRows(*form.history().vsFlexGrid2, 3);
    g_List_File_Count = 3;
    platform::VSFlexGrid other;
    other.setCols(12);
    other.setRows(3);
    for (int r = 1; r <= 2; ++r) {
        for (int c = 0; c < 12; ++c) {
            other.setTextMatrix(r, c, QStringLiteral("x%1c%2").arg(r).arg(c));
        }
    }
    auto* report = new ActiveReport3;
    // The list has to be set before the run. The report is given the grid's address, and `other`
    // lives until after the report is unloaded.
    report->setList(&other, 2);
    report->run();
    EXPECT_EQ(listHistoryPages(*report), (std::vector<QStringList>{{"x1c0", "x2c0"}}));
    report->unload();
}

// With automatic naming on, the PDF tool takes its file name from the main window's test fields,
// so no file dialog is answered here. With both fields emptied the expected name is 2.PDF, and 61
// rows make it two pages long.
TEST(HistoryReport, PdfToolWritesTwoPdfInData0FromTheMainWindowsTest) {
    Form2& form = testsupport::loadMainWindow();
    listHistoryRows(*form.history().vsFlexGrid2, 61);
    g_List_File_Count = 61;
    form.testData().Text2[0].setText(QString());
    form.testData().Text2[6].setText(QString());
    g_Start_Dir = QDir::currentPath();
    // The folder has to be there before the tool writes into it; mkpath also succeeds when it
    // already exists.
    QDir().mkpath(QStringLiteral("data0"));
    g_Pdf_Auto_Name = 1;
    platform::MsgBoxResponder yes(platform::vbYes);
    // QPointer turns null if the object is destroyed, so the last check can ask about the report
    // without touching freed memory.
    QPointer<ActiveReport3> report(new ActiveReport3);
    report->run();
    for (int i = 0; i < report->Toolbar().count(); ++i) {
        // The tool is looked up by its id, and the loop stops right after the click because the
        // tool closes the report whose toolbar is being walked.
        if (report->Toolbar().tool(i).id == reports::tool::kPdf) {
            report->clickTool(i);
            break;
        }
    }
    const QString path = testsupport::pathInProgramFolder("data0/2.PDF");
    EXPECT_EQ(testsupport::pdfPageCount(path), 2);
    EXPECT_TRUE(testsupport::pdfText(path, 2).contains("r61c2"));
    EXPECT_TRUE(report && report->isReleased());
}

// A file is written only when the question gets "yes" and the dialog a name. Both refusals end
// after the first box, while a written file brings up a second one. The report is closed in all
// three cases.
TEST(HelpReport, PdfToolWritesOnlyAfterYesAndAName) {
    testsupport::loadMainWindow();
    listHelpPage(10, true);
    struct Case {
        int answer;
        const char* name;
        bool written;
    };
    const Case cases[] = {
        {platform::vbNo, "help.pdf", false},
        {platform::vbYes, "", false},
        {platform::vbYes, "help.pdf", true},
    };
    for (const Case& c : cases) {
        // Removed before each case, so that a file from an earlier case or run cannot pass for one
        // written now.
        QFile::remove(testsupport::pathInProgramFolder("help.pdf"));
        std::vector<platform::MsgBoxRequest> boxes;
        // Records each box and gives the same answer to all of them, so the box after a written
        // file is answered with "yes" as well.
        platform::MsgBoxResponder answers([&](const platform::MsgBoxRequest& request) {
            boxes.push_back(request);
            return c.answer;
        });
        const QString name = *c.name ? testsupport::pathInProgramFolder(c.name) : QString();
        platform::FileDialogResponder dialog(name);
        QPointer<ActiveReport2> report(new ActiveReport2);
        report->run();
        // Here the PDF tool is reached by its place, second from the end of the toolbar, so a tool
        // added behind it would shift this click.
        report->clickTool(report->Toolbar().count() - 2);
        EXPECT_EQ(QFile::exists(testsupport::pathInProgramFolder("help.pdf")), c.written);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.front().title, QStringLiteral("PDFフィァイル"));
        EXPECT_EQ(boxes.size(), c.written ? 2u : 1u);
        EXPECT_TRUE(report && report->isReleased()) << "the tool closes the report";
    }
}
