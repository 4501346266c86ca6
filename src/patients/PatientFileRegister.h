#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "patients/PatientFileFields.h"
#include "store/TestFileKind.h"
#include "store/TestRecord.h"

// Writing the patient files of the pre-test registration window: a new patient registered
// before the test, and the patient values of a file chosen in its list.
namespace patients {

// Record 1 of the patient file baseName (no extension) in folder (ending in "/"), or none when
// the file is missing, empty or unreadable; a missing file is never created by looking. The
// windows read the chosen file through it: the registration's change check compares against
// it, and a press on a list row, the choice of a patient for the test and the change window
// show it.
std::optional<store::Test_Record> readPatientFile(const QString& folder, const QString& baseName);

struct RegisteredPatient {
    // False when nothing was written: the folder cannot take the file, or a file of that name
    // and key is already there (two registrations of one name within a second).
    bool written = false;
    // The new file's name less ".KPF", its patient-name part and its key.
    QString baseName;
    QString patientName;
    double key = 0.0;
    // The record as it now stands in the file.
    store::Test_Record record;
};

// The registration button's new patient: writes a pre-registered .KPF (no sample file) named
// from the trimmed name and the key of now, with the panel's values, the current protocol and
// the program-wide test settings and the oxygen use o2Use. A name longer than its field is cut
// in the record; the file name carries it whole.
RegisteredPatient registerPatient(const QString& folder, const PatientEntry& entry,
                                  const QDateTime& now, int o2Use);

// After a registration the new file is the current patient file: its name, key and base name,
// a pre-registered file of one sample from the start, no walk start. The record of the test the
// main window shows stays that test's; the new file's record is the registration's own.
void makeRegisteredCurrent(const RegisteredPatient& registered);

enum class OverwriteOutcome {
    Written,
    Missing,  // the chosen file is gone since its row was pressed
    Failed,   // it could not be read or written; the file is as it was
};

struct PatientOverwrite {
    OverwriteOutcome outcome = OverwriteOutcome::Failed;
    // The kind of the file as read: the confirmation names it.
    store::TestFileKind kind = store::TestFileKind::Measured;
    // The record as it now stands in the file (when written).
    store::Test_Record record;
};

// The registration button's overwrite of the file chosen in the list: its patient values
// become the panel's, its name and every test value stay. A pre-registered file also takes
// the current sampling interval and loses its device. The window confirms only Written.
PatientOverwrite overwritePatientFile(const QString& folder, const QString& baseName,
                                      const PatientEntry& entry);

}  // namespace patients
