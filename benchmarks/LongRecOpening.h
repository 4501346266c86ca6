#pragma once

// The long-recording window's list holding a 24-hour recording (86,400 samples at 1 s) in row 1,
// a 12-minute one in row 2 and a second day in row 3, and their opening as a double click on a
// row gives it: what the hidden and the shown measures of the openings share.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "LongRecWindowFolder.h"
#include "WrittenApart.h"
#include "common/ProgramFolders.h"
#include "common/WindowRequests.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/LongRecGlobals.h"
#include "platform/Dora.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace benchsupport::longrec {

inline constexpr int kLongRecSamples = 86400;
// The window's pages: the list of recordings (the data page is page 0), and the graphs an
// opening shows.
inline constexpr int kListPage = 2;
inline constexpr int kGraphPage = 1;
inline const QString kLongRecName = QStringLiteral("終日");
inline const QString kLongRecKey = QStringLiteral("20200501000000");
inline constexpr int kShortRecSamples = 720;
inline const QString kShortRecName = QStringLiteral("十二分");
inline const QString kShortRecKey = QStringLiteral("20200502000000");
// A second day whose dips lie half an hour later, so that no result of the first one holds.
inline const QString kOtherDayName = QStringLiteral("別の日");
inline const QString kOtherDayKey = QStringLiteral("20200503000000");

inline QString longRecBase() {
    return store::testBaseName(kLongRecName, kLongRecKey);
}

// `samples` samples from 00:00:00, with a dip each hour from `dipMinute` on so that the series
// is not flat.
inline void writeRecording(const QString& name, const QString& key, int samples,
                           int dipMinute = 0) {
    std::vector<store::Sample_Record> rows;
    rows.reserve(std::size_t(samples));
    for (int i = 0; i < samples; ++i) {
        store::Sample_Record s;
        const int minute = i / 60 % 60;
        const bool dip = minute >= dipMinute && minute < dipMinute + 5;
        s.Spo2 = qint16(dip ? 89 : 96);
        s.Pulse = qint16(dip ? 98 : 70);
        s.Time = platform::dora::Num2Time(i);
        s.Last_Index = samples - 1;
        rows.push_back(s);
    }
    store::Test_Record r;
    r.Patient_Name = name;
    r.Test_Date = r.End_Date = QStringLiteral("2020/05/01");
    r.Start_Time = rows.front().Time;
    r.End_Time = rows.back().Time;
    r.Measure_Time = rows.back().Time;
    r.Interval_Sec = 1;
    r.Walk_Minutes = QStringLiteral("6");
    r.File_Key = store::fileKeyNumber(key);
    r.Sample_Count = samples - 1;
    const QString base = store::testBaseName(name, key);
    store::writeTestPair(store::sampleFilePath(g_Data_Folder, base), store::encodeSampleFile(rows),
                         store::recordFilePath(g_Data_Folder, base), store::encodeTestRecord(r));
}

// The long-recording window, shown and brought to the front once as a clinician has it before
// pressing a row (its activation enables the analysis panels). The recordings are written by a
// run of `writingCase` (WrittenApart.h), a case that asks for this window first.
inline Form22& windowShownOnce(const char* writingCase) {
    benchsupport::writeIfWritingRun([] {
        writeRecording(kLongRecName, kLongRecKey, kLongRecSamples);
        writeRecording(kShortRecName, kShortRecKey, kShortRecSamples);
        writeRecording(kOtherDayName, kOtherDayKey, kLongRecSamples, 30);
    });
    Form22& f = benchsupport::longRecWindowInOwnFolder();
    // Written by another run, so that the first opening does not reuse the writing's memory.
    benchsupport::writeInOtherRun(writingCase);
    g_Long_Rec_Entry = 1;
    g_File_Is_Pretest = 0;
    g_File_Is_Rt_Capture = 0;
    f.show();
    f.activateWindow();
    QApplication::processEvents();
    return f;
}

// The recordings in the list's rows.
inline void listRecordings(Form22& f) {
    f.listPage().vsFlexGrid2->setCols(12);
    f.listPage().vsFlexGrid2->setRows(4);
    f.listPage().vsFlexGrid2->setTextMatrix(1, 0, QStringLiteral(" 1"));
    f.listPage().vsFlexGrid2->setTextMatrix(1, 2, kLongRecName);
    f.listPage().vsFlexGrid2->setTextMatrix(1, 11, kLongRecKey);
    f.listPage().vsFlexGrid2->setTextMatrix(2, 0, QStringLiteral(" 2"));
    f.listPage().vsFlexGrid2->setTextMatrix(2, 2, kShortRecName);
    f.listPage().vsFlexGrid2->setTextMatrix(2, 11, kShortRecKey);
    f.listPage().vsFlexGrid2->setTextMatrix(3, 0, QStringLiteral(" 3"));
    f.listPage().vsFlexGrid2->setTextMatrix(3, 2, kOtherDayName);
    f.listPage().vsFlexGrid2->setTextMatrix(3, 11, kOtherDayKey);
}

// Closes any modal box, so that a run never waits; a case that saw one reports it.
class LongRecBoxCloser {
public:
    LongRecBoxCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                seen = true;
                box->close();
            }
        });
        m_timer.start(5);
    }
    bool seen = false;

private:
    QTimer m_timer;
};

// The recording of `row` opened as a double click on its row opens it.
inline void openRow(Form22& f, int row) {
    f.listPage().vsFlexGrid2->setRow(row);
    f.vsFlexGrid2_Row_Open();
}

// Whether the window shows a recording of `samples` samples on its graph page.
inline bool showsRecording(const Form22& f, int samples) {
    return f.SSTab1->tab() == kGraphPage && g_Sample_Count == samples - 1 &&
           g_Sample_Time[std::size_t(samples - 1)] == platform::dora::Num2Time(samples - 1);
}

}  // namespace benchsupport::longrec
