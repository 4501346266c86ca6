#include "platform/ScrollPort.h"

#include <QChildEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>

#include "platform/Colors.h"
#include "platform/ScrollBar.h"
#include "platform/Twips.h"

namespace platform {

ScrollPort::ScrollPort(QWidget* parent) : QScrollArea(parent), m_content(new QWidget) {
    // A press on a control of the page that takes no focus leaves the focus where it was; the
    // port keeps its place in the Tab order, where the keys scroll it.
    setFocusPolicy(Qt::TabFocus);
    setFrameShape(QFrame::NoFrame);
    // The bars keep their pixels: a page shown again repaints them as they were.
    setVerticalScrollBar(new ScrollBar(Qt::Vertical));
    setHorizontalScrollBar(new ScrollBar(Qt::Horizontal));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(false);
    setWidget(m_content);
    watch(viewport());
    watch(m_content);
}

int ScrollPort::scrollHeight() const {
    return pixelsToTwips(m_content->height());
}

void ScrollPort::setScrollHeight(int twips) {
    m_content->resize(contentWidthPixels(), twipsToPixels(twips));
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

int ScrollPort::widthTwips() const {
    return pixelsToTwips(width());
}

void ScrollPort::setScrollWidth(int twips) {
    m_scrollWidth = twips;
    setHorizontalScrollBarPolicy(twips > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_content->resize(contentWidthPixels(), m_content->height());
}

void ScrollPort::setBackColor(std::uint32_t colour) {
    m_backColor = colour;
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, toQColor(colour));
    viewport()->setPalette(p);
    viewport()->setAutoFillBackground(true);
    m_content->setPalette(p);
    m_content->setAutoFillBackground(true);
}

int ScrollPort::contentWidthPixels() const {
    return m_scrollWidth > 0 ? twipsToPixels(m_scrollWidth) : viewport()->width();
}

void ScrollPort::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    m_content->resize(contentWidthPixels(), m_content->height());
}

void ScrollPort::watch(QObject* object) {
    object->installEventFilter(this);
}

// Controls put into the page area later are watched as they arrive, so a press on any of them
// is a press into the page; the press still goes on to the control.
bool ScrollPort::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            watch(child);
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        // A press that a control passes on to its parent comes here once more, with the same
        // time stamp.
        const quint64 pressedAt = static_cast<QMouseEvent*>(event)->timestamp();
        if (pressedAt != m_lastPressAt) {
            m_lastPressAt = pressedAt;
            emit Click();
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace platform
