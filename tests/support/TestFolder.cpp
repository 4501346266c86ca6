/*
 * Resolves program-file names against the current folder at the moment of each call, so the
 * helpers follow whichever folder the running test has made current.
 */
#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

QString sourceRoot() {
    return QStringLiteral(PEDION_SOURCE_ROOT);
}

QString programFolder() {
    return QDir::currentPath();
}

QString pathInProgramFolder(const QString& name) {
    return QDir::current().filePath(name);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // QFile creates a missing file but not its folders, so they are made first; a bare name yields
    // the path ".".
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeProgramFile(const QString& name, const QByteArray& bytes) {
    writeFile(pathInProgramFolder(name), bytes);
}

QByteArray readProgramFile(const QString& name) {
    return readFile(pathInProgramFolder(name));
}

platform::VirtualClock& useVirtualClock(const QDateTime& start) {
    auto clock = std::make_unique<platform::VirtualClock>(start);
    // Taken while the local pointer still owns the clock; the move gives ownership away, so the
    // reference lasts only as long as that clock stays installed.
    platform::VirtualClock& ref = *clock;
    platform::Clock::install(std::move(clock));
    return ref;
}

}  // namespace testsupport
