#pragma once

#include <QApplication>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "ScreenPress.h"

namespace testsupport {

// The test screen is smaller than the long-recording window: before a press the window is
// dragged so that the control's centre lies on the screen, as a clinician drags a window that
// reaches past a small screen. The press itself still lands only where the control shows.
inline void dragIntoView(QWidget& control) {
    QWidget& window = *control.window();
    const QRect screen = window.screen()->availableGeometry().adjusted(8, 8, -8, -8);
    const QPoint centre = control.mapToGlobal(control.rect().center());
    const QPoint inside(std::clamp(centre.x(), screen.left(), screen.right()),
                        std::clamp(centre.y(), screen.top(), screen.bottom()));
    if (inside != centre) {
        window.move(window.pos() + inside - centre);
        QApplication::processEvents();
    }
}

// The window on the screen, shown and active as the launcher leaves it.
inline bool showOnScreen(QWidget& window) {
    if (!window.isVisible()) {
        window.show();
        window.activateWindow();
    }
    return QTest::qWaitForWindowExposed(&window);
}

inline bool pressInView(QWidget& control) {
    dragIntoView(control);
    return click(control);
}

inline bool typeInView(QWidget& control, const QString& text) {
    dragIntoView(control);
    return typeInto(control, text);
}

inline bool hoverInView(QWidget& control) {
    dragIntoView(control);
    return hover(control);
}

}  // namespace testsupport
