/*
 * Draws a straight line as a child widget whose geometry follows from its two end points. The
 * points stay in the container's units; place() converts them to pixels to set the geometry, and
 * painting converts them again with the same function. A change of the container's scale therefore
 * needs a new place() before the two agree.
 */
#include "platform/Line.h"

#include <QPainter>

#include "platform/ScaleSpace.h"

namespace platform {

Line::Line(QWidget* parent) : Control<QWidget>(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    place();
}

void Line::setX1(double x) {
    setPoints(x, m_from.y(), m_to.x(), m_to.y());
}

void Line::setY1(double y) {
    setPoints(m_from.x(), y, m_to.x(), m_to.y());
}

void Line::setX2(double x) {
    setPoints(m_from.x(), m_from.y(), x, m_to.y());
}

void Line::setY2(double y) {
    setPoints(m_from.x(), m_from.y(), m_to.x(), y);
}

void Line::setPoints(double x1, double y1, double x2, double y2) {
    m_from = QPointF(x1, y1);
    m_to = QPointF(x2, y2);
    place();
}

void Line::setBorderColor(std::uint32_t colour) {
    m_color = colour;
    update();
}

void Line::setBorderWidth(int pixels) {
    // Zero and negative widths become 1. The width also sets the margin around the line, so the
    // geometry is worked out again.
    m_width = qMax(1, pixels);
    place();
}

void Line::setBorderStyle(int style) {
    m_style = style;
    update();
}

// The parent is looked up on each call, so the result follows its current scale.
QPointF Line::pixelsOf(const QPointF& point) const {
    if (const auto* space = dynamic_cast<const ScaleSpace*>(parentWidget())) {
        return space->scaleToPixels(point);
    }
    return point / kTwipsPerPixel;
}

// The widget covers the line and its pen, nothing more, so that it hides nothing else.
void Line::place() {
    // The end points may come in any order, hence normalized(); toAlignedRect() rounds outwards.
    // From (10.2, 20) to (4, 8.5) gives x 4, y 8, 7 by 12; at width 1 the margin is 1, so the
    // widget gets x 3, y 7, 9 by 14.
    const QPointF from = pixelsOf(m_from);
    const QPointF to = pixelsOf(m_to);
    const int margin = m_width / 2 + 1;
    const QRect bounds = QRectF(from, to).normalized().toAlignedRect();
    setGeometry(bounds.adjusted(-margin, -margin, margin, margin));
    update();
}

void Line::paintEvent(QPaintEvent*) {
    if (m_style == Transparent) {
        return;
    }
    // The points are in the parent's pixels, while the painter starts at this widget's corner.
    const QPointF from = pixelsOf(m_from) - QPointF(pos());
    const QPointF to = pixelsOf(m_to) - QPointF(pos());
    if (from == to) {
        return;
    }
    QPen pen(toQColor(m_color), m_width);
    switch (m_style) {
        case Dash:
            pen.setStyle(Qt::DashLine);
            break;
        case Dot:
            pen.setStyle(Qt::DotLine);
            break;
        case DashDot:
            pen.setStyle(Qt::DashDotLine);
            break;
        case DashDotDot:
            pen.setStyle(Qt::DashDotDotLine);
            break;
        // Solid, InsideSolid and unknown styles keep the pen's default solid line.
        default:
            break;
    }
    QPainter painter(this);
    painter.setPen(pen);
    painter.drawLine(from, to);
}

}  // namespace platform
