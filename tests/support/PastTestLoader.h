#pragma once

#include <QDir>
#include <QString>

#include "analysis/AnalysisGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ProtocolGlobals.h"
#include "mainwindow/CompareHeader.h"
#include "platform/Dora.h"
#include "store/CompareSeries.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"

namespace testsupport {

// A past walk test of the same patient, as the least past-test loader brings it in.
struct PastPair {
    int interval;
    const char *pre, *walk, *post, *date;
    int walkDip;
    // Clock time of its first sample, in seconds of the day.
    int startSeconds = 36000;
};

// The least a past-test loader does before the comparison: the record, written as the past
// test's file of the data folder and named as the chosen past test (the shown test's record
// stays the shown test's), the series with their times, the window. Rest 97/70 with 95/75 just
// before the walk, walk 93/100 with the dip at its tenth sample and 120 bpm, recovery 94/90 back at
// 97/70 after `slot` samples.
inline void loadPastPair(const PastPair& t, int slot) {
    store::Test_Record past;
    past.Interval_Sec = qint16(t.interval);
    past.Pre_Rest_Minutes = QString::fromUtf8(t.pre);
    past.Walk_Minutes = QString::fromUtf8(t.walk);
    past.Post_Rest_Minutes = QString::fromUtf8(t.post);
    past.Test_Date = QString::fromUtf8(t.date);
    const int r = QString::fromUtf8(t.pre).toInt() * 60 / t.interval;
    const int w = QString::fromUtf8(t.walk).toInt() * 60 / t.interval;
    const int p = QString::fromUtf8(t.post).toInt() * 60 / t.interval;
    const int count = r + w + p + 1;
    g_Cmp_Spo2.assign(count * 10, 0);
    g_Cmp_Pulse.assign(count * 10, 0);
    g_Cmp_Sample_Time.assign(count * 10, QString());
    for (int i = 0; i < count; ++i) {
        const bool rest = i <= r;
        const bool walk = i > r && i <= r + w;
        const bool back = i > r + w + slot;
        g_Cmp_Spo2[i] = rest ? 97 : walk ? 93 : back ? 97 : 94;
        g_Cmp_Pulse[i] = rest ? 70 : walk ? 100 : back ? 70 : 90;
        g_Cmp_Sample_Time[i] = platform::dora::Num2Time((t.startSeconds + i * t.interval) % 86400);
    }
    g_Cmp_Spo2[r - 1] = 95;
    g_Cmp_Pulse[r - 1] = 75;
    g_Cmp_Spo2[r + 10] = t.walkDip;
    g_Cmp_Pulse[r + 10] = 120;
    g_Cmp_Spo2_Marked = g_Cmp_Spo2;
    past.End_Date = past.Test_Date;
    past.Start_Time = g_Cmp_Sample_Time[0];
    past.End_Time = g_Cmp_Sample_Time[count - 1];
    past.Pre_Rest_Samples = qint16(r);
    past.Post_Rest_Samples = qint16(p);
    g_Cmp_Window_First = 0;
    g_Cmp_Sample_Count = count;
    g_Cmp_Samples_Copy = count;
    g_Cmp_Pre_Rest_Samples = r;
    g_Cmp_Post_Rest_Samples = p;
    g_Cmp_Pre_Rest_Shortfall = 0;
    g_Cmp_Borg_Chest.fill(0);
    g_Cmp_Borg_Legs.fill(0);
    for (const int i : {0, 1, 2, 3, 51}) {
        g_Cmp_Borg_Chest[i] = 0.5;
    }
    g_Cmp_Borg_Chest[25] = 2;
    g_Cmp_Borg_Chest[50] = 1;
    g_Pre_Rest_Steps = QString::fromUtf8(t.pre).toInt();
    g_Cmp_Saved_Spo2_Ref = g_Cmp_Saved_Spo2_Value = 0;
    g_Cmp_Saved_Pulse_Ref = g_Cmp_Saved_Pulse_Value = 0;
    g_Cmp_Saved_Spo2_Time.clear();
    g_Cmp_Saved_Pulse_Time.clear();
    g_Cmp_Load_Index = slot;
    g_Past_File_Name = QStringLiteral("Past");
    g_Past_File_Key = 20100101100000.0 + slot;
    if (!g_Data_Folder.isEmpty()) {
        QDir().mkpath(g_Data_Folder);
    }
    store::writeTestRecordFile(
        mainwindow::cmpheader::pastRecordPath(g_Data_Folder, g_Past_File_Name, g_Past_File_Key),
        past);
}

}  // namespace testsupport
