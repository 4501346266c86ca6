#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdint>

#include "mainwindow/Form2.h"
#include "shell/Globals.h"

namespace testsupport {

// The main window, loaded with the parameter loader held off as the launcher's start does.
inline Form2& loadMainWindow() {
    g_Loading_Settings = 1;
    Form2& form = Forms::Form2();
    g_Loading_Settings = 0;
    return form;
}

// Whether the control or one of its parts has the keyboard focus.
inline bool hasFocus(QWidget& w) {
    return QApplication::focusWidget() == &w || w.isAncestorOf(QApplication::focusWidget());
}

// The window system's activation; a deactivation first lets the next one through.
inline void activate(Form2& f) {
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&f, &deactivate);
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &activation);
}

// The back colour of an entry field while it has the focus.
constexpr std::uint32_t kFocusColour = 12640511;

}  // namespace testsupport
