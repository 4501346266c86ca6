#include "platform/ScrollPort.h"

#include <QResizeEvent>
#include <QScrollBar>

#include "platform/Twips.h"

namespace platform {

ScrollPort::ScrollPort(QWidget* parent) : QScrollArea(parent), m_content(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(false);
    setWidget(m_content);
}

int ScrollPort::scrollHeight() const {
    return pixelsToTwips(m_content->height());
}

void ScrollPort::setScrollHeight(int twips) {
    m_content->resize(viewport()->width(), twipsToPixels(twips));
}

int ScrollPort::scrollTop() const {
    return pixelsToTwips(verticalScrollBar()->value());
}

void ScrollPort::setScrollTop(int twips) {
    verticalScrollBar()->setValue(twipsToPixels(twips));
}

void ScrollPort::setGeometryTwips(int left, int top, int width, int height) {
    setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                twipsToPixels(height));
}

// The column always spans the port's width; only its height scrolls.
void ScrollPort::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    m_content->resize(viewport()->width(), m_content->height());
}

}  // namespace platform
