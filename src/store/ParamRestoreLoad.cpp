/*
 * Counts the living RestoreLoad objects to choose the file, so ending a nested one leaves the
 * outer restore in force.
 */
#include "store/ParamRestoreLoad.h"

#include "store/ParamFile.h"

namespace store {

namespace {
int restoreDepth = 0;
}  // namespace

RestoreLoad::RestoreLoad() {
    ++restoreDepth;
}

RestoreLoad::~RestoreLoad() {
    --restoreDepth;
}

bool isRestoreLoad() {
    return restoreDepth > 0;
}

QString paramLoadFileName() {
    return isRestoreLoad() ? kParamBackupFileName : kParamFileName;
}

}  // namespace store
