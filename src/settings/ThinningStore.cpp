#include "settings/ThinningStore.h"

#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "settings/ParamSaveRules.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"

namespace settings {

namespace {

// Param_Record.List_Thinning, a little-endian 16-bit field of record 1.
constexpr int kListThinningOffset = 3452;

}  // namespace

bool storeListThinning(const QString& thinningText) {
    const std::optional<qint16> count = integerOf(thinningText);
    if (!count) {
        return false;
    }
    g_List_Thinning = *count;
    const auto value = static_cast<quint16>(*count);
    const bool stored =
        store::editParamFile(g_Program_Folder + store::kParamFileName, [value](QByteArray& bytes) {
            bytes[kListThinningOffset] = static_cast<char>(value & 0xFF);
            bytes[kListThinningOffset + 1] = static_cast<char>(value >> 8);
            return true;
        });
    if (!stored) {
        return false;
    }
    // Param_Record mirrors the file; its other fields keep what was last read or written.
    Param_Record.List_Thinning = *count;
    g_Param_Changed = 1;
    return true;
}

}  // namespace settings
