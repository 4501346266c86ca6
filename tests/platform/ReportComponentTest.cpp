/*
 * Exercises report components from layout to output, through small fixture reports that build
 * their sections in the constructor and fill the detail in event handlers. A run calls those
 * handlers and leaves pages, which the tests read directly or export to PDF and read back as text,
 * word boxes or ink. Printing goes through the same handlers but writes straight to the output, so
 * those tests look at the file and the fixture's counters. Positions and sizes are in twips, and
 * several expected values follow from the heights and the order of controls set in the fixtures.
 */
#include "platform/ReportComponent.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "PageInk.h"
#include "PdfProbe.h"
#include "TestFolder.h"
#include "platform/VSFlexGrid.h"

using platform::ReportComponent;
using platform::ReportLabel;
using platform::ReportSection;

namespace {

// A list report: a title in the page header, one line a detail, a footer of the page number
// and, unless left out, the page count. The detail prints `lines` lines and asks for a new page
// after every `breakEvery`-th (0: never).
class reportListFixture : public ReportComponent {
public:
    // The order of the additions matters: the look-up test expects numbers that run over the
    // sections first and then over the controls, section by section. The heights matter too, since
    // the header's 500 and the footer's 400 set how many lines fit on a page.
    reportListFixture(int lines, int breakEvery, int detailHeight = 270, bool pageCount = true)
        : m_lines(lines), m_breakEvery(breakEvery) {
        auto& header = addSection(ReportSection::PageHeader, "PageHeader", 500);
        header.add<ReportLabel>("Title", 567, 100, 5000, 283).setCaption("見出し");
        header.addLine("Line1", 567, 425, 10913, 425);
        addSection(ReportSection::Detail, "Detail", detailHeight)
            .add<ReportLabel>("Line", 567, 0, 8000, 240);
        auto& footer = addSection(ReportSection::PageFooter, "PageFooter", 400);
        // The captions "1" and "1000" are only design text: on output the summary setting replaces
        // them, so page 2 of 3 reads "2 - 3" across the three footer labels.
        footer.add<ReportLabel>("Field1", 4800, 100, 700, 283)
            .setSummary(ReportLabel::PageNumber)
            .setCaption("1");
        footer.add<ReportLabel>("Dash", 5528, 100, 283, 283).setCaption("-");
        // Leaving Field2 out gives a layout that needs no total, which the printing test uses to
        // show that such a report is run once.
        if (pageCount) {
            footer.add<ReportLabel>("Field2", 5811, 100, 700, 283)
                .setSummary(ReportLabel::PageCount)
                .setCaption("1000");
        }
    }

    // Tool ids in the order they were clicked, noted before the handler acts on them.
    std::vector<std::int16_t> clicked;
    int starts = 0;
    int ends = 0;
    int pageStarts = 0;
    // Lines the detail prints more at every start, as a source that changes between runs.
    int linesAddedEachStart = 0;

protected:
    void ActiveReport_ReportStart() override {
        ++starts;
        m_next = 0;
        // The growth stays in m_lines from run to run: 50 lines with 50 added give 100 at the
        // first start and 150 at the second.
        m_lines += linesAddedEachStart;
        // add() yields the new tool's index, through which the tool gets the id that the click
        // handler below looks for.
        Toolbar().tool(Toolbar().add("★ 閉じる")).id = 992;
    }
    void ActiveReport_PageStart() override { ++pageStarts; }
    void ActiveReport_ReportEnd() override { ++ends; }
    // Prints one line a call and asks to be called again. The call after the last line returns
    // without asking, which ends the detail and adds no line, although the label still holds the
    // last caption.
    void Detail_Format() override {
        if (m_next >= m_lines) {
            return;
        }
        label("Line").setCaption(QStringLiteral("行%1").arg(m_next));
        ++m_next;
        Detail().setPrintOnceMore();
        const bool breakAfter = m_breakEvery > 0 && m_next % m_breakEvery == 0;
        Detail().setNewPage(breakAfter ? ReportSection::NewPageAfter : ReportSection::NewPageNone);
    }
    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override {
        clicked.push_back(tool.id);
        if (tool.id == 992) {
            unload();
        }
    }

private:
    // Lines to print in a run; unlike m_next it is not reset at a start.
    int m_lines;
    int m_breakEvery;
    int m_next = 0;
};

// The detail lines of a page ("行n" captions), in order.
QStringList reportDetailLines(const platform::ReportPage& page) {
    QStringList lines;
    // The texts of a page include those of its header and footer, so the prefix is what picks out
    // the detail. A new fixed caption starting with the same character would be counted as a line.
    for (const QString& text : page.texts()) {
        if (text.startsWith(QStringLiteral("行"))) {
            lines << text;
        }
    }
    return lines;
}

// Both ends are included: 4 and 7 give four captions. A first above last gives an empty list.
QStringList reportLineRange(int first, int last) {
    QStringList lines;
    for (int i = first; i <= last; ++i) {
        lines << QStringLiteral("行%1").arg(i);
    }
    return lines;
}

}  // namespace

