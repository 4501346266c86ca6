/*
 * Records pages one behind another in a file and plays them back by index, with page numbers drawn
 * on top. Add all pages before painting: painting moves the file position that add writes at, and
 * the count must be final.
 */
#include "platform/ReportSpool.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPicture>

namespace platform {

bool ReportSpool::open() {
    return m_file.open();
}

void ReportSpool::add(const ReportPage& page) {
    QPicture picture;
    QPainter painter(&picture);
    page.paintWithoutNumbers(painter);
    // The recording is complete only once the painter has ended, so its size is taken after that.
    painter.end();
    const qint64 size = picture.size();
    if (m_file.write(picture.data(), size) != size) {
        m_intact = false;
    }
    m_ends.push_back(m_file.pos());
    m_numbers.push_back(page.numberFields());
}

void ReportSpool::paint(QPainter& painter, int index) {
    // With ends at 900 and 1500, page 1 starts at 900 and is 600 bytes long.
    const qint64 start = index == 0 ? 0 : m_ends.at(index - 1);
    const qint64 size = m_ends.at(index) - start;
    QByteArray bytes;
    if (m_file.seek(start)) {
        bytes = m_file.read(size);
    }
    if (bytes.size() == size) {
        QPicture picture;
        picture.setData(bytes.constData(), static_cast<uint>(size));
        // A picture plays itself scaled from its own resolution to the device's; the drawing is
        // in twips already, so that scale is taken back out.
        const QPaintDevice& device = *painter.device();
        painter.save();
        painter.scale(double(picture.logicalDpiX()) / device.logicalDpiX(),
                      double(picture.logicalDpiY()) / device.logicalDpiY());
        painter.drawPicture(0, 0, picture);
        painter.restore();
    } else {
        m_intact = false;
    }
    m_numbers.at(index).paint(painter, index + 1, pageCount());
}

}  // namespace platform
