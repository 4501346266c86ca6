/*
 * Opens the device at the first page, starts a new sheet before each later one, and scales twips
 * to device units. After a failed opening, further pages are dropped and end reports false.
 */
#include "platform/ReportPagePainter.h"

#include <QPageSize>
#include <QPagedPaintDevice>

namespace platform {

ReportPagePainter::ReportPagePainter(QPagedPaintDevice& device, const ReportPageSettings& paper)
    : m_device(device), m_paper(paper) {}

bool ReportPagePainter::begin() {
    // Twenty twips make a point, so a width of 12240 becomes 612 points.
    const QSizeF size(m_paper.paperWidth / 20.0, m_paper.paperHeight / 20.0);
    m_device.setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
    m_device.setPageMargins(QMarginsF(0, 0, 0, 0));
    m_begun = true;
    m_failed = !m_painter.begin(&m_device);
    // An inch has 1440 twips: at 720 dpi the scale is 0.5.
    m_scaleX = m_device.logicalDpiX() / 1440.0;
    m_scaleY = m_device.logicalDpiY() / 1440.0;
    return !m_failed;
}

void ReportPagePainter::paint(const ReportPage& page, int pageNumber, int pageCount) {
    if (m_begun) {
        if (m_failed) {
            return;
        }
        m_device.newPage();
    } else if (!begin()) {
        return;
    }
    m_painter.save();
    m_painter.scale(m_scaleX, m_scaleY);
    page.paint(m_painter, pageNumber, pageCount);
    m_painter.restore();
}

bool ReportPagePainter::end() {
    // Without any page the device is still opened here, so an empty run finishes as a valid
    // document.
    if (!m_begun && !begin()) {
        return false;
    }
    return !m_failed && m_painter.end();
}

}  // namespace platform