TEST(ReportLayout, DetailRepeatsWhileAskedAndBreaksPagesWhereAskedOrFull) {
    struct Case {
        int lines;
        int breakEvery;
        int detailHeight;
        std::vector<std::pair<int, int>> pages;  // first and last line of each page
    };
    // A4 between 720-twip margins: 16838 - 1440 - 500 header - 400 footer = 14498 twips of
    // detail, 53 lines of 270, 4 of 3000.
    const std::vector<Case> cases = {
        {0, 0, 270, {}},
        {1, 0, 270, {{0, 0}}},
        {10, 4, 270, {{0, 3}, {4, 7}, {8, 9}}},
        {8, 4, 270, {{0, 3}, {4, 7}}},  // a break after the last line adds no empty page
        {60, 0, 270, {{0, 52}, {53, 59}}},
        {9, 0, 3000, {{0, 3}, {4, 7}, {8, 8}}},
    };
    for (const Case& c : cases) {
        reportListFixture report(c.lines, c.breakEvery, c.detailHeight);
        report.run();
        SCOPED_TRACE(testing::Message() << c.lines << " lines, break " << c.breakEvery);
        // A report without lines still has one page, hence the lower bound of 1 for the case whose
        // page list is empty. The loop below then checks nothing for that case.
        ASSERT_EQ(report.pageCount(), std::max<int>(1, static_cast<int>(c.pages.size())));
        for (std::size_t p = 0; p < c.pages.size(); ++p) {
            EXPECT_EQ(reportDetailLines(report.page(static_cast<int>(p))),
                      reportLineRange(c.pages[p].first, c.pages[p].second))
                << "page " << p + 1;
            EXPECT_TRUE(report.page(static_cast<int>(p)).texts().contains("見出し"));
        }
        // Holds because each report here is run once; the counters add up over runs.
        EXPECT_EQ(report.pageStarts, report.pageCount());
        EXPECT_EQ(report.starts, 1);
        EXPECT_EQ(report.ends, 1);
    }
}

// Runs the same report twice: the second run must replace the pages and tools of the first, not
// add to them. The captions 0 to 2 also show that each printed line keeps its own text, though a
// single label is rewritten for all of them.
TEST(ReportLayout, EachOutputKeepsTheControlsAsTheyWereThenAndARunStartsAfresh) {
    reportListFixture report(3, 0);
    report.run();
    report.run();
    ASSERT_EQ(report.pageCount(), 1);
    EXPECT_EQ(reportDetailLines(report.page(0)), reportLineRange(0, 2));
    // Every run appends the report's tools anew after the component's own.
    int closeTools = 0;
    for (int i = 0; i < report.Toolbar().count(); ++i) {
        closeTools += report.Toolbar().tool(i).id == 992;
    }
    EXPECT_EQ(closeTools, 1);
    // The report's own tool comes last, which the preview test relies on when it clicks the tool
    // at count() - 1.
    EXPECT_EQ(report.Toolbar().tool(report.Toolbar().count() - 1).id, 992);
}

// Sections take 4000 to 4002 and the six controls 4003 to 4008: Title, Line1, Line, Field1, Dash,
// Field2. Adding or moving a control in the fixture shifts these numbers.
TEST(ReportLayout, ControlsAreFoundByNameAndLayoutNumber) {
    reportListFixture report(1, 0);
    EXPECT_EQ(report.sectionByNumber(4000)->name(), "PageHeader");
    EXPECT_EQ(report.sectionByNumber(4002)->name(), "PageFooter");
    // 4003 is in use, but by a control, so the look-up for sections finds nothing.
    EXPECT_EQ(report.sectionByNumber(4003), nullptr);
    EXPECT_EQ(report.controlByNumber(4003)->name(), "Title");
    EXPECT_EQ(report.controlByNumber(4005)->name(), "Line");
    EXPECT_EQ(report.layoutNumber(report.label("Field2")), 4008);
    EXPECT_EQ(report.controlByNumber(4009), nullptr);
    // The name exists but belongs to a label, so asking for a line gives null, whereas label()
    // throws for a name it cannot find.
    EXPECT_EQ(report.find<platform::ReportLine>("Title"), nullptr);
    EXPECT_THROW(report.label("Label99"), std::out_of_range);
    // The look-up that just failed must not be remembered as a miss, or the new control would stay
    // hidden.
    auto& late = report.PageHeader().add<ReportLabel>("Label99", 0, 0, 100, 100);
    EXPECT_EQ(&report.label("Label99"), &late) << "a control added after a failed look-up";
}

