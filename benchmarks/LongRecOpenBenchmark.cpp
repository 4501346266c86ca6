// Opening a 24-hour recording (86,400 samples at 1 s) from the long-recording window's list, as
// a double click gives it, against a 12-minute recording opened the same way, against the plain
// work of showing the day (PlainDayWork.h) and a plain read of the day's sample file. The first
// opening in a process is measured apart: run it alone (--benchmark_filter=First) in a fresh
// process. Then, on the opened day, one press of a range button
// (an hour's view moved on, analysed and redrawn), the whole day again by "Reset", and the
// hourly page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "LongRecWindowFolder.h"
#include "PlainDayWork.h"
#include "WidgetBenchmarkMain.h"
#include "WrittenApart.h"
#include "common/Module1_Time.h"
#include "common/ProgramFolders.h"
#include "common/WindowRequests.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecHourly.h"
#include "platform/Dora.h"
#include "shell/Form11.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

constexpr int kLongRecSamples = 86400;
// The window's pages: the list of recordings, and the graphs an opening shows.
constexpr int kListPage = 0;
constexpr int kGraphPage = 1;
const QString kLongRecName = QStringLiteral("終日");
const QString kLongRecKey = QStringLiteral("20200501000000");
constexpr int kShortRecSamples = 720;
const QString kShortRecName = QStringLiteral("十二分");
const QString kShortRecKey = QStringLiteral("20200502000000");
// A second day whose dips lie half an hour later, so that no result of the first one holds.
const QString kOtherDayName = QStringLiteral("別の日");
const QString kOtherDayKey = QStringLiteral("20200503000000");

QString longRecBase() {
    return store::testBaseName(kLongRecName, kLongRecKey);
}

