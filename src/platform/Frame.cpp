#include "platform/Frame.h"

#include <QGuiApplication>
#include <QPainter>

#include "platform/ThreedPaint.h"

namespace platform {

Frame::Frame(QWidget* parent) : StaticControl(parent) {
    applyColours();
}

void Frame::setCaption(const QString& caption) {
    if (caption == m_caption) {
        return;
    }
    m_caption = caption;
    update();
}

void Frame::setBorderStyle(int style) {
    m_borderStyle = style;
    update();
}

// The frame paints its whole rectangle in one pass, so that neither Qt's background fill nor
// its parent paints there first.
void Frame::applyColours() {
    applyPalette();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The border is an etched line (dark, with a light line inside it) at half the caption's
// height; the caption interrupts it on the left. It is drawn here rather than by the style,
// whose group-box frame leaves a title's height above the line as well.
void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
}

void Frame::paintLook(QPainter& painter) {
    painter.fillRect(rect(), toQColor(backColor()));
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    if (m_borderStyle == FixedSingle) {
        const QRect outer = rect().adjusted(0, top, -2, -2);
        threed::drawOutline(painter, outer, QGuiApplication::palette().color(QPalette::Dark));
        threed::drawOutline(painter, outer.translated(1, 1),
                            QGuiApplication::palette().color(QPalette::Light));
    }
    if (m_caption.isEmpty()) {
        return;
    }
    const int indent = metrics.averageCharWidth();
    const QRect captionRect(indent, 0, metrics.horizontalAdvance(m_caption) + indent,
                            metrics.height());
    painter.fillRect(captionRect, toQColor(backColor()));
    painter.setFont(font());
    painter.setPen(
        isEnabled() ? toQColor(foreColor())
                    : QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter, m_caption);
}

}  // namespace platform