// A rule kept in a layout at no length prints nothing, not a dot of its pen; a short one prints.
TEST(ReportOutput, RuleShrunkToAPointPrintsNothing) {
    // Paints a horizontal line from x 150 to x2 and counts the dark pixels. The scale of 0.1
    // brings it into the 40-pixel image: an end at 300 lands on pixel 30, while an end at 150
    // leaves both ends on pixel 15.
    const auto inked = [](int x2) {
        platform::ReportLine line;
        line.setEnds(150, 150, x2, 150);
        line.setLineWeight(4);
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(0.1, 0.1);
        line.paint(painter);
        // Painting is ended before the pixels are read, so that the image holds the finished
        // drawing.
        painter.end();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        return dark;
    };
    EXPECT_EQ(inked(150), 0);
    EXPECT_GT(inked(300), 0);
}

TEST(ReportOutput, PdfHoldsEveryPageWithItsNumbers) {
    reportListFixture report(10, 4);
    report.run();
    const QString path = testsupport::pathInProgramFolder("list.pdf");
    platform::ReportPdfExport pdf;
    pdf.setFileName(path);
    ASSERT_TRUE(pdf.exportPages(report));
    EXPECT_EQ(testsupport::pdfPageCount(path), 3);
    const QString page2 = testsupport::pdfText(path, 2);
    EXPECT_TRUE(page2.contains("見出し"));
    EXPECT_TRUE(page2.contains("行4"));
    EXPECT_TRUE(page2.contains("行7"));
    EXPECT_FALSE(page2.contains("行8"));
    // simplified() folds the gaps between the three footer labels into single blanks before the
    // comparison.
    EXPECT_TRUE(page2.simplified().contains("2 - 3")) << page2.toStdString();
}

// Formula captions whose small "2" the layout puts over the letters it follows, as fonts wider
// than the designed ones leave it: left-aligned with blanks after the letters, right-aligned
// with nothing after them, and one blank only after "PaCO". The subscripts print red.
class reportFormulaFixture : public ReportComponent {
public:
    struct Pair {
        const char* base;
        const char* two;
        // The band of the page searched for this pair, in twips. It must hold the whole subscript
        // and touch no other pair: RightTwo starts at 1045 and is 142 high, so it ends at 1187,
        // below its base label's end at 1180, and the band runs to 1190.
        int top, bottom;
        // Whether black letters are expected to the right of the subscript.
        bool textAfter;
    };
    static constexpr Pair kPairs[] = {{"Left", "LeftTwo", 300, 584, true},
                                      {"Right", "RightTwo", 1000, 1190, false},
                                      {"Tight", "TightTwo", 1500, 1784, true}};

    reportFormulaFixture() {
        // With no margins, and the section first on the page, a control's position is also its
        // position on the paper, so the test can turn the values in kPairs straight into dots.
        PageSettings().leftMargin = 0;
        PageSettings().topMargin = 0;
        auto& page = addSection(ReportSection::PageHeader, "PageHeader", 3000);
        const QString font = QStringLiteral("ＭＳ Ｐゴシック");
        page.add<ReportLabel>("Left", 567, 300, 1417, 284).setCaption("SpO  (%)").setFont(font, 9);
        // Names the base label and the letters in its caption that the subscript follows; the
        // given left position alone would put the "2" over them in a wide font.
        two(page, "LeftTwo", 800, 360, 6).setSubscriptOf("Left", "SpO");
        page.add<ReportLabel>("Right", 383, 1000, 360, 180)
            .setCaption("SpO")
            .setFont(font, 8)
            .setAlignment(ReportLabel::AlignRight);
        two(page, "RightTwo", 694, 1045, 4).setSubscriptOf("Right", "SpO");
        page.add<ReportLabel>("Tight", 567, 1500, 1417, 284)
            .setCaption("PaCO (mmHg)：")
            .setFont(font, 9);
        two(page, "TightTwo", 880, 1563, 6).setSubscriptOf("Tight", "PaCO");
        addSection(ReportSection::Detail, "Detail", 0);
    }

private:
    static ReportLabel& two(ReportSection& page, const char* name, int left, int top,
                            double points) {
        // The colour has red in its lowest byte. Red sets the subscript apart from the black
        // letters when ink is counted.
        return page.add<ReportLabel>(name, left, top, 142, 142)
            .setCaption("2")
            .setFont(QStringLiteral("ＭＳ Ｐゴシック"), points)
            .setForeColour(0x0000FF);
    }
};

