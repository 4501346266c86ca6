/*
 * Builds the frame of a one-page report and runs it. The constructor creates the sections, the
 * label helpers add named controls to the page header, and the fill steps later find those
 * controls again by the same names. Running a report ends either in its print or in its modal
 * preview.
 */
#include "reports/LayoutReport.h"

#include "common/ReportFieldText.h"
#include "platform/Clock.h"
#include "reports/ReportEntries.h"
#include "reports/ReportSources.h"

namespace reports {

namespace {
const QString kLayoutFont = QStringLiteral("ＭＳ Ｐゴシック");
}  // namespace

QString labelName(int number) {
    return QStringLiteral("Label") + QString::number(number);
}

LayoutReport::LayoutReport(int pageHeight) {
    addSection(platform::ReportSection::PageHeader, QStringLiteral("PageHeader"), pageHeight);
    // Detail and footer get height 0, so the page header alone carries the page; with zero
    // margins, control positions count from the sheet's edge.
    addSection(platform::ReportSection::Detail, QStringLiteral("Detail"), 0);
    addSection(platform::ReportSection::PageFooter, QStringLiteral("PageFooter"), 0);
    PageSettings().leftMargin = 0;
    PageSettings().rightMargin = 0;
    PageSettings().topMargin = 0;
    PageSettings().bottomMargin = 0;
}

platform::ReportLabel& LayoutReport::addLabel(const QString& name, int left, int top, int width,
                                              int height, const QString& caption, double points) {
    return page()
        .add<platform::ReportLabel>(name, left, top, width, height)
        .setCaption(caption)
        .setFont(kLayoutFont, points);
}

platform::ReportLabel& LayoutReport::addLabel(int number, int left, int top, int width, int height,
                                              const QString& caption, double points) {
    return addLabel(labelName(number), left, top, width, height, caption, points);
}

void LayoutReport::fillTitleAndPrintDate(int titleField) {
    // Title and date are separate steps, so a missing Label1 still lets Label85 receive its date.
    step([&] { label(QStringLiteral("Label1")).setCaption(reportTitleText(titleField)); });
    step([&] {
        label(QStringLiteral("Label85")).setCaption(printDateText(platform::clock().today()));
    });
}

void runLayoutReport(ReportWindow& report, const ReportRun& run) {
    report.centreOnScreen();
    // The copies are set before the branch because printReport() takes no count of its own.
    report.Printer().setCopies(run.copies);
    if (run.print) {
        // A print that is not done is told by the report window itself.
        report.printReport();
    } else {
        report.showModal();
    }
}

}  // namespace reports
