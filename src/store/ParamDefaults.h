#pragma once

#include <QString>

#include "store/ParamRecord.h"

// The parameters a program folder starts with when it has neither the parameter file nor its
// backup: every figure that a window needs to work (graph scales, limit lines, intervals, the
// walk-test run mode) set, everything else as an empty record reads.
namespace store {

Param_Record defaultParamRecord();

// Writes the default record as the parameter file of folder (ending with "/") when neither the
// file nor its backup holds anything (missing or empty). True when it wrote the file.
bool writeDefaultParamFile(const QString& folder);

}  // namespace store
