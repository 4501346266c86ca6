#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QString>
#include <vector>

#include "platform/Dora.h"
#include "store/SampleFile.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace road {

// In `folder`: a 3-6-3 test at 1 s from 10:00:00 stored with its walk-test graph, the walk from
// sample 180.
inline void writeWalkTest(const QString& folder, const QString& name, const QString& key,
                          const QString& date) {
    constexpr int kSamples = 720;
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i < kSamples; ++i) {
        store::Sample_Record s;
        s.Spo2 = qint16(i >= 180 && i < 540 ? 91 : 96);
        s.Pulse = qint16(i >= 180 && i < 540 ? 112 : 76);
        s.Time = platform::dora::Num2Time(36000 + i);
        s.Last_Index = kSamples - 1;
        rows.push_back(s);
    }
    store::Test_Record r;
    r.Patient_Name = name;
    r.Patient_ID = QStringLiteral("31");
    r.Reception_Date = r.Test_Date = r.End_Date = r.Graph_Date = date;
    r.Start_Time = QStringLiteral("10:00:00");
    r.End_Time = rows.back().Time;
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
    QDir().mkpath(folder);
    const QString base = store::testBaseName(name, key);
    ASSERT_TRUE(
        store::writeTestPair(store::sampleFilePath(folder, base), store::encodeSampleFile(rows),
                             store::recordFilePath(folder, base), store::encodeTestRecord(r)));
}

}  // namespace road
