/*
 * Holds a report's sections and controls, has ReportLayouter turn them into pages, and draws these
 * to a preview, a PDF file or the print queue. For the preview, run keeps the pages in m_pages,
 * and renderTo draws them again at each paint request, export or print from the preview.
 * printReport instead lays the report out anew and draws each page as the layouter delivers it.
 * The report's event handlers are called around each layout, so they run once per layout and not
 * once per report.
 */
#include "platform/ReportComponent.h"

#include <QAction>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/Colors.h"
#include "platform/EventPumps.h"
#include "platform/PrintQueue.h"
#include "platform/ReportLayouter.h"
#include "platform/ReportPagePainter.h"

namespace platform {

ReportSection::ReportSection(Kind kind, QString name, int height)
    : m_kind(kind), m_name(std::move(name)), m_height(height) {}

// The name and position are set before the owner hears of the control. The section owns the
// control, while the owner keeps the bare pointer, which stays valid because moving the unique_ptr
// does not move the control itself. In a section without an owner the control gets no layout
// number.
void ReportSection::place(std::unique_ptr<ReportControl> control, const QString& name, int left,
                          int top, int width, int height) {
    control->m_name = name;
    control->move(left, top, width, height);
    if (m_owner) {
        m_owner->controlAdded(control.get());
    }
    m_controls.push_back(std::move(control));
}

ReportLine& ReportSection::addLine(const QString& name, int x1, int y1, int x2, int y2) {
    // A line is given by its ends and not by a rectangle, so it is added with an empty one and
    // setEnds follows.
    ReportLine& line = add<ReportLine>(name, 0, 0, 0, 0);
    line.setEnds(x1, y1, x2, y2);
    return line;
}

ReportControl* ReportSection::find(const QString& name) {
    for (const auto& control : m_controls) {
        if (control->name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

// The designed height is the least a section takes. With m_canGrow, a height of 300 and a visible
// control whose bottom is at 450, the result is 450; hidden controls do not stretch it.
int ReportSection::outputHeight() const {
    int height = m_height;
    if (m_canGrow) {
        for (const auto& control : m_controls) {
            if (control->visible()) {
                height = std::max(height, control->bottom());
            }
        }
    }
    return height;
}

// Controls are painted in the order they were added, so a later one covers an earlier one where
// they overlap.
void ReportSection::paint(QPainter& painter) const {
    for (const auto& control : m_controls) {
        if (control->visible()) {
            control->paint(painter);
        }
    }
}

// An added tool has id 0, so a click handler has to tell it by its caption. The index returned is
// its place behind the tools already there.
int ReportToolbar::add(const QString& caption) {
    m_tools.push_back(ReportTool{caption, 0});
    return count() - 1;
}

// Drops the tools added behind the report's own. A handler that adds its tools at the start of a
// run would otherwise add a second set at the next run.
void ReportToolbar::resetToOwn() {
    m_tools.resize(static_cast<std::size_t>(m_ownCount));
}

void ReportPrinter::setCopies(int copies) {
    m_copies = std::max(1, copies);
}

// 2 is landscape, as printReport reads it; any other value becomes 1, portrait.
void ReportPrinter::setOrientation(int orientation) {
    m_orientation = orientation == 2 ? 2 : 1;
}

void ReportPrinter::setDuplex(int duplex) {
    m_duplex = duplex;
}

namespace {

// One value for the whole process, shared by all reports and created at the first call.
QString& reportDefaultOutput() {
    static QString output;
    return output;
}

int& reportPrintNumber() {
    static int number = 0;
    return number;
}

}  // namespace

// The count starts again with each new name, so the next print into a name with %1 gets number 1.
// An empty name turns the default off, and reports without a file name of their own go to the
// queue.
void setDefaultPrinterOutput(const QString& fileName) {
    reportDefaultOutput() = fileName;
    reportPrintNumber() = 0;
}

QString defaultPrinterOutput() {
    return reportDefaultOutput();
}

namespace {

// True only for a label, which is what lets reportPaintBands cast the control without checking
// again.
bool reportIsNumberField(const ReportControl& control) {
    const auto* label = dynamic_cast<const ReportLabel*>(&control);
    return label && label->summary() != ReportLabel::NoSummary;
}

// Draws the bands' backs and controls; the page-number fields with the numbers given.
void reportPaintBands(QPainter& painter, const std::vector<ReportPage::Band>& bands, int pageNumber,
                      int pageCount) {
    for (const ReportPage::Band& band : bands) {
        // Controls paint in coordinates of their band; the saved state keeps one band's shift from
        // adding to the next.
        painter.save();
        painter.translate(band.left, band.top);
        // A white back is not filled, so what lies beneath the band stays visible.
        if (band.back != 0xFFFFFF) {
            painter.fillRect(QRectF(0, 0, band.width, band.height), toQColor(band.back));
        }
        for (const auto& control : band.controls) {
            if (!reportIsNumberField(*control)) {
                control->paint(painter);
            } else {
                const auto& label = static_cast<const ReportLabel&>(*control);
                // The number is drawn in place of the caption and is not stored, so one page can
                // be painted again with other numbers.
                label.paintText(painter, QString::number(label.summary() == ReportLabel::PageNumber
                                                             ? pageNumber
                                                             : pageCount));
            }
        }
        painter.restore();
    }
}

}  // namespace

void ReportPage::paint(QPainter& painter, int pageNumber, int pageCount) const {
    reportPaintBands(painter, m_bands, pageNumber, pageCount);
}

// Gives the captions as the labels hold them; a page-number field yields its caption and not the
// number painted for it.
QStringList ReportPage::texts() const {
    QStringList texts;
    for (const Band& band : m_bands) {
        for (const auto& control : band.controls) {
            if (const auto* label = dynamic_cast<const ReportLabel*>(control.get())) {
                texts << label->caption();
            }
        }
    }
    return texts;
}

namespace {
constexpr int kPreviewWidthTwips = 13500;
}

ReportComponent::ReportComponent()
    : m_previewPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    m_toolbar.m_tools = {
        {QStringLiteral("印刷"), reporttool::kPrint},
        {QStringLiteral("拡大"), reporttool::kZoomIn},
        {QStringLiteral("縮小"), reporttool::kZoomOut},
        {QStringLiteral("前頁"), reporttool::kPreviousPage},
        {QStringLiteral("次頁"), reporttool::kNextPage},
    };
    // Taken once the built-in tools are in place: it is 5 here, and clickTool treats every index
    // below it as built in.
    m_toolbar.m_ownCount = m_toolbar.count();

    m_previewPrinter->setFullPage(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolBarWidget = new QToolBar(this);
    layout->addWidget(m_toolBarWidget);
    // The preview works on m_previewPrinter by pointer, and the print dialog changes the same
    // printer, so it has to exist before this widget.
    m_preview = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    layout->addWidget(m_preview, 1);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { renderTo(*printer, 1); });
    // Wide enough for an A4 page at 100 % with the preview's margins and scroll bar.
    setClientSize(kPreviewWidthTwips, 12000);
}

ReportComponent::~ReportComponent() = default;

ReportSection& ReportComponent::addSection(ReportSection::Kind kind, const QString& name,
                                           int height) {
    // Sections are held by pointer, so the reference returned stays valid when more sections are
    // added.
    m_sections.push_back(std::make_unique<ReportSection>(kind, name, height));
    m_foundByName.clear();
    ReportSection& section = *m_sections.back();
    // Has to be set before controls are placed in the section, since place reports them only to a
    // known owner.
    section.m_owner = this;
    return section;
}

// The first section of the kind is returned where there are several; a kind the layout lacks
// throws.
ReportSection& ReportComponent::section(ReportSection::Kind kind) {
    for (const auto& section : m_sections) {
        if (section->kind() == kind) {
            return *section;
        }
    }
    throw std::out_of_range("the report has no such section");
}

ReportControl* ReportComponent::findControl(const QString& name) {
    // A long report's detail looks its fields up by name for every row it prints.
    if (const auto found = m_foundByName.constFind(name); found != m_foundByName.cend()) {
        return *found;
    }
    ReportControl* control = nullptr;
    for (const auto& section : m_sections) {
        if ((control = section->find(name)) != nullptr) {
            break;
        }
    }
    // A name that was not found is remembered too, as null. That is why adding a section or a
    // control empties the whole table: a remembered null would hide a new control of that name.
    // Among controls of the same name, the first in section order wins.
    m_foundByName.insert(name, control);
    return control;
}

void ReportComponent::controlAdded(ReportControl* control) {
    m_controlOrder.push_back(control);
    m_foundByName.clear();
}

// Numbers run through the sections first and then through the controls in the order they were
// added, whatever their section. With 3 sections, 4000 to 4002 are sections and 4003 is the first
// control. Adding a section therefore shifts the number of every control by one.
ReportControl* ReportComponent::controlByNumber(int number) {
    const int index = number - 4000 - sectionCount();
    if (index < 0 || index >= static_cast<int>(m_controlOrder.size())) {
        return nullptr;
    }
    return m_controlOrder[index];
}

ReportSection* ReportComponent::sectionByNumber(int number) {
    const int index = number - 4000;
    if (index < 0 || index >= sectionCount()) {
        return nullptr;
    }
    return m_sections[index].get();
}

// The reverse of controlByNumber. It compares addresses, so a control that was not placed in this
// report gives -1, even if it has the name of one that was.
int ReportComponent::layoutNumber(const ReportControl& control) const {
    for (std::size_t i = 0; i < m_controlOrder.size(); ++i) {
        if (m_controlOrder[i] == &control) {
            return 4000 + static_cast<int>(m_sections.size() + i);
        }
    }
    return -1;
}

void ReportComponent::setZoom(int percent) {
    m_zoom = percent;
    if (percent == kZoomFitWidth) {
        m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    } else if (percent == kZoomWholePage) {
        m_preview->setZoomMode(QPrintPreviewWidget::FitInView);
    } else {
        // Any other value is a percentage: 150 sets a factor of 1.5.
        m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_preview->setZoomFactor(percent / 100.0);
    }
}

// The start handler runs before the layouter is made, so what it changes in the report counts for
// this layout. Tools are cut back before it, so those it adds remain.
void ReportComponent::runInto(const std::function<void(const ReportPage&)>& sink) {
    m_toolbar.resetToOwn();
    ActiveReport_ReportStart();
    m_pages = ReportLayouter(*this, sink).layOut();
    ActiveReport_ReportEnd();
}

// Calls the same handlers as a printing run, since they may change how many pages come out. It
// leaves m_pages empty, so there is nothing for renderTo to draw until the next run.
int ReportComponent::countingRun() {
    m_toolbar.resetToOwn();
    ActiveReport_ReportStart();
    const int count = ReportLayouter(*this).countPages();
    m_pages.clear();
    ActiveReport_ReportEnd();
    return count;
}

void ReportComponent::run() {
    runInto({});
}

void ReportComponent::showModal() {
    run();
    // Comes after the run, because the handlers may have added tools during it. The preview is
    // likewise refreshed only when the pages are there.
    rebuildToolbar();
    m_preview->updatePreview();
    showForm(true);
}

namespace {

// Draws a job into a PDF file of a folder of its own, hands the file to the queue and removes it:
// the queue's answer is known only for a job handed over whole.
QueueAnswer printThroughQueue(QueueJob job, const std::function<bool(QPrinter&)>& paint) {
    // The folder and the file in it are removed when this goes out of scope, which is after
    // submitToPrintQueue has returned.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        // The answer here and after a failed paint is a refusal with no words.
        return {};
    }
    job.pdfPath = folder.filePath(QStringLiteral("report.pdf"));
    {
        // The inner block ends the printer's life before the file is handed over, so the queue
        // gets a finished file.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(job.pdfPath);
        if (!paint(pdf)) {
            return {};
        }
    }
    return submitToPrintQueue(job);
}

}  // namespace

// Looks at the layout and not at pages, since it is asked before any exist. Hidden fields count as
// well; they may cost a counting run.
bool ReportComponent::printsPageCount() const {
    for (const auto& section : m_sections) {
        for (const auto& control : section->m_controls) {
            const auto* label = dynamic_cast<const ReportLabel*>(control.get());
            if (label && label->summary() == ReportLabel::PageCount) {
                return true;
            }
        }
    }
    return false;
}

bool ReportComponent::printLaidOut(QPagedPaintDevice& device, int copies) {
    // The count is known only once the last page is laid out: a layout that prints it is laid
    // out once to count and again to print, with no page kept in between.
    const bool counted = printsPageCount();
    int count = 0;
    if (counted) {
        count = countingRun();
    }
    // Made only after the counting run, which draws nothing.
    ReportPagePainter painter(device, m_pageSettings);
    bool sameCount = true;
    // Each copy is a full layout of its own. Two copies of a report that prints its page count
    // take three runs, one to count and two to draw, and the handlers are called in all three.
    for (int copy = 0; copy < copies; ++copy) {
        int number = 0;
        // Numbers start at 1 in every copy. Where no field prints the count, it is passed as 0 and
        // not shown.
        runInto([&](const ReportPage& page) { painter.paint(page, ++number, count); });
        // A layout that read its sources differently the second time would print wrong numbers.
        sameCount = sameCount && (!counted || number == count);
    }
    // painter.end() stands first so that the document is finished even when the counts differ.
    return painter.end() && sameCount;
}

bool ReportComponent::printReport() {
    const auto paint = [&](QPrinter& printer, int copies) {
        printer.setFullPage(true);
        printer.setPageOrientation(m_printer.orientation() == 2 ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
        return printLaidOut(printer, copies);
    };
    QString output = m_printer.outputFileName();
    // A file name set on the report's own printer goes before the process-wide default.
    if (output.isEmpty() && !reportDefaultOutput().isEmpty()) {
        output = reportDefaultOutput();
        if (output.contains(QLatin1String("%1"))) {
            // A default of "out%1.pdf" gives out1.pdf, then out2.pdf. The number moves on with
            // each print that gets here, whether or not it succeeds.
            output = output.arg(++reportPrintNumber());
        }
    }
    QueueAnswer answer;
    // The job names no printer, so it goes to the system's default queue.
    if (output.isEmpty()) {
        // The queue makes the copies itself.
        QueueJob job;
        job.copies = m_printer.copies();
        job.duplex = m_printer.duplex();
        answer = printThroughQueue(job, [&paint](QPrinter& pdf) { return paint(pdf, 1); });
    } else {
        // A file gets every copy drawn.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        answer.accepted = paint(printer, m_printer.copies());
    }
    if (!answer.accepted) {
        emit printRefused(answer.why);
    }
    return answer.accepted;
}

// Prints the pages the preview already shows, without a new layout or any handler call. The
// choices are read from m_previewPrinter, where the dialog left them; a file name there means
// printing to that file instead of the queue.
QueueAnswer ReportComponent::printPreviewChoice() {
    QPrinter& chosen = *m_previewPrinter;
    if (!chosen.outputFileName().isEmpty()) {
        return {renderTo(chosen, 1), {}};
    }
    QueueJob job;
    job.printer = chosen.printerName();
    job.copies = chosen.copyCount();
    job.collate = chosen.collateCopies();
    job.duplex = chosen.duplex();
    return printThroughQueue(job, [this, &chosen](QPrinter& pdf) {
        // The PDF is drawn on a new printer that knows nothing of the dialog, so orientation and
        // colour are carried over. Copies, collation and duplex travel in the job instead.
        pdf.setFullPage(true);
        pdf.setPageOrientation(chosen.pageLayout().orientation());
        pdf.setColorMode(chosen.colorMode());
        return renderTo(pdf, 1);
    });
}

// Draws what the last run left in m_pages and lays out nothing itself. Page numbers start again at
// 1 in every copy, and copies follow one another as whole sets: 1, 2, 1, 2 for two copies of two
// pages.
bool ReportComponent::renderTo(QPagedPaintDevice& device, int copies) const {
    ReportPagePainter painter(device, m_pageSettings);
    for (int copy = 0; copy < copies; ++copy) {
        for (int index = 0; index < pageCount(); ++index) {
            painter.paint(m_pages[index], index + 1, pageCount());
        }
    }
    return painter.end();
}

void ReportComponent::rebuildToolbar() {
    m_toolBarWidget->clear();
    for (int index = 0; index < m_toolbar.count(); ++index) {
        QAction* action = m_toolBarWidget->addAction(m_toolbar.tool(index).caption);
        // The action remembers the index and not the tool, so the toolbar has to be rebuilt when
        // the list of tools changes.
        connect(action, &QAction::triggered, this, [this, index] { clickTool(index); });
    }
}

void ReportComponent::clickTool(int index) {
    // The list may have become shorter since the buttons were made, as each run cuts it back.
    if (index < 0 || index >= m_toolbar.count()) {
        return;
    }
    const ReportTool tool = m_toolbar.tool(index);
    // A built-in tool does its work first; the report's handler is then told of every click, on
    // built-in and added tools alike.
    if (index < m_toolbar.m_ownCount) {
        runOwnTool(tool.id);
    }
    ActiveReport_ToolbarClick(tool);
}

void ReportComponent::runOwnTool(std::int16_t id) {
    switch (id) {
        case reporttool::kPrint: {
            QPrintDialog dialog(m_previewPrinter.get(), this);
            // Lives to the end of this case, so it covers the printing as well as the dialog.
            const pumps::ModalLoop modal;
            if (dialog.exec() != QDialog::Accepted) {
                break;
            }
            if (const QueueAnswer answer = printPreviewChoice(); !answer.accepted) {
                emit printRefused(answer.why);
            }
            break;
        }
        case reporttool::kZoomIn:
            m_preview->zoomIn();
            break;
        case reporttool::kZoomOut:
            m_preview->zoomOut();
            break;
        case reporttool::kPreviousPage:
            m_preview->setCurrentPage(m_preview->currentPage() - 1);
            break;
        case reporttool::kNextPage:
            m_preview->setCurrentPage(m_preview->currentPage() + 1);
            break;
        default:
            break;
    }
}

void ReportComponent::Form_Activate() {
    ActiveReport_Activate();
}

// The report is const and is not run here, so the pages come from a run made beforehand.
bool ReportPdfExport::exportPages(const ReportComponent& report) {
    QPdfWriter writer(m_fileName);
    writer.setCreator(QStringLiteral("Pedion"));
    return report.renderTo(writer, 1);
}

}  // namespace platform
