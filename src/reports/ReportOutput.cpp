/*
 * Sends one laid-out page to a PDF file, the printer or a modal preview. The PDF and the printer
 * share outputPaint; the preview paints on request and can write the PDF through writeReportPdf.
 */
#include "ReportOutput.h"

#include <QDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include "ReportPage.h"

namespace reports {

namespace {

// Size and margins are set before the painter starts, so that they apply to the first page. The
// page is rendered into the full sheet at the device's own resolution.
void outputPaint(const ReportPage& page, QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&device);
    const QRect full = device.pageLayout().fullRectPixels(device.logicalDpiX());
    page.render(painter, QRectF(QPointF(0, 0), QSizeF(full.size())));
}

}  // namespace

bool writeReportPdf(const ReportPage& page, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(600);
    outputPaint(page, writer);
    // The painter has ended inside outputPaint, so the size is read after painting is finished.
    return QFileInfo::exists(path) && QFileInfo(path).size() > 0;
}

void printReportPage(const ReportPage& page, int copies) {
    QPrinter printer(QPrinter::HighResolution);
    // A count of 0 or less prints one copy.
    printer.setCopyCount(qMax(1, copies));
    outputPaint(page, printer);
}

void previewReportPage(const ReportPage& page, const QString& title,
                       const std::function<QString()>& pdfPath) {
    QDialog dialog;
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* tools = new QToolBar(&dialog);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    auto* view = new QPrintPreviewWidget(&printer, &dialog);
    // Called whenever the preview needs its pages again. Capturing the page by reference works
    // because exec() below blocks until the dialog closes.
    QObject::connect(view, &QPrintPreviewWidget::paintRequested, [&page](QPrinter* p) {
        QPainter painter(p);
        page.render(
            painter,
            QRectF(QPointF(0, 0), QSizeF(p->pageLayout().fullRectPixels(p->resolution()).size())));
    });
    tools->addAction(QStringLiteral("★ PDFﾌｧｲﾙ"), [&] {
        const QString path = pdfPath ? pdfPath() : QString();
        // An empty path, or no pdfPath function, writes nothing; the preview closes either way.
        if (!path.isEmpty()) {
            writeReportPdf(page, path);
        }
        dialog.close();
    });
    tools->addAction(QStringLiteral("★ 閉じる     "), &dialog, &QDialog::close);
    layout->addWidget(tools);
    layout->addWidget(view);
    dialog.resize(900, 1000);
    view->fitInView();
    dialog.exec();
}

}  // namespace reports
