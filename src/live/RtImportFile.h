#pragma once

#include <QString>
#include <optional>

#include "store/TestRecord.h"

// The patient file brought into the main window from the history list: reading it, and giving
// it the name and key of the coming test. QtCore only.
namespace live {

// Record 1 of folder + baseName + ".KPF"; nothing when the file is missing or unreadable. A
// missing file is never created by the reading.
std::optional<store::Test_Record> readImportFile(const QString& folder, const QString& baseName);

enum class ImportRename {
    Ready,       // the file can take (or has taken) the new name and key
    Missing,     // the chosen file is gone
    EmptyName,   // a name of blanks names no file
    UnsafeName,  // the name holds a folder part or a character no file name may hold
    NameTaken,   // a file of the new name exists; it is never overwritten
    Failed,      // the renaming or the writing of the key failed; the file is as it was
};

// Whether the file oldBase in folder (ending in "/") can become patientName (trimmed) + "-" +
// keyText without leaving the folder or replacing another test's file.
ImportRename checkImportRename(const QString& folder, const QString& oldBase,
                               const QString& patientName, const QString& keyText);

// Renames the file to its new base name and writes the key into its record; on disk only the
// record's file key changes. The checks above run again first.
ImportRename renameImportFile(const QString& folder, const QString& oldBase,
                              const QString& patientName, const QString& keyText);

// The notice line for a refused import; empty for Ready.
QString importRefusalText(ImportRename outcome, const QString& patientName, const QString& newBase);

}  // namespace live
