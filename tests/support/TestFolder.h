#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "platform/Clock.h"

namespace testsupport {

// The repository's top folder, for tests that run its scripts.
QString sourceRoot();
// The program folder of the running test: a fresh temporary folder that is the current folder.
QString programFolder();
QString pathInProgramFolder(const QString& name);
void writeProgramFile(const QString& name, const QByteArray& bytes);
// A whole file at path, its folders made as needed; an unreadable file reads as empty.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
QByteArray readProgramFile(const QString& name);
// Installs a virtual clock for the running test; the next test starts on the real clock again.
platform::VirtualClock& useVirtualClock(const QDateTime& start);

}  // namespace testsupport
