#pragma once

#include <QString>

#include "patients/PatientFileFields.h"
#include "store/TestRecord.h"

// The patient change window's rewrite of a stored test's patient values, and the renaming of
// its files when the patient's name changes.
namespace patients {

struct PatientChange {
    PatientEntry entry;
    QString comment;
    int distanceFormula = 0;
};

enum class ChangeOutcome {
    Changed,
    EmptyName,  // a name of blanks only names no file
    Missing,    // the chosen file is gone
    NameTaken,  // a file of the new name and the same key exists; nothing was written
    Failed,     // a read or write failed; the old files are as they were
};

struct PatientChanged {
    ChangeOutcome outcome = ChangeOutcome::Failed;
    // The test's files now: base name and its patient-name part.
    QString baseName;
    QString patientName;
    // The record as it now stands in the file (when changed).
    store::Test_Record record;
};

// The change button: writes the patient values, comment and distance formula into record 1 of
// the test baseName (no extension) in folder (ending in "/"). A new name renames the test's
// files to the new name with the same key: the .KPF and the .KDF, or the .KPF alone where the
// test has no samples (a patient registered before the test). The new pair is complete before
// the old one is removed, so whatever fails, one whole pair remains; only an old sample file
// that cannot be removed after the rename stays behind, unlisted.
PatientChanged changePatientFile(const QString& folder, const QString& baseName,
                                 const PatientChange& change);

// The file of the test chosen in a history list: the row's own file name listedBase where it
// has the chosen key, else the name and key as the file names are made from them.
QString chosenTestBaseName(const QString& patientName, double key, const QString& listedBase);

// The values a change writes (the patient, the comment and the distance formula) taken from
// the written record into the shown test's record; its other fields stay as the test holds them.
void takeChangedPatient(store::Test_Record& shown, const store::Test_Record& written);

// After a change the chosen test, the shown test, the test last opened from a list, an
// imported patient file and the patient chosen for the coming live test follow the files to
// their new name. Test_Record takes the changed values only when it is the changed test.
void followChangedFile(const QString& oldBaseName, const PatientChanged& changed);

}  // namespace patients
