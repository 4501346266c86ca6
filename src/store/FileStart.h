#pragma once

#include <QByteArray>
#include <QString>

// A plain read of a record file: one open, one read and one close, with none of the buffering a
// QFile adds for a file that is read once and whole.
namespace store {

enum class FileStartRead { Read, Missing, Unreadable };

// Reads the first limit bytes of the file at path into bytes (fewer when it is shorter; the
// whole file for a negative limit). Missing when there is nothing at path, Unreadable when
// something is there but cannot be opened or read; bytes is then left as it was.
FileStartRead readFileStart(const QString& path, qsizetype limit, QByteArray& bytes);

}  // namespace store
