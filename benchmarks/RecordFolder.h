#pragma once

#include <QFile>
#include <QString>

#include "store/TestRecord.h"

namespace benchsupport {

// Writes count record files of tests on 2016/01/05 into folder (ending in "/"), each patient
// with a name and ID of their own; every preRegisteredEvery-th one (none for 0) is registered
// before its test.
inline void writeRecordFolder(const QString& folder, int count, int preRegisteredEvery) {
    for (int i = 0; i < count; ++i) {
        store::Test_Record r;
        r.Patient_Name = QStringLiteral("患者%1").arg(i);
        r.Patient_ID = QString::number(100000 + i);
        r.Doctor = QStringLiteral("医師");
        r.Reception_Date = QStringLiteral("2016/01/05");
        const bool preRegistered = preRegisteredEvery != 0 && i % preRegisteredEvery == 0;
        r.Test_Date = preRegistered ? QStringLiteral("yyyy/mm/dd") : QStringLiteral("2016/01/05");
        r.Start_Time = QStringLiteral("09:30:00");
        r.File_Key = 20160105093000.0 + i;
        QFile file(folder + r.Patient_Name + u'-' + QString::number(qint64(r.File_Key)) +
                   QStringLiteral(".KPF"));
        file.open(QIODevice::WriteOnly);
        file.write(store::encodeTestRecord(r));
    }
}

}  // namespace benchsupport
