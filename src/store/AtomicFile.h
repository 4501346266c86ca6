#pragma once

#include <QByteArray>
#include <QString>

namespace store {

// Replaces the file at path with bytes: they go to a temporary file in the same folder (the
// name followed by ".tmp~" and six characters), flushed to the disk, which is then renamed over
// the old file, so a failure never leaves half a file. Returns false on failure (a full disk
// included), with the old file as it was and no temporary left. A symbolic link at path is
// replaced by the file, never written through. A new file gets the permissions the umask
// leaves, a replaced one keeps its own; an owner-only file is readable and writable by its
// owner alone from the moment it appears under its name.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, bool ownerOnly = false);

// The whole content of the file at path; empty with *ok false when it cannot be read.
QByteArray readWholeFile(const QString& path, bool* ok = nullptr);

// At start-up: removes from folder the temporary files of whole-file writes that a kill
// interrupted before their rename (the old file stands). Also those an earlier version left:
// a parameter, registry or test file's name followed by "." and six letters or digits.
void removeInterruptedWrites(const QString& folder);

}  // namespace store
