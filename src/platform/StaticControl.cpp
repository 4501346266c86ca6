#include "platform/StaticControl.h"

#include <QMouseEvent>

#include "platform/ThreedInput.h"

namespace platform {

StaticControl::StaticControl(QWidget* parent) : Control<QFrame>(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

QPointF StaticControl::mouseUnits(const QPointF& pixels) const {
    return pixels * kTwipsPerPixel;
}

void StaticControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
    }
    const QPointF at = mouseUnits(event->position());
    emit MouseDown(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                   at.x(), at.y());
}

void StaticControl::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = mouseUnits(event->position());
    emit MouseMove(threed::mouseButtonCode(event->buttons()), threed::shiftCode(event->modifiers()),
                   at.x(), at.y());
}

// MouseUp comes first, then the Click of a left press released over the control.
void StaticControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = event->button() == Qt::LeftButton && m_leftPressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = false;
    }
    const QPointF at = mouseUnits(event->position());
    emit MouseUp(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                 at.x(), at.y());
    if (click) {
        emit Click();
    }
}

// The second press of a double click raises DblClick in place of MouseDown; its release raises
// MouseUp but no second Click.
void StaticControl::mouseDoubleClickEvent(QMouseEvent* event) {
    m_leftPressed = false;
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
    }
}

}  // namespace platform