// Exported and printed alike, each "2" stands clear of every letter of its caption, and the
// letters after it still print beside it.
TEST(ReportOutput, SubscriptsPrintAfterTheirLettersNotOverThem) {
    constexpr int kDpi = 600;
    // An inch has 1440 twips, so at 600 dots an inch a band starting at 300 twips begins at dot
    // 125.
    const double k = testsupport::dotsPerTwip(kDpi);
    const QString exported = testsupport::pathInProgramFolder("formula.pdf");
    const QString printed = testsupport::pathInProgramFolder("formula-printed.pdf");
    reportFormulaFixture report;
    report.run();
    platform::ReportPdfExport pdf;
    pdf.setFileName(exported);
    ASSERT_TRUE(pdf.exportPages(report));
    report.Printer().setOutputFileName(printed);
    ASSERT_TRUE(report.printReport());
    for (const QString& path : {exported, printed}) {
        SCOPED_TRACE(path.toStdString());
        const QImage page = testsupport::renderedPdfArea(path, 1, kDpi, QRect(0, 0, 3000, 2000));
        ASSERT_FALSE(page.isNull());
        for (const auto& pair : reportFormulaFixture::kPairs) {
            SCOPED_TRACE(pair.base);
            const QRect row(0, int(pair.top * k), page.width(), int((pair.bottom - pair.top) * k));
            const QRect two = testsupport::inkBox(page, row, testsupport::isRedInk);
            ASSERT_FALSE(two.isEmpty());
            // No black dot may lie within the box around the red ink. The two checks that follow
            // keep this from passing merely because the letters are missing.
            EXPECT_EQ(testsupport::inkDots(page, two, testsupport::isBlackInk), 0);
            // The letters it follows end left of it.
            EXPECT_GT(testsupport::inkDots(page, QRect(0, row.top(), two.left(), row.height()),
                                           testsupport::isBlackInk),
                      0);
            // QRect::right() is the last column inside the box, so the search starts one further
            // on.
            const QRect after(two.right() + 1, row.top(), page.width(), row.height());
            EXPECT_EQ(testsupport::inkDots(page, after, testsupport::isBlackInk) > 0,
                      pair.textAfter);
        }
        // The subscript must also come at its place in the text, directly after its letters, so
        // that the formula can be read and searched as one piece.
        EXPECT_TRUE(testsupport::pdfText(path).contains(QStringLiteral("PaCO2 (mmHg)：")))
            << testsupport::pdfText(path).toStdString();
    }
}

// Three one-line fields of 1000 twips at 9 pt: a text too long for its box that shrinks, the
// same text left as it is, and a short text that shrinks.
class reportShrinkFixture : public ReportComponent {
public:
    // Left edge and width shared by the three fields, so that the test can compute their right
    // edge, 567 + 1000 = 1567 twips.
    static constexpr int kLeft = 567;
    static constexpr int kWidth = 1000;

    reportShrinkFixture() {
        // No margins, so that word positions in the PDF compare directly with the positions given
        // here.
        PageSettings().leftMargin = 0;
        PageSettings().topMargin = 0;
        auto& page = addSection(ReportSection::PageHeader, "PageHeader", 2000);
        const QString font = QStringLiteral("ＭＳ Ｐゴシック");
        const QString longText = QStringLiteral("身長：165.00 cm");
        page.add<ReportLabel>("Shrunk", kLeft, 300, kWidth, 284)
            .setCaption(longText)
            .setFont(font, 9)
            .setShrinkToFit(true);
        page.add<ReportLabel>("Kept", kLeft, 800, kWidth, 284)
            .setCaption(longText)
            .setFont(font, 9);
        page.add<ReportLabel>("Short", kLeft, 1300, kWidth, 284)
            .setCaption(QStringLiteral("体重"))
            .setFont(font, 9)
            .setShrinkToFit(true);
        addSection(ReportSection::Detail, "Detail", 0);
    }
};

