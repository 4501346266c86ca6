#include "TestFolder.h"

#include <QDir>
#include <QFile>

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

void writeProgramFile(const QString& name, const QByteArray& bytes) {
    QFile file(pathInProgramFolder(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
}

QByteArray readProgramFile(const QString& name) {
    QFile file(pathInProgramFolder(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

platform::VirtualClock& useVirtualClock(const QDateTime& start) {
    auto clock = std::make_unique<platform::VirtualClock>(start);
    platform::VirtualClock& ref = *clock;
    platform::Clock::install(std::move(clock));
    return ref;
}

}  // namespace testsupport
