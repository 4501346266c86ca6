#include "settings/ParamLoad.h"

#include "common/EventFlags.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "settings/ParamFileMemo.h"
#include "settings/ParamLoad_III_IV.h"
#include "settings/ParamLoad_I_II.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"
#include "store/ParamRestoreLoad.h"

namespace settings {

ParamFileMemo& paramFileMemo() {
    static ParamFileMemo memo;
    return memo;
}

void readParamRecord(const QString& fileName) {
    paramFileMemo().read(g_Program_Folder + fileName, Param_Record);
}

}  // namespace settings

namespace Module1 {

namespace {

// Rows of the pick lists that the file fills; the others are not the loader's.
constexpr int kPickListRows[7] = {30, 30, 30, 30, 20, 20, 10};

void emptyPickLists() {
    for (int list = 0; list < 7; ++list) {
        for (int row = 1; row <= kPickListRows[list]; ++row) {
            g_Pick_Lists[list][row].clear();
        }
    }
}

}  // namespace

void Settings_File_Get() {
    emptyPickLists();
    g_Loading_Settings = 1;
    // A restore reads the backup, with the same steps.
    settings::readParamRecord(store::paramLoadFileName());
    Settings_File_Get_I();
    Settings_File_Get_II();
    Settings_File_Get_III();
    Settings_File_Get_IV();
    g_Loading_Settings = 0;
}

}  // namespace Module1
