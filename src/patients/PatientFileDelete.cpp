#include "patients/PatientFileDelete.h"

#include <QFile>
#include <QFileInfo>

#include "store/TestFileNames.h"

namespace patients {

namespace {

// Whether the file at path is gone afterwards.
bool removePatientFile(const QString& path) {
    return !QFileInfo::exists(path) || QFile::remove(path);
}

}  // namespace

PatientFilesDeleted deletePatientFiles(const QString& folder, const QString& baseName) {
    PatientFilesDeleted out;
    out.recordGone = removePatientFile(store::recordFilePath(folder, baseName));
    out.samplesGone = out.recordGone && removePatientFile(store::sampleFilePath(folder, baseName));
    return out;
}

}  // namespace patients
