#include "ShownWindowActivation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace testsupport {

ShownWindowActivation::ShownWindowActivation() {
    // Far off every screen, so that no look for the window at a point finds it.
    m_root.setGeometry(-100000, -100000, 1, 1);
    m_root.show();
    QCoreApplication::instance()->installEventFilter(this);
}

bool ShownWindowActivation::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window is shown, so the root's activation goes ahead of
    // the one its showing asks for. Popups and tool tips take no activation of their own.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        const bool ownWindow =
            widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog;
        if (widget->isWindow() && ownWindow && widget->windowHandle() != nullptr &&
            widget->windowHandle() == QGuiApplication::focusWindow()) {
            m_root.requestActivate();
        }
    }
    return false;
}

}  // namespace testsupport
