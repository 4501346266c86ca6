#include "settings/ThinningStore.h"

#include <QFileInfo>

#include "settings/ParamSaveRules.h"
#include "shell/Globals.h"
#include "store/AtomicFile.h"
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
    const QString path = g_Program_Folder + store::kParamFileName;
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        bool ok = false;
        bytes = store::readWholeFile(path, &ok);
        if (!ok) {
            return false;
        }
    }
    if (bytes.size() < store::kParamRecordLength) {
        bytes.append(QByteArray(store::kParamRecordLength - bytes.size(), '\0'));
    }
    const auto value = static_cast<quint16>(*count);
    bytes[kListThinningOffset] = static_cast<char>(value & 0xFF);
    bytes[kListThinningOffset + 1] = static_cast<char>(value >> 8);
    if (!store::writeFileAtomically(path, bytes)) {
        return false;
    }
    // Param_Record mirrors the file; its other fields keep what was last read or written.
    Param_Record.List_Thinning = *count;
    g_Param_Changed = 1;
    return true;
}

}  // namespace settings
