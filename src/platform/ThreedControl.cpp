#include "platform/ThreedControl.h"

#include <QMouseEvent>
#include <QPointer>

#include "platform/ThreedInput.h"

namespace platform {

using threed::twipsX;
using threed::twipsY;

// A child control that leaves a mouse event unused passes it on to its container; the event is
// the child's all the same, not the container's. While a button is held, the events belong to
// whoever took the press.
bool ThreedControl::fromChild(const QMouseEvent* event) const {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick &&
        (event->buttons() != Qt::NoButton || event->type() == QEvent::MouseButtonRelease)) {
        return m_childPress;
    }
    return childAt(event->position().toPoint()) != nullptr;
}

ThreedControl::ThreedControl(QWidget* parent) : Control<QWidget>(parent) {
    setMouseTracking(true);
}

void ThreedControl::mousePressEvent(QMouseEvent* event) {
    m_childPress = fromChild(event);
    if (m_childPress) {
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
    }
    emit MouseDown(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                   twipsX(event), twipsY(event));
}

void ThreedControl::mouseMoveEvent(QMouseEvent* event) {
    if (fromChild(event)) {
        return;
    }
    emit MouseMove(threed::mouseButtonCode(event->buttons()), threed::shiftCode(event->modifiers()),
                   twipsX(event), twipsY(event));
}

void ThreedControl::mouseReleaseEvent(QMouseEvent* event) {
    if (fromChild(event)) {
        return;
    }
    const bool click = event->button() == Qt::LeftButton && m_leftPressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = false;
    }
    const QPointer<ThreedControl> alive(this);
    emit MouseUp(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                 twipsX(event), twipsY(event));
    if (click && alive) {
        emit Click();
    }
}

// The second press of a double click raises DblClick in place of MouseDown and Click; its
// release still raises MouseUp.
void ThreedControl::mouseDoubleClickEvent(QMouseEvent* event) {
    m_childPress = fromChild(event);
    if (m_childPress) {
        return;
    }
    m_leftPressed = false;
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
    }
}

void ThreedControl::enterEvent(QEnterEvent* event) {
    Control<QWidget>::enterEvent(event);
    if (isEnabled() && !m_hovered) {
        m_hovered = true;
        emit MouseEnter();
    }
}

void ThreedControl::leaveEvent(QEvent* event) {
    Control<QWidget>::leaveEvent(event);
    if (m_hovered) {
        m_hovered = false;
        emit MouseLeave();
    }
}

}  // namespace platform
