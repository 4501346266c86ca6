#pragma once

#include <QByteArray>
#include <QString>

namespace store {

// Replaces the file at path with bytes: they go to a temporary file in the same folder, which
// is then renamed over the old file, so a failure never leaves half a file. Returns false on
// failure, with the old file as it was. An owner-only file is readable and writable by its
// owner alone from the moment it appears under its name.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, bool ownerOnly = false);

// The whole content of the file at path; empty with *ok false when it cannot be read.
QByteArray readWholeFile(const QString& path, bool* ok = nullptr);

}  // namespace store