// `samples` samples from 00:00:00, with a dip each hour from `dipMinute` on so that the series
// is not flat.
void writeRecording(const QString& name, const QString& key, int samples, int dipMinute = 0) {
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

// The long-recording window with the day in row 1 of its list, the 12 minutes in row 2 and the
// other day in row 3.
Form22& longRecWindow() {
    static Form22& form = []() -> Form22& {
        benchsupport::writeIfWritingRun([] {
            writeRecording(kLongRecName, kLongRecKey, kLongRecSamples);
            writeRecording(kShortRecName, kShortRecKey, kShortRecSamples);
            writeRecording(kOtherDayName, kOtherDayKey, kLongRecSamples, 30);
        });
        Form22& f = benchsupport::longRecWindowInOwnFolder();
        // Written by another run, so that the first opening does not reuse the writing's memory.
        benchsupport::writeInOtherRun("BM_LongRecOpenFromListFirst");
        g_Long_Rec_Entry = 1;
        g_File_Is_Pretest = 0;
        g_File_Is_Rt_Capture = 0;
        // Shown and brought to the front once, as a clinician has it before pressing a row (its
        // activation enables the analysis panels), then hidden, so that the figures hold the
        // opening's work and not the painting.
        f.show();
        f.activateWindow();
        QApplication::processEvents();
        f.hide();
        QApplication::processEvents();
        f.vsFlexGrid2->setCols(12);
        f.vsFlexGrid2->setRows(4);
        f.vsFlexGrid2->setTextMatrix(1, 0, QStringLiteral(" 1"));
        f.vsFlexGrid2->setTextMatrix(1, 2, kLongRecName);
        f.vsFlexGrid2->setTextMatrix(1, 11, kLongRecKey);
        f.vsFlexGrid2->setTextMatrix(2, 0, QStringLiteral(" 2"));
        f.vsFlexGrid2->setTextMatrix(2, 2, kShortRecName);
        f.vsFlexGrid2->setTextMatrix(2, 11, kShortRecKey);
        f.vsFlexGrid2->setTextMatrix(3, 0, QStringLiteral(" 3"));
        f.vsFlexGrid2->setTextMatrix(3, 2, kOtherDayName);
        f.vsFlexGrid2->setTextMatrix(3, 11, kOtherDayKey);
        return f;
    }();
    return form;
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
void openRow(Form22& f, int row) {
    f.vsFlexGrid2->setRow(row);
    f.vsFlexGrid2_Row_Open();
}

// The list's page brought to the front, as a clinician's press on its tab does, outside the
// figures: a row is opened only from the list, so every opening turns to the graph page.
void backToList(benchmark::State& state, Form22& f) {
    state.PauseTiming();
    f.SSTab1->setTab(kListPage);
    state.ResumeTiming();
}

void openTheDay(Form22& f) {
    openRow(f, 1);
}

void openFromList(benchmark::State& state, int row, int samples) {
    Form22& f = longRecWindow();
    LongRecBoxCloser boxes;
    for (auto _ : state) {
        backToList(state, f);
        openRow(f, row);
    }
    if (boxes.seen || f.SSTab1->tab() != kGraphPage || g_Sample_Count != samples - 1 ||
        g_Sample_Time[std::size_t(samples - 1)] != platform::dora::Num2Time(samples - 1)) {
        state.SkipWithError("the opening did not show the recording");
    }
}

void BM_LongRecOpenFromListFirst(benchmark::State& state) {
    openFromList(state, 1, kLongRecSamples);
}
BENCHMARK(BM_LongRecOpenFromListFirst)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LongRecOpenFromList(benchmark::State& state) {
    openFromList(state, 1, kLongRecSamples);
}
BENCHMARK(BM_LongRecOpenFromList)->Unit(benchmark::kMillisecond);

void BM_LongRecOpenFromListTwelveMinutes(benchmark::State& state) {
    openFromList(state, 2, kShortRecSamples);
}
BENCHMARK(BM_LongRecOpenFromListTwelveMinutes)->Unit(benchmark::kMillisecond);

// A day opened after another day, as a clinician goes through several nights: nothing the last
// opening worked out holds for it.
void BM_LongRecOpenFromListAnotherDay(benchmark::State& state) {
    Form22& f = longRecWindow();
    LongRecBoxCloser boxes;
    int row = 1;
    for (auto _ : state) {
        row = row == 1 ? 3 : 1;
        backToList(state, f);
        openRow(f, row);
    }
    if (boxes.seen || f.SSTab1->tab() != kGraphPage || g_Sample_Count != kLongRecSamples - 1) {
        state.SkipWithError("the opening did not show the recording");
    }
}
BENCHMARK(BM_LongRecOpenFromListAnotherDay)->Unit(benchmark::kMillisecond);

// The plain work of showing the day on graphs of the range graphs' size.
void plainWork(benchmark::State& state) {
    Form22& f = longRecWindow();
    benchsupport::plainDayWork(state, store::sampleFilePath(g_Data_Folder, longRecBase()),
                               {f.VSDraw6[8].drawingArea().size(), 50, 50},
                               {f.VSDraw6[7].drawingArea().size(), 40, 160}, kLongRecSamples);
}

void BM_LongRecPlainDayWorkFirst(benchmark::State& state) {
    plainWork(state);
}
BENCHMARK(BM_LongRecPlainDayWorkFirst)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LongRecPlainDayWork(benchmark::State& state) {
    plainWork(state);
}
BENCHMARK(BM_LongRecPlainDayWork)->Unit(benchmark::kMillisecond);

void BM_LongRecReadSampleFile(benchmark::State& state) {
    longRecWindow();
    const QString path = store::sampleFilePath(g_Data_Folder, longRecBase());
    for (auto _ : state) {
        const store::SampleFileContent content = store::readSampleFile(path);
        benchmark::DoNotOptimize(content.samples.size());
    }
    if (store::readSampleFile(path).samples.size() != std::size_t(kLongRecSamples)) {
        state.SkipWithError("the sample file does not hold the day");
    }
}
BENCHMARK(BM_LongRecReadSampleFile)->Unit(benchmark::kMillisecond);

// The view narrowed to an hour, then moved on by "→" as a press gives it: the analysis, the time
// captions and the graphs follow each step.
void BM_LongRecRangeStep(benchmark::State& state) {
    Form22& f = longRecWindow();
    LongRecBoxCloser boxes;
    openTheDay(f);
    for (auto _ : state) {
        state.PauseTiming();
        g_F22_View_Start = 1;
        g_F22_View_Count = 3600;
        state.ResumeTiming();
        f.SSPanel5_Click(1);
    }
    if (boxes.seen || g_F22_View_Start <= 1) {
        state.SkipWithError("the range did not move");
    }
}
BENCHMARK(BM_LongRecRangeStep)->Unit(benchmark::kMillisecond);

void BM_LongRecRangeReset(benchmark::State& state) {
    Form22& f = longRecWindow();
    LongRecBoxCloser boxes;
    openTheDay(f);
    for (auto _ : state) {
        f.SSPanel5_Click(4);
    }
    if (boxes.seen || g_F22_View_Count != g_Sample_Count) {
        state.SkipWithError("the whole day is not shown");
    }
}
BENCHMARK(BM_LongRecRangeReset)->Unit(benchmark::kMillisecond);

// The hourly page of the opened day, as the hours switch shows it: its strips drawn and painted.
void BM_LongRecHourlyPage(benchmark::State& state) {
    Form22& f = longRecWindow();
    LongRecBoxCloser boxes;
    openTheDay(f);
    for (auto _ : state) {
        state.PauseTiming();
        f.SSTab2->setTab(0);
        state.ResumeTiming();
        f.SSPanel3_Click(2);
        for (int i = 0; i <= g_Hour_Panel_Last; ++i) {
            for (platform::VSDraw* d : {&f.VSDraw10[i], &f.VSDraw11[i], &f.VSDraw12[i]}) {
                const QImage image = d->picture();
                benchmark::DoNotOptimize(image.constBits());
            }
        }
    }
    if (boxes.seen || f.SSTab2->tab() != 1 || g_Hour_Panel_Last < 23) {
        state.SkipWithError("the hourly page does not show the day");
    }
}
BENCHMARK(BM_LongRecHourlyPage)->Unit(benchmark::kMillisecond);

}  // namespace
