#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "TestFolder.h"
#include "store/TestRecord.h"

// A data folder of patient files, written straight from records the tests choose.
namespace patienttest {

inline const QString kData = QStringLiteral("data/");

using testsupport::readFile;
using testsupport::writeFile;

// A record of a patient with a test date ("yyyy/mm/dd" for one registered before the test).
inline store::Test_Record patientRecord(const QString& id, const QString& name,
                                        const QString& testDate, double key) {
    store::Test_Record r;
    r.Patient_ID = id;
    r.Patient_Name = name;
    r.Test_Date = testDate;
    r.File_Key = key;
    return r;
}

// Writes the record as kData + fileBase + ".KPF".
inline void writePatientFile(const QString& fileBase, const store::Test_Record& r) {
    writeFile(kData + fileBase + QStringLiteral(".KPF"), store::encodeTestRecord(r));
}

inline QStringList dataFiles() {
    return QDir(kData).entryList(QDir::Files, QDir::Name);
}

}  // namespace patienttest
