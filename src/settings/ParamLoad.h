#pragma once

#include <QString>

namespace Module1 {

// Reads record 1 of System_data.FIL into Param_Record and applies every value to the
// program-wide variables and to the controls of the windows that show it. Never writes the
// file and reports nothing; a missing or short file gives the defaults.
void Settings_File_Get();

}  // namespace Module1

namespace settings {

class ParamFileMemo;

// Record 1 of the named parameter file of the program folder into Param_Record. A missing file
// reads as zero bytes, as does every byte past the end of a short one; a file that cannot be
// read leaves Param_Record as it was. A value outside the range its control offers is read as
// the nearest value in range.
void readParamRecord(const QString& fileName);

// The loader's own memo of the parameter file, which readParamRecord reads through.
ParamFileMemo& paramFileMemo();

}  // namespace settings
