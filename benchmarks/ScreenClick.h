#pragma once

// A press as the pointer gives it on a shown window, for the benchmarks that time what a
// clinician's click starts.
#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace benchsupport {

// A mouse event at the centre of the widget the screen shows there, as the pointer gives it;
// false when the control is not what the screen shows there.
inline bool mouseAt(QWidget& control, QEvent::Type type) {
    const QPoint global = control.mapToGlobal(control.rect().center());
    QWidget* target = QApplication::widgetAt(global);
    bool onControl = false;
    for (const QWidget* w = target; w != nullptr && !onControl; w = w->parentWidget()) {
        onControl = w == &control;
    }
    if (!onControl) {
        return false;
    }
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    return true;
}

inline bool click(QWidget& control) {
    return mouseAt(control, QEvent::MouseMove) && mouseAt(control, QEvent::MouseButtonPress) &&
           mouseAt(control, QEvent::MouseButtonRelease);
}

}  // namespace benchsupport
