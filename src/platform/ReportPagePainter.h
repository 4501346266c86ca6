#pragma once

#include <QPainter>

#include "platform/ReportComponent.h"

class QPagedPaintDevice;

namespace platform {

// Paints a report's pages one after another on a paged device (a printer, a PDF writer) as they
// come, each on a sheet of its own in twips from the paper's top-left corner, so that no page
// need be kept once it is painted. The paper is taken from the settings as they stand at the
// first page: a report's start may still change them.
class ReportPagePainter {
public:
    ReportPagePainter(QPagedPaintDevice& device, const ReportPageSettings& paper);

    void paint(const ReportPage& page, int pageNumber, int pageCount);
    // False when the painter could not be opened on the device or the device not finished.
    bool end();

private:
    bool begin();

    QPagedPaintDevice& m_device;
    const ReportPageSettings& m_paper;
    QPainter m_painter;
    bool m_begun = false;
    bool m_failed = false;
    double m_scaleX = 1;
    double m_scaleY = 1;
};

}  // namespace platform
