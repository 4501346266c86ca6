#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "store/ParamRecord.h"

// Record 1 of the parameter file System_data.FIL and of its backup, which has the same layout.
// Only bytes 0..19495 are the record; whatever a file holds past them is kept as it is.
namespace store {

inline const QString kParamFileName = QStringLiteral("System_data.FIL");
inline const QString kParamBackupFileName = QStringLiteral("System_data_STD.FIL");

// Reads record 1 of the file at path into record. A missing or short file reads as far as it
// goes, zero bytes for the rest (numbers 0, empty texts). False, with record unchanged, when the
// file is there but cannot be read.
bool readParamFile(const QString& path, Param_Record& record);

// Writes record 1 from record, keeping every byte the file holds from 19496 on. The whole file
// is replaced at once, so a failure leaves it as it was; false then, and also when the file is
// there but cannot be read (its bytes past the record would be lost).
bool writeParamFile(const QString& path, const Param_Record& record);

// Reads record 1 of the file at path (a missing or short file reads as an empty record would be
// written), lets edit change its bytes and writes the file back at once, the bytes past the
// record kept. A field edited this way leaves every other byte exactly as the file holds it.
// Nothing is written when edit returns false. False when the file cannot be read or written, or
// edit refused.
bool editParamFile(const QString& path, const std::function<bool(QByteArray&)>& edit);

// The PIN field of pairing slot 0 made blanks, as far as bytes reach it, when it holds anything
// but zero bytes and blanks. The PIN lives in the credential store; the field keeps its place
// and length.
void blankPinField(QByteArray& bytes);

// The same in the file at path, every other byte kept; the file is replaced at once. False when
// the file cannot be read or written; a file too short to reach the field is left alone.
bool blankPinFieldInFile(const QString& path);

// A file whose PIN field holds a PIN becomes readable and writable by its owner only; true when
// it holds none or is made so, false when it cannot be read or changed.
bool keepPinFieldPrivate(const QString& path);

}  // namespace store
