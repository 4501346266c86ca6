#include "reports/LayoutReport.h"

#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "reports/ReportFieldText.h"
#include "reports/ReportSources.h"

namespace reports {

namespace {
const QString kLayoutFont = QStringLiteral("ＭＳ Ｐゴシック");
const QString kPrintFailedMessage = QStringLiteral(
    "報告書 を 印刷できませんでした。\rプリンタ の 接続 と 設定 を 確認してください。");
}  // namespace

QString labelName(int number) {
    return QStringLiteral("Label") + QString::number(number);
}

LayoutReport::LayoutReport(int pageHeight) {
    addSection(platform::ReportSection::PageHeader, QStringLiteral("PageHeader"), pageHeight);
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
    step([&] { label(QStringLiteral("Label1")).setCaption(reportTitleText(titleField)); });
    step([&] {
        label(QStringLiteral("Label85")).setCaption(printDateText(platform::clock().today()));
    });
}

void runLayoutReport(ReportWindow& report, const ReportRun& run) {
    report.centreOnScreen();
    report.Printer().setCopies(run.copies);
    if (run.print) {
        // No printer, or a printer that refuses the job: the operator must not wait for paper.
        if (!report.printReport()) {
            platform::MsgBox(kPrintFailedMessage, platform::vbOKOnly | platform::vbExclamation,
                             QStringLiteral("報告書"));
        }
    } else {
        report.showModal();
    }
}

}  // namespace reports
