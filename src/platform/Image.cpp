/*
 * Keeps a pixmap and paints it either scaled to the control's rectangle or unscaled from the
 * top-left corner. Setting a picture or switching stretch refits the control before repainting.
 */
#include "platform/Image.h"

#include <QPainter>

namespace platform {

Image::Image(QWidget* parent) : StaticControl(parent) {}

void Image::setPicture(const QPixmap& picture) {
    m_picture = picture;
    fitToPicture();
    update();
}

void Image::setPicture(const QImage& picture) {
    setPicture(QPixmap::fromImage(picture));
}

void Image::setStretch(bool on) {
    m_stretch = on;
    fitToPicture();
    update();
}

// The border is drawn over the edge of the picture; the image keeps its size.
void Image::setBorderStyle(int style) {
    m_borderStyle = style == FixedSingle ? FixedSingle : NoBorder;
    setFrameStyle(m_borderStyle == FixedSingle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
    update();
}

void Image::fitToPicture() {
    if (m_stretch || m_picture.isNull()) {
        return;
    }
    // A 200 by 100 pixel picture with a pixel ratio of 2 makes the control 100 by 50. Stretched or
    // without a picture, it keeps its size.
    resize(m_picture.deviceIndependentSize().toSize());
}

void Image::paintEvent(QPaintEvent* event) {
    if (!m_picture.isNull()) {
        QPainter painter(this);
        if (m_stretch) {
            painter.drawPixmap(rect(), m_picture);
        } else {
            painter.drawPixmap(0, 0, m_picture);
        }
    }
    // The base class paints last, so the frame lies over the picture.
    StaticControl::paintEvent(event);
}

}  // namespace platform
