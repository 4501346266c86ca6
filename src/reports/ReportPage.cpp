#include "ReportPage.h"

#include <QPainter>

namespace reports {

namespace {

const QString kPageFont = QStringLiteral("ＭＳ Ｐゴシック");

}  // namespace

int ReportPage::label(int x, int y, int w, int h, const QString& text, double points) {
    Item it;
    it.twips = QRect(x, y, w, h);
    it.text = text;
    it.points = points;
    m_items.push_back(it);
    return int(m_items.size()) - 1;
}

int ReportPage::line(int x1, int y1, int x2, int y2, int weight, const QColor& colour) {
    Item it;
    it.kind = Kind::Line;
    it.twips = QRect(QPoint(x1, y1), QPoint(x2, y2));
    it.weight = weight;
    it.fore = colour;
    m_items.push_back(it);
    return int(m_items.size()) - 1;
}

int ReportPage::image(int x, int y, int w, int h) {
    Item it;
    it.kind = Kind::Image;
    it.twips = QRect(x, y, w, h);
    m_items.push_back(it);
    return int(m_items.size()) - 1;
}

int ReportPage::box(int x, int y, int w, int h) {
    Item it;
    it.kind = Kind::Box;
    it.twips = QRect(x, y, w, h);
    m_items.push_back(it);
    return int(m_items.size()) - 1;
}

void ReportPage::render(QPainter& painter, const QRectF& target) const {
    painter.save();
    painter.translate(target.topLeft());
    const double sx = target.width() / kWidth;
    const double sy = target.height() / kHeight;
    painter.scale(sx, sy);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fonts are sized in twips (20 to a point) in the page's own scale, whatever the device.
    for (const Item& it : m_items) {
        const QRectF r(it.twips);
        switch (it.kind) {
            case Kind::Line: {
                QPen pen(it.fore);
                pen.setWidthF(it.weight * 10.0);
                painter.setPen(pen);
                painter.drawLine(it.twips.topLeft(), it.twips.bottomRight());
                break;
            }
            case Kind::Box:
                painter.setPen(QPen(Qt::black, 10));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
                break;
            case Kind::Image:
                if (!it.image.isNull()) {
                    painter.drawImage(r, it.image);
                }
                break;
            case Kind::Label: {
                if (it.back.isValid()) {
                    painter.fillRect(r, it.back);
                }
                if (it.text.isEmpty()) {
                    break;
                }
                QFont font(kPageFont);
                font.setPixelSize(qMax(1, int(it.points * 20)));
                painter.setFont(font);
                painter.setPen(it.fore);
                // Only a box taller than a line wraps; a caption runs on past its box as printed.
                const int wrap = it.twips.height() > 600 ? Qt::TextWordWrap : Qt::TextDontClip;
                painter.drawText(r, int(it.align) | wrap, it.text);
                break;
            }
        }
    }
    painter.restore();
}

}  // namespace reports
