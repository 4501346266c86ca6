#pragma once

#include <QString>

// The folders and paths the launcher prepares at start-up.
namespace shell::startup {

struct Paths {
    QString startDir;       // the start folder as the system reports it
    QString programFolder;  // start folder and "/"
    QString dataFolder;     // start folder and "/data/"
};

// The paths of a start folder, joined as they stand: a root folder "/" gives "//".
Paths pathsFor(const QString& startDir);

// Makes the folder name in startDir unless a folder of that name is there. A file of that name
// is no folder; the making then fails, which is not an error of the start-up. True when the
// folder is there afterwards.
bool ensureFolder(const QString& startDir, const QString& name);

// Completes or undoes the test saves a kill interrupted in the data folders (data, data0 and
// data2 under the program folder, which ends in "/"), and removes the temporary files that
// killed whole-file saves left there and in the program folder.
void finishInterruptedSaves(const QString& programFolder);

}  // namespace shell::startup
