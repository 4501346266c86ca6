#pragma once

#include <QByteArray>
#include <QString>

// Plain reads of record files: one open, the reads and one close, with none of the buffering a
// QFile adds for a file that is read once and whole.
namespace store {

// Reads up to `count` bytes of the open file `fd` into `to`, fewer where the file ends first; -1
// on a read error (a folder reads as one).
qint64 readUpTo(int fd, char* to, qint64 count);

// A file opened for reading into the caller's own memory, closed with the object. Only a regular
// file opens, never waiting on a pipe, and a link only to a file of its own folder.
class PlainFile {
public:
    explicit PlainFile(const QString& path);
    ~PlainFile();
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // The file's size in bytes, -1 where it cannot be told.
    qint64 size() const;
    // Reads up to `count` bytes into `to`, fewer where the file ends first; -1 on a read error
    // (a folder reads as one).
    qint64 read(char* to, qint64 count) { return readUpTo(m_fd, to, count); }

private:
    int m_fd = -1;
};

enum class FileStartRead { Read, Missing, Unreadable };

// Reads the first limit bytes of the file at path into bytes (fewer when it is shorter; the
// whole file for a negative limit). Missing when there is nothing at path, Unreadable when
// something is there but cannot be opened or read (a pipe, a folder, a link out of the file's
// folder); bytes is then left as it was.
FileStartRead readFileStart(const QString& path, qsizetype limit, QByteArray& bytes);

}  // namespace store
