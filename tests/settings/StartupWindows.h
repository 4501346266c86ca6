#pragma once

#include "device/Form20.h"
#include "live/Form7.h"
#include "live/form5.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "reports/Form14.h"
#include "shell/Globals.h"

namespace testsupport {

// As at start-up, the windows that show parameters are loaded before the parameter window
// reads the file.
inline void loadWindowsBeforeParameters() {
    g_Loading_Settings = 1;
    Forms::Form2();
    Forms::Form22();
    Forms::Form14();
    Forms::form5();
    Forms::Form9();
    Forms::Form15();
    Forms::Form7();
    Forms::Form20();
    g_Loading_Settings = 0;
}

}  // namespace testsupport