// A field that shrinks to fit ends its whole text inside its box at a smaller size; a text that
// fits keeps its size, and without the setting the text runs on at its size.
TEST(ReportOutput, ShrinkToFitEndsTheTextInsideItsBox) {
    const QString path = testsupport::pathInProgramFolder("shrink.pdf");
    reportShrinkFixture report;
    report.run();
    platform::ReportPdfExport pdf;
    pdf.setFileName(path);
    ASSERT_TRUE(pdf.exportPages(report));
    // Collects the words of one field by their top edge. PDF positions are in points of 20 twips,
    // hence the factor. For top 300 it takes 280 up to 584, one point of slack above the box, and
    // stays clear of the next field at 800.
    const auto rowWords = [&path](int top) {
        std::vector<testsupport::PdfWord> row;
        for (const testsupport::PdfWord& w : testsupport::pdfWords(path, 1)) {
            if (w.yMin * 20 >= top - 20 && w.yMin * 20 < top + 284) {
                row.push_back(w);
            }
        }
        return row;
    };
    const auto shrunk = rowWords(300);
    const auto kept = rowWords(800);
    const auto shortText = rowWords(1300);
    // front() and back() below are undefined on an empty vector, so these checks have to stop the
    // test first.
    ASSERT_FALSE(shrunk.empty());
    ASSERT_FALSE(kept.empty());
    ASSERT_EQ(shortText.size(), 1u);
    // The last word is still there, so the text was made smaller and not cut off.
    EXPECT_EQ(shrunk.back().text, QStringLiteral("cm"));
    EXPECT_LE(shrunk.back().xMax * 20, reportShrinkFixture::kLeft + reportShrinkFixture::kWidth);
    EXPECT_GT(kept.back().xMax * 20, reportShrinkFixture::kLeft + reportShrinkFixture::kWidth);
    const auto height = [](const testsupport::PdfWord& w) { return w.yMax - w.yMin; };
    EXPECT_LT(height(shrunk.front()), height(kept.front()));
    // The short text has the setting too, yet must come out as high as the unshrunk one.
    EXPECT_DOUBLE_EQ(height(shortText.front()), height(kept.front()));
}

// The export reports failure through its result and does not create the missing folder.
TEST(ReportOutput, PdfToAFolderThatIsMissingFails) {
    reportListFixture report(1, 0);
    report.run();
    platform::ReportPdfExport pdf;
    pdf.setFileName(testsupport::pathInProgramFolder("missing/list.pdf"));
    EXPECT_FALSE(pdf.exportPages(report));
    EXPECT_FALSE(QFile::exists(pdf.fileName()));
}

// Printed pages are not kept, yet every copy's footer holds its page number and the count.
TEST(ReportOutput, PrintWithoutADialogGivesEveryCopyToThePrinterWithItsNumbers) {
    // The %1 is filled with the number of the print: the first report goes to file 1 and the
    // second to file 2, as the page counts below show.
    const QString path = testsupport::pathInProgramFolder("printed%1.pdf");
    platform::setDefaultPrinterOutput(path);
    reportListFixture report(10, 4);
    report.Printer().setCopies(3);
    ASSERT_TRUE(report.printReport());
    reportListFixture single(1, 0, 270, false);
    ASSERT_TRUE(single.printReport());
    platform::setDefaultPrinterOutput(QString());
    // Three pages in three copies.
    ASSERT_EQ(testsupport::pdfPageCount(path.arg(1)), 9);
    for (int page = 1; page <= 9; ++page) {
        const QString text = testsupport::pdfText(path.arg(1), page);
        // The copies follow one another as whole sets. Page 5 of the file gives 4 % 3 + 1 = 2, the
        // second page of the second copy, whose first line is (2 - 1) * 4 = 4.
        const int number = (page - 1) % 3 + 1;
        EXPECT_TRUE(text.simplified().contains(QStringLiteral("%1 - 3").arg(number)))
            << page << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("行%1").arg((number - 1) * 4)));
    }
    EXPECT_EQ(report.pageCount(), 0) << "a print keeps no page";
    EXPECT_EQ(testsupport::pdfPageCount(path.arg(2)), 1);
    EXPECT_EQ(single.starts, 1) << "a layout that prints no page count is run once";
}

