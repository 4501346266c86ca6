#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <vector>

#include "analysis/AnalysisGlobals.h"
#include "common/ProgramFolders.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Module1_TestLoad.h"
#include "platform/Dora.h"
#include "store/SampleFile.h"
#include "store/SampleSeries.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace testsupport {

// A stored 3-6-3 test of 2020/05/01 recorded every `interval` seconds (1 unless given) from
// 10:00:00 into g_Data_Folder, whose samples the test gives.
inline void writeStoredPair(const QString& baseName, int samples,
                            const std::function<int(int)>& spo2,
                            const std::function<int(int)>& pulse, int interval = 1) {
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i < samples; ++i) {
        store::Sample_Record r;
        r.Spo2 = qint16(spo2(i));
        r.Pulse = qint16(pulse(i));
        r.Time = platform::dora::Num2Time(36000 + i * interval);
        r.Last_Index = samples - 1;
        rows.push_back(r);
    }
    store::Test_Record record;
    record.Test_Date = "2020/05/01";
    record.End_Date = "2020/05/01";
    record.Start_Time = "10:00:00";
    record.End_Time = platform::dora::Num2Time(36000 + (samples - 1) * interval);
    record.Interval_Sec = qint16(interval);
    record.Pre_Rest_Minutes = "3";
    record.Walk_Minutes = "6";
    record.Post_Rest_Minutes = "3";
    ASSERT_TRUE(store::writeTestPair(
        store::sampleFilePath(g_Data_Folder, baseName), store::encodeSampleFile(rows),
        store::recordFilePath(g_Data_Folder, baseName), store::encodeTestRecord(record)));
}

// What the opener of a stored test does before it cuts the window around a walk start: the
// record and the series are read, the recording's clock and interval taken over, and the window
// classified afresh.
inline void openStoredPair(const QString& baseName, const QString& walkStart) {
    g_Test_File = baseName;
    Module1::Test_File_Load();
    ASSERT_TRUE(store::loadSampleSeries(
        store::readSampleFile(store::sampleFilePath(g_Data_Folder, baseName)), 0, true));
    g_Sample_Interval = Test_Record.Interval_Sec;
    g_Rec_Start_Date = Test_Record.Test_Date;
    g_Rec_Start_Time = Test_Record.Start_Time;
    g_Rec_End_Time = Test_Record.End_Time;
    g_Span_Samples = 0;
    g_Window_Pad_Kind = 0;
    g_Walk_Start_Sample = 0;
    g_Walk_Start_Time = walkStart;
}

// A stored recording opened and shown whole, as a download opened from the list shows it.
inline void showStoredPairWhole(const QString& baseName) {
    openStoredPair(baseName, QString());
    g_Window_First = 0;
    g_Window_Samples = g_Sample_Count;
    Module1::Trend_Graph_Draw();
}

// The same for a recording of these samples and record, written as its pair first.
inline void showRecordingWhole(const QString& baseName,
                               const std::vector<store::Sample_Record>& rows,
                               const store::Test_Record& record) {
    ASSERT_TRUE(store::writeTestPair(
        store::sampleFilePath(g_Data_Folder, baseName), store::encodeSampleFile(rows),
        store::recordFilePath(g_Data_Folder, baseName), store::encodeTestRecord(record)));
    showStoredPairWhole(baseName);
}

// The stored 3-6-3 test opened on its walk start at 10:03:00, its 720-sample window from the
// first sample and no shortfall at either end.
inline void openStoredWalkWindow(const QString& baseName) {
    openStoredPair(baseName, QStringLiteral("10:03:00"));
    g_Window_First = 0;
    g_Window_Samples = 720;
    g_Span_Samples = -720;
    g_Pre_Rest_Shortfall = 0;
    g_Pre_Rest_Shortfall_Keep = 0;
    g_Tail_Shortfall = 0;
}

}  // namespace testsupport
