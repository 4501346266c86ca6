#pragma once

#include <QApplication>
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

// The back colour of an entry field while it has the focus.
constexpr std::uint32_t kFocusColour = 12640511;

}  // namespace testsupport