// A layout whose sources change between its counting run and its printing run would print
// wrong page counts: the print is refused instead of passing for done.
TEST(ReportOutput, PrintWhoseLayoutChangedWhileCountedIsRefused) {
    const QString path = testsupport::pathInProgramFolder("changed.pdf");
    reportListFixture report(50, 0);
    // At 53 lines a page, the first start has 100 lines on 2 pages and the second 150 lines on 3,
    // so the total that was counted no longer fits.
    report.linesAddedEachStart = 50;
    report.Printer().setOutputFileName(path);
    int refused = 0;
    QObject::connect(&report, &ReportComponent::printRefused, [&refused] { ++refused; });
    EXPECT_FALSE(report.printReport());
    EXPECT_EQ(refused, 1);
    // The lines already added stay, but both runs of the next print now have 150 lines and agree,
    // so it goes through and no further refusal is signalled.
    report.linesAddedEachStart = 0;
    EXPECT_TRUE(report.printReport());
    EXPECT_EQ(refused, 1);
}

TEST(ReportPreview, ModalShowReturnsWhenAToolUnloadsTheReport) {
    // Allocated on the heap because unloading hands the report over for deletion; nothing here
    // deletes it directly.
    auto* report = new reportListFixture(3, 0);
    bool closedInside = false;
    // Waits for the event loop that showModal() runs, so the clicks happen while the report is
    // shown.
    QTimer::singleShot(0, report, [report, &closedInside] {
        EXPECT_TRUE(report->isModalShown());
        EXPECT_EQ(report->zoom(), 100);
        report->clickTool(1);  // the component's own zoom tool: raised, nothing closes
        EXPECT_TRUE(report->isVisible());
        report->clickTool(report->Toolbar().count() - 1);
        // Reached only if the click returns normally from a handler that has just unloaded its own
        // report.
        closedInside = true;
    });
    // Turns null once the report is destroyed, so its lifetime can be checked without touching
    // freed memory.
    QPointer<reportListFixture> watch(report);
    report->showModal();
    EXPECT_TRUE(closedInside);
    ASSERT_TRUE(watch);  // released later, not inside the handler
    EXPECT_EQ(watch->clicked, (std::vector<std::int16_t>{platform::reporttool::kZoomIn, 992}));
    EXPECT_TRUE(watch->isReleased());
    // No event loop is running at this point, so the pending deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watch);
}

TEST(ReportOutput, HostedGridPrintsItsCellsAsTheyWereAtOutput) {
    // Writes both pages through the same grid cell, so a page that referred to the live grid
    // instead of keeping its own copy would show the second name and colour twice.
    class reportGridFixture : public ReportComponent {
    public:
        reportGridFixture() {
            addSection(ReportSection::Detail, "Detail", 1000)
                .add<platform::ReportGrid>("vsFlexGrid1", 600, 400, 6000, 3000);
            auto& grid = hosted("vsFlexGrid1").grid();
            grid.setRows(3);
            grid.setCols(2);
            // The leading "<" and "^" are column marks and not part of the heading, which reads
            // back below without them.
            grid.setFormatString("<名前|^日付");
        }
        // Details printed so far. It is not reset at a start, so this fixture is good for one run.
        int formatted = 0;

    protected:
        void Detail_Format() override {
            if (formatted == 2) {
                return;
            }
            ++formatted;
            auto& grid = hosted("vsFlexGrid1").grid();
            grid.setTextMatrix(1, 0, QStringLiteral("患者%1").arg(formatted));
            grid.setCellForeColorAt(1, 0, formatted == 1 ? 255 : 0);
            Detail().setPrintOnceMore();
            Detail().setNewPage(ReportSection::NewPageAfter);
        }
    } report;
    report.run();
    ASSERT_EQ(report.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        // The layout has no page header, so the detail is the first band and the grid its only
        // control.
        const auto& band = report.page(p).bands().at(0);
        const auto* cells =
            dynamic_cast<const platform::ReportGridCells*>(band.controls.at(0).get());
        ASSERT_NE(cells, nullptr);
        EXPECT_EQ(cells->cell(0, 0).text, "名前");
        EXPECT_EQ(cells->cell(1, 0).text, QStringLiteral("患者%1").arg(p + 1));
        EXPECT_EQ(cells->cell(1, 0).fore, p == 0 ? 255u : 0u);
        // The grid starts at 400 and is 3000 high, so the detail designed at 1000 has to reach
        // 3400.
        EXPECT_EQ(band.height, 3400) << "the detail grows to hold its grid";
    }
    const QString path = testsupport::pathInProgramFolder("grid.pdf");
    platform::ReportPdfExport pdf;
    pdf.setFileName(path);
    ASSERT_TRUE(pdf.exportPages(report));
    EXPECT_TRUE(testsupport::pdfText(path, 2).contains("患者2"));
}
