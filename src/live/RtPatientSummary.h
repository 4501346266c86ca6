#pragma once

#include <QString>
#include <QStringList>

// The lines of the RT-capture window's patient summary panel, made from the patient boxes.
namespace live {

struct RtPatientFields {
    QString id, name, year, month, day, height, weight, age, bmi;
    QString department, doctor, therapist;
    int era = 0;
    int sex = 0;
};

// Indexed as the panel lines SSPanel2(0..11); an empty entry leaves its line as it was (the sex
// line for a sex other than 0 or 1, and line 6, which the panel does not fill).
QStringList rtPatientSummary(const RtPatientFields& fields);

// Whether the patient list's total caption "総数 [ n ]" reads as no patient: the two characters
// after its "[" are taken, so only "0" counts (a total of 10 reads as "1").
bool rtListTotalIsZero(const QString& caption);

}  // namespace live
