/*
 * Watches the application's key presses and reports those bound for one window before the
 * receiving widget handles them.
 */
#include "platform/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/ThreedInput.h"

namespace platform {

KeyPreview::KeyPreview(QWidget* window, std::function<void(int keyCode, int shift)> keyDown)
    : QObject(window), m_window(window), m_keyDown(std::move(keyDown)) {
    // The window owns this object as its parent, so the filter goes away with the window it
    // compares against.
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const QWidget* first = QApplication::focusWidget();
    if (widget->window() != m_window || (first != nullptr && widget != first)) {
        return false;
    }
    // With no focus widget, only the window itself counts as the first receiver.
    if (first == nullptr && widget != m_window) {
        return false;
    }
    const int code = threed::keyCode(static_cast<QKeyEvent*>(event));
    if (code != 0) {
        m_keyDown(code, threed::shiftCode(static_cast<QKeyEvent*>(event)->modifiers()));
    }
    return false;
}

}  // namespace platform
