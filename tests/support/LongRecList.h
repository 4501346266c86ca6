#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace testsupport {

// A stored test of the long-recording list: its base name "name-key", ID, dates, graph date
// and diagnosis, and whether its sample file is there.
struct F22StoredTest {
    QString base;
    QString id;
    QString testDate;
    QString graphDate;
    QString receptionDate = QStringLiteral("2024/01/10");
    QString diagnosis;
    bool samples = true;
};

inline store::Test_Record f22Record(const F22StoredTest& t) {
    store::Test_Record r;
    r.Patient_Name = t.base.left(t.base.lastIndexOf(u'-'));
    r.Patient_ID = t.id;
    r.Doctor = QStringLiteral("佐藤");
    r.Reception_Date = t.receptionDate;
    r.Test_Date = t.testDate;
    r.Start_Time = QStringLiteral("9:05:03");
    r.End_Time = QStringLiteral("21:05:03");
    r.Measure_Time = QStringLiteral("12:00:00");
    r.Graph_Date = t.graphDate;
    r.Diagnosis = t.diagnosis;
    r.File_Key = t.base.mid(t.base.lastIndexOf(u'-') + 1).toDouble();
    return r;
}

// Writes the test's record, and its samples unless told otherwise, into folder (ending in "/").
inline bool writeF22Test(const QString& folder, const F22StoredTest& t) {
    QDir().mkpath(folder);
    if (!store::writeTestRecordFile(folder + t.base + ".KPF", f22Record(t))) {
        return false;
    }
    if (!t.samples) {
        return true;
    }
    QFile samples(folder + t.base + ".KDF");
    return samples.open(QIODevice::WriteOnly) && samples.write("samples of " + t.base.toUtf8()) > 0;
}

}  // namespace testsupport
