#pragma once

#include <QDateTime>
#include <QString>

// Names of the two files of a stored test: the patient name, "-", the 14-digit file key
// yyyymmddhhmmss, and ".KPF" (the record) or ".KDF" (the samples).
namespace store {

// The file key of a test created at when: "yyyymmddhhmmss".
QString fileKeyText(const QDateTime& when);
// The key as the record stores it (Test_Record.File_Key), and back: a whole number is written
// with all its digits, without blanks or grouping.
double fileKeyNumber(const QString& keyText);
QString fileKeyDigits(double key);

// The patient-name part of a file name. A name typed by the operator may hold "/", "\", ".."
// or control characters, which would let the file leave the data folder or hide it; each
// separator or control character becomes "_", each ".." becomes "__", and a leading "."
// (a hidden file, which the listing skips) becomes "_". Every other character, Japanese text
// and blanks included, stays, so the names of existing files are unchanged.
QString safeFileName(const QString& patientName);

// The patient name as the record's 24-byte field gives it back: a name code page 932 cannot
// hold (an emoji becomes "?") or longer than the field (cut at a character) reads back changed.
// A name the field holds as it stands is returned unchanged.
QString recordedPatientName(const QString& patientName);

// name + "-" + key, with the name as the record gives it back, made safe: the file name and
// the name stored in the file always agree, so a list that rebuilds the name from the record
// finds the file.
QString testBaseName(const QString& patientName, const QString& keyText);

// A base name split at its LAST "-": a "-" inside a patient name stays in the name. A name
// without "-" is all name and no key.
struct BaseNameParts {
    QString name;
    QString key;
};
BaseNameParts splitBaseName(const QString& baseName);

// folder (ending in "/") + base name + extension.
QString recordFilePath(const QString& folder, const QString& baseName);
QString sampleFilePath(const QString& folder, const QString& baseName);

}  // namespace store
