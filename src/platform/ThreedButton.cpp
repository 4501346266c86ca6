/*
 * Turns Qt's mouse, hover, focus and key events into the button's own signals, with positions in
 * twips. For a press, move or release the signal goes out first and QAbstractButton handles the
 * event afterwards; for hover and focus the base class goes first. Keys pass through keys::route,
 * which is handed acceptKey to run Qt's own handling. Nothing here emits Click.
 */
#include "platform/ThreedButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "platform/KeyEvents.h"
#include "platform/ThreedInput.h"

namespace platform {

using threed::twipsX;
using threed::twipsY;

ThreedButton::ThreedButton(QWidget* parent) : Control<QAbstractButton>(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Calls the base class directly: going through this class's keyPressEvent would route the same key
// again.
void ThreedButton::acceptKey(QKeyEvent* event) {
    Control<QAbstractButton>::keyPressEvent(event);
}

void ThreedButton::mousePressEvent(QMouseEvent* event) {
    // A handler may delete the button; the pointer then reads null and the base class is not run
    // on a dead object.
    const QPointer<ThreedButton> alive(this);
    emit MouseDown(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                   twipsX(event), twipsY(event));
    if (alive) {
        Control<QAbstractButton>::mousePressEvent(event);
    }
}

void ThreedButton::mouseMoveEvent(QMouseEvent* event) {
    const QPointer<ThreedButton> alive(this);
    // A move has no button of its own, so the held ones are reported: left and right together give
    // 1 | 2 = 3.
    emit MouseMove(threed::mouseButtonCode(event->buttons()), threed::shiftCode(event->modifiers()),
                   twipsX(event), twipsY(event));
    if (alive) {
        Control<QAbstractButton>::mouseMoveEvent(event);
    }
    // The move is the button's own: the frame beneath never hears it.
    event->accept();
}

// MouseUp comes before whatever Click the release makes. A handler may close the window, and
// with it the button.
void ThreedButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPointer<ThreedButton> alive(this);
    emit MouseUp(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                 twipsX(event), twipsY(event));
    if (alive) {
        Control<QAbstractButton>::mouseReleaseEvent(event);
    }
}

void ThreedButton::enterEvent(QEnterEvent* event) {
    Control<QAbstractButton>::enterEvent(event);
    if (isEnabled() && !m_hovered) {
        m_hovered = true;
        emit MouseEnter();
    }
}

void ThreedButton::leaveEvent(QEvent* event) {
    Control<QAbstractButton>::leaveEvent(event);
    // Tests the flag alone, so a button disabled under the pointer still pairs its MouseEnter with
    // a MouseLeave.
    if (m_hovered) {
        m_hovered = false;
        emit MouseLeave();
    }
}

// Switching to another window moves no focus in the windows' sense.
void ThreedButton::focusInEvent(QFocusEvent* event) {
    Control<QAbstractButton>::focusInEvent(event);
    if (m_focusEvents.raises(event)) {
        emit GotFocus();
    }
}

void ThreedButton::focusOutEvent(QFocusEvent* event) {
    Control<QAbstractButton>::focusOutEvent(event);
    if (m_focusEvents.raises(event)) {
        emit LostFocus();
    }
}

void ThreedButton::keyPressEvent(QKeyEvent* event) {
    keys::route(
        this, event, [this](int& keyCode, int shift) { emit KeyDown(keyCode, shift); },
        [this](int& keyAscii) { emit KeyPress(keyAscii); },
        [this](QKeyEvent* key) { acceptKey(key); });
}

}  // namespace platform
