#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdint>

#include "ClinicParameters.h"
#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "mainwindow/Form2.h"
#include "shell/Form11.h"

namespace testsupport {

// The main window, loaded with the parameter loader held off as the launcher's start does.
inline Form2& loadMainWindow() {
    g_Loading_Settings = 1;
    Form2& form = Forms::Form2();
    g_Loading_Settings = 0;
    return form;
}

// The main window after the launcher, as at the program's start: the launcher's first load reads
// the parameters (with the large screens chosen) and resets the sampling interval, and with no
// test shown yet its page switch finds no change to ask about.
inline Form2& startedMainWindow() {
    if (!Forms::Form11_Loaded()) {
        chooseLargeScreens();
    }
    g_Test_File_Loaded = 0;
    Forms::Form11();
    return loadMainWindow();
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
