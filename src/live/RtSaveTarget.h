#pragma once

#include <QDateTime>
#include <QString>

// Which patient file an RT-capture save writes: the pre-registered file the run started from,
// renamed to the key of the save, or a new file for the name on the screen.
namespace live {

struct RtSaveTarget {
    // name + "-" + key, the name made safe for the data folder.
    QString baseName;
    QString keyText;
    // The pre-registered file renamed to baseName; empty for a new file.
    QString renamedFrom;
};

// The target in folder (ending in "/") for the typed patient name, saved at now. A key whose
// file already exists moves on a second at a time, so two saves within one second never write
// into one file.
RtSaveTarget rtSaveTarget(const QString& folder, const QString& patientName,
                          const QString& preRegisteredFile, const QDateTime& now);

}  // namespace live
