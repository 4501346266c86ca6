#pragma once

#include <QString>

#include "store/TestRecord.h"

// The patient values of the entry panel that the registration and change windows carry, and
// how they go into and come out of a patient's record.
namespace patients {

// The panel's values as the operator typed or picked them.
struct PatientEntry {
    QString id, name, department, doctor, therapist;
    QString weight, height, birthYear, birthMonth, birthDay, age;
    int sex = 0;  // 0 男性, 1 女性
    int era = 0;  // of the birth date: 0 西暦, 1 平成, 2 昭和, 3 大正, 4 明治
};

// Writes the panel into record, for the registration, its overwrite and the change window.
// Department, doctor and physiotherapist keep the blanks the operator typed; every other text
// is stored without outer blanks. The name is written only with withName: an overwrite keeps
// the stored name, which the file name was made from.
void writePatientFields(store::Test_Record& record, const PatientEntry& entry, bool withName);

// The panel's values of a stored record, every text without outer blanks: what a press on a
// row of the patient list or the opening of the change window shows.
PatientEntry patientEntryOf(const store::Test_Record& record);
// The same values with the blanks the record's fixed-width texts hold.
PatientEntry storedEntryOf(const store::Test_Record& record);

// The registration's change check against the chosen file's record: "変更項目： " followed by
// the word of each value that differs and " / ". Without a stored record (the file could not
// be read) every value counts as changed. A stored age of "1" counts as no age.
QString changedItems(const store::Test_Record* stored, const PatientEntry& entry);
// Whether changedItems names at least one value: only then does the registration offer to
// overwrite the chosen file.
bool anyItemChanged(const QString& changedItems);

}  // namespace patients
