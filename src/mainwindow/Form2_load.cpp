#include <QDir>

#include "device/Form1.h"
#include "mainwindow/Form2.h"
#include "settings/Form10.h"
#include "shell/Globals.h"
#include "shell/StartupFolders.h"

// Prepares the main window without showing it. The parameter window is loaded for the
// parameters it reads and let go again at the end, so that the next touch of one of its
// controls reads the parameter file anew.
void Form2::Form_Load() {
    if (g_Loading_Settings == 1) {
        return;
    }
    g_Start_Dir = QDir::currentPath();
    shell::startup::ensureFolder(g_Start_Dir, "data");
    shell::startup::ensureFolder(g_Start_Dir, "data0");
    const shell::startup::Paths paths = shell::startup::pathsFor(g_Start_Dir);
    g_Data_Folder = paths.dataFolder;
    g_Program_Folder = paths.programFolder;

    Forms::Form10();
    Forms::Form1();
    Label65[0].setEnabled(true);
    // Not while the parameter window is still in its own loading (it loaded this window).
    if (!Forms::Form10().isLoading()) {
        Forms::Form10().unload();
    }
}

void Form2::Form_Resize() {
    if (g_Suppress_Events == 1) {
        return;
    }
    if (g_Screen_Mode == 1 && g_Skip_Next_Event == 1) {
        g_Skip_Next_Event = 0;
    }
}
