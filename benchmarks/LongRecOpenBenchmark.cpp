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
#include <cstddef>

#include "LongRecOpening.h"
#include "PlainDayWork.h"
#include "WidgetBenchmarkMain.h"
#include "common/Module1_Time.h"
#include "common/ProgramFolders.h"
#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecHourly.h"
#include "longrec/OverviewPage.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/TestFileNames.h"

namespace {

using namespace benchsupport::longrec;

// The long-recording window listing the recordings, shown once, then hidden, so that the figures
// hold the opening's work and not the painting.
Form22& longRecWindow() {
    static Form22& form = []() -> Form22& {
        Form22& f = windowShownOnce("BM_LongRecOpenFromListFirst");
        f.hide();
        QApplication::processEvents();
        listRecordings(f);
        return f;
    }();
    return form;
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
    if (boxes.seen || !showsRecording(f, samples)) {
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
    if (boxes.seen || !showsRecording(f, kLongRecSamples)) {
        state.SkipWithError("the opening did not show the recording");
    }
}
BENCHMARK(BM_LongRecOpenFromListAnotherDay)->Unit(benchmark::kMillisecond);

// The plain work of showing the day on graphs of the range graphs' size.
void plainWork(benchmark::State& state) {
    Form22& f = longRecWindow();
    benchsupport::plainDayWork(state, store::sampleFilePath(g_Data_Folder, longRecBase()),
                               {f.overviewPage().VSDraw6[8].drawingArea().size(), 50, 50},
                               {f.overviewPage().VSDraw6[7].drawingArea().size(), 40, 160},
                               kLongRecSamples);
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
        f.overviewPage().SSPanel5_Click(1);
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
        f.overviewPage().SSPanel5_Click(4);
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
        f.overviewPage().SSPanel3_Click(2);
        for (int i = 0; i <= g_Hour_Panel_Last; ++i) {
            for (platform::VSDraw* d : {&f.hourlyPage().VSDraw10[i], &f.hourlyPage().VSDraw11[i],
                                        &f.hourlyPage().VSDraw12[i]}) {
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
