// The openings from the long-recording window's list (LongRecOpening.h) on a window that stays
// shown on an X server, each started by the second click of a double click on the recording's
// row as the window system reports it (PointerDoubleClick.h) and counted until the window has
// repainted and the server has drawn it (ShownWindow.h): one day opened again and again, a day
// after another day, a 12-minute recording and the first opening in a process, against the least
// work of showing the day with the repaint of its two graphs (ShownPlainWork.h). Then, on the
// opened day, the whole day redrawn by "Reset" and the hourly page, both painted. Beside the
// time, each case gives the step's own handling (handler_ms, with what it paints while it pumps
// events), the repaint and round trip after it (paint_ms) and the widgets' paint events (paints),
// per step.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "FreshProcess.h"
#include "LongRecOpening.h"
#include "PointerDoubleClick.h"
#include "ShownBenchmarkMain.h"
#include "ShownPlainWork.h"
#include "ShownWindow.h"
#include "common/Module1_Time.h"
#include "common/ProgramFolders.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecHourly.h"
#include "longrec/OverviewPage.h"
#include "store/ShownSeries.h"
#include "store/TestFileNames.h"

namespace {

using namespace benchsupport::longrec;
using benchsupport::measureShown;
using benchsupport::paintAndSync;
using benchsupport::PointerDoubleClick;
using benchsupport::ShownStep;
using benchsupport::ShownTotals;

// The long-recording window listing the recordings, shown, brought to the front, drawn by the
// server and looked at for a moment before anything is measured, and kept shown.
Form22& shownWindow() {
    static Form22& form = []() -> Form22& {
        Form22& f = windowShownOnce("BM_ShownLongRecOpenFromListAnotherDay");
        benchsupport::showAndPaint(f, true);
        listRecordings(f);
        benchsupport::lookAtTheWindow();
        return f;
    }();
    return form;
}

// The patient's name, where a clinician aims at a row.
constexpr int kNameColumn = 2;

// The list's page brought to the front and drawn, as a clinician's press on its tab leaves it,
// and the first click of the double click on `row`, outside the figures; false when the row is
// not where the pointer can reach it.
bool backToList(benchmark::State& state, Form22& f, int row, PointerDoubleClick& click) {
    state.PauseTiming();
    f.SSTab1->setTab(kListPage);
    paintAndSync();
    const bool aimed = click.firstClickOn(*f.listPage().vsFlexGrid2, row, kNameColumn);
    state.ResumeTiming();
    return aimed;
}

// Opens the rows in turn as often as the state asks; false when it did not show a recording of
// `samples` samples.
bool openRows(benchmark::State& state, const std::vector<int>& rows, int samples, ShownStep& last) {
    Form22& f = shownWindow();
    if (!benchsupport::isExposed(f)) {
        state.SkipWithError("the window was never exposed");
        return false;
    }
    LongRecBoxCloser boxes;
    ShownTotals totals;
    PointerDoubleClick click;
    std::size_t next = 0;
    for (auto _ : state) {
        if (!backToList(state, f, rows[next], click)) {
            state.SkipWithError("the row is not under the pointer");
            return false;
        }
        last = measureShown([&] { click.secondClick(); });
        totals.add(last);
        next = (next + 1) % rows.size();
    }
    totals.report(state);
    if (boxes.seen || !showsRecording(f, samples)) {
        state.SkipWithError("the opening did not show the recording");
        return false;
    }
    return true;
}

// Run in a fresh run only, once, for BM_ShownLongRecOpenFromListFirstInFreshProcess.
void BM_ShownLongRecOpenFromListFirst(benchmark::State& state) {
    ShownStep step;
    if (openRows(state, {1}, kLongRecSamples, step)) {
        benchsupport::handBack(step);
    }
}
[[maybe_unused]] const bool firstRegistered =
    benchsupport::inFreshRun() && benchmark::RegisterBenchmark("BM_ShownLongRecOpenFromListFirst",
                                                               BM_ShownLongRecOpenFromListFirst)
                                          ->Iterations(1) != nullptr;

void BM_ShownLongRecOpenFromListFirstInFreshProcess(benchmark::State& state) {
    benchsupport::measureInFreshRuns(state, "BM_ShownLongRecOpenFromListFirst");
}
BENCHMARK(BM_ShownLongRecOpenFromListFirstInFreshProcess)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The same day again, as a clinician opens it once more after a look at the list.
void BM_ShownLongRecOpenFromList(benchmark::State& state) {
    ShownStep step;
    openRows(state, {1}, kLongRecSamples, step);
}
BENCHMARK(BM_ShownLongRecOpenFromList)->Unit(benchmark::kMillisecond);

void BM_ShownLongRecOpenFromListTwelveMinutes(benchmark::State& state) {
    ShownStep step;
    openRows(state, {2}, kShortRecSamples, step);
}
BENCHMARK(BM_ShownLongRecOpenFromListTwelveMinutes)->Unit(benchmark::kMillisecond);

// A day opened after another day, as a clinician goes through several nights: nothing the last
// opening worked out holds for it.
void BM_ShownLongRecOpenFromListAnotherDay(benchmark::State& state) {
    ShownStep step;
    openRows(state, {3, 1}, kLongRecSamples, step);
}
BENCHMARK(BM_ShownLongRecOpenFromListAnotherDay)->Unit(benchmark::kMillisecond);

// The day opened on the range view, drawn, outside the figures.
Form22& openedDay() {
    Form22& f = shownWindow();
    f.SSTab1->setTab(kListPage);
    openRow(f, 1);
    f.SSTab2->setTab(0);
    paintAndSync();
    return f;
}

// The whole day drawn again by "Reset", with its repaint.
void BM_ShownLongRecRangeReset(benchmark::State& state) {
    Form22& f = openedDay();
    LongRecBoxCloser boxes;
    ShownTotals totals;
    for (auto _ : state) {
        totals.add(measureShown([&] { f.overviewPage().SSPanel5_Click(4); }));
    }
    totals.report(state);
    if (boxes.seen || g_F22_View_Count != g_Sample_Count) {
        state.SkipWithError("the whole day is not shown");
    }
}
BENCHMARK(BM_ShownLongRecRangeReset)->Unit(benchmark::kMillisecond);

// The hourly page of the opened day, as the hours switch shows it, painted.
void BM_ShownLongRecHourlyPage(benchmark::State& state) {
    Form22& f = openedDay();
    LongRecBoxCloser boxes;
    ShownTotals totals;
    for (auto _ : state) {
        state.PauseTiming();
        f.SSTab2->setTab(0);
        paintAndSync();
        state.ResumeTiming();
        totals.add(measureShown([&] { f.overviewPage().SSPanel3_Click(2); }));
    }
    totals.report(state);
    if (boxes.seen || f.SSTab2->tab() != 1 || g_Hour_Panel_Last < 23) {
        state.SkipWithError("the hourly page does not show the day");
    }
}
BENCHMARK(BM_ShownLongRecHourlyPage)->Unit(benchmark::kMillisecond);

// The least work of showing the day on graphs of the range graphs' size, with their repaint.
void BM_ShownLongRecPlainDayWork(benchmark::State& state) {
    Form22& f = shownWindow();
    benchsupport::shownPlainDayWork(state, store::sampleFilePath(g_Data_Folder, longRecBase()),
                                    {f.overviewPage().VSDraw6[8].drawingArea().size(), 50, 50},
                                    {f.overviewPage().VSDraw6[7].drawingArea().size(), 40, 160},
                                    kLongRecSamples);
}
BENCHMARK(BM_ShownLongRecPlainDayWork)->Unit(benchmark::kMillisecond);

// The same least work for the 12-minute recording.
void BM_ShownLongRecPlainTwelveMinutesWork(benchmark::State& state) {
    Form22& f = shownWindow();
    benchsupport::shownPlainDayWork(
        state,
        store::sampleFilePath(g_Data_Folder, store::testBaseName(kShortRecName, kShortRecKey)),
        {f.overviewPage().VSDraw6[8].drawingArea().size(), 50, 50},
        {f.overviewPage().VSDraw6[7].drawingArea().size(), 40, 160}, kShortRecSamples);
}
BENCHMARK(BM_ShownLongRecPlainTwelveMinutesWork)->Unit(benchmark::kMillisecond);

}  // namespace
