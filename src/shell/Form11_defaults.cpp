#include "common/ProgramFolders.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "shell/Form11.h"
#include "store/ParamBackup.h"
#include "store/ParamRestoreLoad.h"

void Form11::Defolt_data_Get() {
    // A missing or cut-off backup would replace the parameters with an empty or partial record.
    if (!store::paramBackupUsable(g_Program_Folder)) {
        return;
    }
    // The parameter window's own loading runs the ordinary load. Loaded before the restore-load
    // starts, it cannot put the current file's values back in the middle of it.
    Forms::Form10();
    const store::RestoreLoad restoring;
    Module1::Settings_File_Get();
}
