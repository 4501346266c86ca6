#pragma once

#include <QString>

// Removing a patient's files from the data folder.
namespace patients {

struct PatientFilesDeleted {
    // The record file is gone (it was removed, or it was not there).
    bool recordGone = false;
    // The sample file is gone as well; a patient registered before the test has none.
    bool samplesGone = false;
};

// The delete button of the patient list: removes the .KPF of baseName (the row's own file name
// less ".KPF") from folder (ending in "/"), then its .KDF. The samples are removed only once
// the record is gone, so a record that cannot be removed keeps its samples beside it.
PatientFilesDeleted deletePatientFiles(const QString& folder, const QString& baseName);

}  // namespace patients
