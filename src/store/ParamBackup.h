#pragma once

#include <QString>

// The backup of the parameter file: System_data_STD.FIL beside System_data.FIL, a byte-for-byte
// copy of the file as it stood on disk at the last backup, except that a PIN in the field of
// pairing slot 0 is left out (blanks).
namespace store {

// Copies the parameter file of folder (ending with "/") over its backup. The backup is replaced
// at once, so a failure leaves it as it was; false then, and when the parameter file is missing
// or cannot be read.
bool backupParamFile(const QString& folder);

// Whether the backup of folder holds a whole record. A restore takes nothing less, so that a
// missing or cut-off backup can never replace the parameters with an empty or partial record.
bool paramBackupUsable(const QString& folder);

}  // namespace store
