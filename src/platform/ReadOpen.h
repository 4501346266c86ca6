#pragma once

#include <QByteArray>
#include <QString>

// The one way the program opens a file of its own folders for reading. Only a regular file is
// opened, and without waiting on what stands in its place: a pipe, a device or a folder is
// refused at once. A symbolic link is followed only to a file inside the link's own folder, so a
// name of the program's folders never reads a file elsewhere.
namespace platform {

// The descriptor of the file at path opened for reading (blocking reads, closed on exec), or -1
// with errno set: ENOENT where nothing is there, EXDEV for a link out of its folder, EINVAL for
// what is no regular file.
int openForReading(const QString& path);

// The same for the entry `name` of the open folder `folderFd`, whose path is `folder`.
int openForReadingAt(int folderFd, const QByteArray& folder, const QByteArray& name);

// Whether the entry `name` of `folder` is a symbolic link whose target lies outside the folder
// (or cannot be resolved). Any other entry, a missing one included, does not.
bool linksOutOfFolder(const QByteArray& folder, const QByteArray& name);

}  // namespace platform
