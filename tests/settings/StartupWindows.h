#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "device/Form20.h"
#include "live/Form7.h"
#include "live/form5.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "platform/CredentialStore.h"
#include "reports/Form14.h"
#include "settings/Form10.h"

namespace testsupport {

// As at start-up, the windows that show parameters are loaded before the parameter window
// reads the file.
inline void loadWindowsBeforeParameters() {
    const int screenMode = g_Screen_Mode;
    g_Loading_Settings = 1;
    Forms::Form2();
    Forms::Form22();
    Forms::Form14();
    Forms::form5();
    Forms::Form9();
    Forms::Form15();
    Forms::Form7();
    Forms::Form20();
    // The RT-capture window reads its protocol from the parameter window as it loads, which
    // loads that window and the parameters too; each test loads it itself once its file is
    // stored, in the screen mode it chose.
    if (Forms::Form10_Loaded()) {
        Forms::Form10().unload();
    }
    g_Screen_Mode = screenMode;
    g_Loading_Settings = 0;
}

// A test of the parameter window in its own program folder: the pairing PIN kept in memory,
// the standard screen mode, the guard flags down. A fixture stores what it needs, then loads the
// windows with loadWindowsBeforeParameters.
class ParameterWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Program_Folder = programFolder() + QStringLiteral("/");
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
        g_Screen_Mode = 1;
        g_Loading_Settings = 0;
        g_Suppress_Events = 0;
        g_Filling_Free_Items = 0;
    }
    void TearDown() override {
        g_Loading_Settings = 0;
        g_Suppress_Events = 0;
        platform::CredentialStore::install(nullptr);
    }
};

}  // namespace testsupport
