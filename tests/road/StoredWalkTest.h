#pragma once

#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "platform/Dora.h"
#include "store/SampleFile.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace road {

// The program folder's data folder, where the tests are stored.
inline QString dataFolder() {
    return QDir::currentPath() + QStringLiteral("/data/");
}

// A file's bytes, to tell afterwards whether anything wrote it.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 3-6-3 walk test at 1 s from 10:00:00 stored with its walk-test graph, the walk from sample
// 180: SpO2 96 and pulse 76 at rest, 91 and 112 while walking, 720 samples. The caller adds what
// its case needs to the record before it is written.
struct StoredWalkTest {
    std::vector<store::Sample_Record> rows;
    store::Test_Record record;
};

inline StoredWalkTest storedWalkTest(const QString& name, const QString& id, const QString& key,
                                     const QString& date) {
    constexpr int kSamples = 720;
    StoredWalkTest test;
    for (int i = 0; i < kSamples; ++i) {
        store::Sample_Record s;
        s.Spo2 = qint16(i >= 180 && i < 540 ? 91 : 96);
        s.Pulse = qint16(i >= 180 && i < 540 ? 112 : 76);
        s.Time = platform::dora::Num2Time(36000 + i);
        s.Last_Index = kSamples - 1;
        test.rows.push_back(s);
    }
    store::Test_Record& r = test.record;
    r.Patient_Name = name;
    r.Patient_ID = id;
    r.Reception_Date = r.Test_Date = r.End_Date = r.Graph_Date = date;
    r.Start_Time = QStringLiteral("10:00:00");
    r.End_Time = test.rows.back().Time;
    r.Measure_Time = QStringLiteral("00:11:59");
    r.Interval_Sec = 1;
    r.Protocol_Code = QStringLiteral("363");
    r.Pre_Rest_Minutes = QStringLiteral("3");
    r.Walk_Minutes = QStringLiteral("6");
    r.Post_Rest_Minutes = QStringLiteral("3");
    r.Walk_Start_Offset = QStringLiteral("00:03:00");
    r.Walk_Start_Text = QStringLiteral("歩行開始時刻 ：10時03分00秒");
    r.Graph_Kind = 1;
    r.File_Key = store::fileKeyNumber(key);
    r.Sample_Count = kSamples - 1;
    r.Saved_Window_Samples = kSamples;
    r.Pre_Rest_Samples = 180;
    r.Post_Rest_Samples = 180;
    return test;
}

// The test written into the program folder's data folder under its name and key.
inline bool writeStoredWalkTest(const StoredWalkTest& test, const QString& key) {
    const QString folder = dataFolder();
    QDir().mkpath(folder);
    const QString base = store::testBaseName(test.record.Patient_Name, key);
    return store::writeTestPair(
        store::sampleFilePath(folder, base), store::encodeSampleFile(test.rows),
        store::recordFilePath(folder, base), store::encodeTestRecord(test.record));
}

}  // namespace road
