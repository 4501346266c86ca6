#pragma once

#include <QString>

// The previous-instance check. A copy of the program holds a lock file in the system's
// temporary folder, named for the program and its program folder, for as long as it runs; a
// second copy started in the same folder finds it taken. Nothing is written in the program
// folder itself.
namespace shell {

// The lock file that guards a program folder.
QString instanceLockPath(const QString& programFolder);

// Whether another copy of the program runs in the current folder. The first call that finds
// none takes the lock for this copy; later calls of this copy find its own lock and answer no.
bool anotherCopyRunning();

}  // namespace shell
