/*
 * Paints a box with its back colour, an optional frame and a picture clipped to the inside, and
 * converts between pixels and the scale of that inside. Both conversions read the contents
 * rectangle when called, so a new size, frame or scale moves what is placed by them. The setters
 * of these and the resize handler therefore end by having the child lines placed again.
 */
#include "platform/PictureBox.h"

#include <QPainter>

#include "platform/Line.h"

namespace platform {

PictureBox::PictureBox(QWidget* parent) : StaticControl(parent) {
    applyColours();
    setBorderStyle(FixedSingle);
}

void PictureBox::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void PictureBox::setPicture(const QImage& picture) {
    setPicture(QPixmap::fromImage(picture));
}

void PictureBox::setBorderStyle(int style) {
    // NoBorder is the one value that removes the frame; a style of 7 is stored as FixedSingle.
    m_borderStyle = style == NoBorder ? NoBorder : FixedSingle;
    setFrameStyle(m_borderStyle == FixedSingle ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(2);
    placeLines();
    update();
}

// Without a set scale the width follows the box, in twips. Once set it stays through resizes, and
// the size of one unit changes instead.
double PictureBox::scaleWidth() const {
    return m_scaleWidth.value_or(pixelsToTwips(contentsRect().width()));
}

bool PictureBox::setScaleWidth(double width) {
    // scaleToPixels divides by this width.
    if (width == 0) {
        return false;
    }
    m_scaleWidth = width;
    placeLines();
    return true;
}

double PictureBox::scaleHeight() const {
    return m_scaleHeight.value_or(pixelsToTwips(contentsRect().height()));
}

bool PictureBox::setScaleHeight(double height) {
    if (height == 0) {
        return false;
    }
    m_scaleHeight = height;
    placeLines();
    return true;
}

// With an inside that starts at 2 and is 200 pixels wide, and a scale width of 100, x = 25 gives 2
// + 25 * 200 / 100 = 52.
QPointF PictureBox::scaleToPixels(const QPointF& point) const {
    const QRect inside = contentsRect();
    return QPointF(inside.left() + point.x() * inside.width() / scaleWidth(),
                   inside.top() + point.y() * inside.height() / scaleHeight());
}

QPointF PictureBox::pixelsToScale(const QPointF& pixels) const {
    const QRect inside = contentsRect();
    // A box squeezed to nothing has an inside of 0 pixels; the floor of 1 keeps the division
    // defined.
    const double width = qMax(1, inside.width());
    const double height = qMax(1, inside.height());
    return QPointF((pixels.x() - inside.left()) * scaleWidth() / width,
                   (pixels.y() - inside.top()) * scaleHeight() / height);
}

QPointF PictureBox::mouseUnits(const QPointF& pixels) const {
    return pixelsToScale(pixels);
}

// The box paints its whole rectangle in one pass, so that neither Qt's background fill nor its
// parent paints there first.
void PictureBox::applyColours() {
    applyPalette();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColor()));
    if (frameShape() != QFrame::NoFrame) {
        painter.save();
        drawFrame(&painter);
        painter.restore();
    }
    if (m_picture.isNull()) {
        return;
    }
    // A picture larger than the inside would otherwise be drawn over the frame.
    painter.setClipRect(contentsRect());
    painter.drawPixmap(contentsRect().topLeft(), m_picture);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    StaticControl::resizeEvent(event);
    placeLines();
}

void PictureBox::placeLines() {
    // Lines deeper down sit in a container of their own, so they are left alone here.
    for (Line* line : findChildren<Line*>(Qt::FindDirectChildrenOnly)) {
        line->place();
    }
}

}  // namespace platform
