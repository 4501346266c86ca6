#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "Reachability.h"
#include "ScreenPress.h"

namespace testsupport {

// A point of a frame or page where the screen shows the control itself, not one it holds,
// searched row by row; {-1, -1} when its children cover all of it.
inline QPoint groundOf(QWidget& control) {
    QApplication::processEvents();
    constexpr int kStep = 3;
    for (int y = 1; y < control.height() - 1; y += kStep) {
        for (int x = 1; x < control.width() - 1; x += kStep) {
            if (QApplication::widgetAt(control.mapToGlobal(QPoint(x, y))) == &control) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

// The pointer comes onto the control's own ground, as onto the space between its buttons.
inline bool hoverGround(QWidget& control) {
    const QPoint at = groundOf(control);
    if (at.x() < 0) {
        QWidget* middle = QApplication::widgetAt(control.mapToGlobal(control.rect().center()));
        ADD_FAILURE() << reach::describe(control).toStdString()
                      << " shows no ground of its own; at its middle: "
                      << (middle ? reach::describe(*middle).toStdString() : std::string("nothing"))
                      << " (at " << control.mapToGlobal(control.rect().center()).x() << ","
                      << control.mapToGlobal(control.rect().center()).y() << ")";
        return false;
    }
    return hoverAt(control, at);
}

// The test screen is smaller than a clinic's: the window is moved so that the control stands
// on it, as it stands on the larger screen.
inline void bringOnScreen(QWidget& control) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect shown(control.mapToGlobal(QPoint(0, 0)), control.size());
    QPoint shift;
    if (shown.right() > screen.right()) {
        shift.rx() = screen.right() - shown.right();
    }
    if (shown.left() + shift.x() < screen.left()) {
        shift.rx() = screen.left() - shown.left();
    }
    if (shown.bottom() > screen.bottom()) {
        shift.ry() = screen.bottom() - shown.bottom();
    }
    if (shown.top() + shift.y() < screen.top()) {
        shift.ry() = screen.top() - shown.top();
    }
    QWidget& window = *control.window();
    window.move(window.pos() + shift);
    QApplication::processEvents();
}

}  // namespace testsupport
