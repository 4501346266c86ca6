#include "platform/Frame.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {

Frame::Frame(QWidget* parent) : StaticControl(parent) {
    applyColours();
}

void Frame::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

// The border runs at half the caption's height; the caption interrupts it on the left.
void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    QStyleOptionFrame border;
    border.initFrom(this);
    border.rect = rect().adjusted(0, top, 0, 0);
    border.frameShape = QFrame::Box;
    border.state |= QStyle::State_Sunken;
    border.lineWidth = 1;
    border.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &border, &painter, this);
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
