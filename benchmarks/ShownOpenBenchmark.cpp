// The openings from the main window's history list (HistoryOpening.h) on a window that stays
// shown on an X server, each started by the second click of a double click on the test's row as
// the window system reports it (PointerDoubleClick.h) and counted until the window has repainted
// and the server has drawn it (ShownWindow.h): one day opened again and again, a day after another
// day, a 12-minute test and the first opening in a process, against the least work of showing the
// day with the repaint of its two graphs (ShownPlainWork.h), and the measure's own cost. Beside the
// time, each case gives the click's own handling (handler_ms, with what it paints while it pumps
// events), the repaint and round trip after it (paint_ms) and the widgets' paint events (paints),
// per opening.
#include <benchmark/benchmark.h>

#include <QString>
#include <cstddef>

#include "FreshProcess.h"
#include "HistoryOpening.h"
#include "PointerDoubleClick.h"
#include "ShownBenchmarkMain.h"
#include "ShownPlainWork.h"
#include "ShownWindow.h"
#include "common/ProgramFolders.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "store/TestFileNames.h"

namespace {

using namespace benchsupport::history;
using benchsupport::measureShown;
using benchsupport::paintAndSync;
using benchsupport::PointerDoubleClick;
using benchsupport::ShownStep;
using benchsupport::ShownTotals;

// The main window listing the tests, shown, brought to the front, drawn by the server and looked
// at for a moment before anything is measured, and kept shown.
Form2& shownWindow() {
    static Form2& form = []() -> Form2& {
        Form2& f = windowShownOnce("BM_ShownOpenFromHistoryAnotherDay");
        benchsupport::showAndPaint(f, true);
        benchsupport::lookAtTheWindow();
        return f;
    }();
    return form;
}

// The patient's name, where a clinician aims at a row.
constexpr int kNameColumn = 2;

// The history list's page brought to the front and drawn, as a clinician's press on its tab
// leaves it, and the first click of the double click on `row`, outside the figures; false when
// the row is not where the pointer can reach it.
bool backToHistory(benchmark::State& state, Form2& f, int row, PointerDoubleClick& click) {
    state.PauseTiming();
    f.SSTab1->setTab(kHistoryPage);
    paintAndSync();
    const bool aimed = click.firstClickOn(*f.history().vsFlexGrid2, row, kNameColumn);
    state.ResumeTiming();
    return aimed;
}

// Opens the rows in turn as often as the state asks; false when the window never showed or a
// row is not listed.
bool openRows(benchmark::State& state, Form2& f, const std::vector<int>& rows, ShownStep& last) {
    if (!benchsupport::isExposed(f)) {
        state.SkipWithError("the window was never exposed");
        return false;
    }
    for (int row : rows) {
        if (row == 0) {
            state.SkipWithError("the test is not listed");
            return false;
        }
    }
    ShownTotals totals;
    PointerDoubleClick click;
    std::size_t next = 0;
    for (auto _ : state) {
        if (!backToHistory(state, f, rows[next], click)) {
            state.SkipWithError("the row is not under the pointer");
            return false;
        }
        last = measureShown([&] { click.secondClick(); });
        totals.add(last);
        next = (next + 1) % rows.size();
    }
    totals.report(state);
    return true;
}

// Opens the test of `name` as often as the state asks; false when it was not shown.
bool openFromHistory(benchmark::State& state, const QString& name, const QString& key, int samples,
                     ShownStep& last) {
    Form2& f = shownWindow();
    BoxCloser boxes;
    if (!openRows(state, f, {rowOf(f, store::testBaseName(name, key))}, last)) {
        return false;
    }
    if (boxes.report(state) && !showsTest(f, name, samples)) {
        state.SkipWithError("the opening did not show the test");
        return false;
    }
    return true;
}

// Run in a fresh run only, once, for BM_ShownOpenFromHistoryFirstInFreshProcess.
void BM_ShownOpenFromHistoryFirst(benchmark::State& state) {
    ShownStep step;
    if (openFromHistory(state, kDayName, kDayKey, kDaySamples, step)) {
        benchsupport::handBack(step);
    }
}
[[maybe_unused]] const bool firstRegistered =
    benchsupport::inFreshRun() &&
    benchmark::RegisterBenchmark("BM_ShownOpenFromHistoryFirst", BM_ShownOpenFromHistoryFirst)
            ->Iterations(1) != nullptr;

void BM_ShownOpenFromHistoryFirstInFreshProcess(benchmark::State& state) {
    benchsupport::measureInFreshRuns(state, "BM_ShownOpenFromHistoryFirst");
}
BENCHMARK(BM_ShownOpenFromHistoryFirstInFreshProcess)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The same day again, as a clinician opens it once more after a look at the list.
void BM_ShownOpenFromHistory(benchmark::State& state) {
    ShownStep step;
    openFromHistory(state, kDayName, kDayKey, kDaySamples, step);
}
BENCHMARK(BM_ShownOpenFromHistory)->Unit(benchmark::kMillisecond);

void BM_ShownOpenFromHistoryTwelveMinutes(benchmark::State& state) {
    ShownStep step;
    openFromHistory(state, kShortName, kShortKey, kShortSamples, step);
}
BENCHMARK(BM_ShownOpenFromHistoryTwelveMinutes)->Unit(benchmark::kMillisecond);

// A day opened after another day, as a clinician goes through several patients' tests: nothing
// the last opening left shown holds for it.
void BM_ShownOpenFromHistoryAnotherDay(benchmark::State& state) {
    Form2& f = shownWindow();
    BoxCloser boxes;
    ShownStep step;
    if (openRows(state, f,
                 {rowOf(f, dayBase()), rowOf(f, store::testBaseName(kOtherDayName, kOtherDayKey))},
                 step) &&
        boxes.report(state) && !showsTest(f, QString(), kDaySamples)) {
        state.SkipWithError("the opening did not show the test");
    }
}
BENCHMARK(BM_ShownOpenFromHistoryAnotherDay)->Unit(benchmark::kMillisecond);

// The least work of showing the day on graphs of the trend graphs' size, with their repaint.
void BM_ShownPlainDayWork(benchmark::State& state) {
    Form2& f = shownWindow();
    benchsupport::shownPlainDayWork(state, store::sampleFilePath(g_Data_Folder, dayBase()),
                                    {f.graph().VSDraw1->drawingArea().size(), 50, 50},
                                    {f.graph().VSDraw2->drawingArea().size(), 40, 160},
                                    kDaySamples);
}
BENCHMARK(BM_ShownPlainDayWork)->Unit(benchmark::kMillisecond);

// The same least work for the 12-minute test: what the repaint and the file's opening cost
// whatever the length, beside the day's.
void BM_ShownPlainTwelveMinutesWork(benchmark::State& state) {
    Form2& f = shownWindow();
    benchsupport::shownPlainDayWork(
        state, store::sampleFilePath(g_Data_Folder, store::testBaseName(kShortName, kShortKey)),
        {f.graph().VSDraw1->drawingArea().size(), 50, 50},
        {f.graph().VSDraw2->drawingArea().size(), 40, 160}, kShortSamples);
}
BENCHMARK(BM_ShownPlainTwelveMinutesWork)->Unit(benchmark::kMillisecond);

// The measure's own cost: the quiet pass, a look at the queue and a round trip, that ends every
// measured step.
void BM_ShownNothingPending(benchmark::State& state) {
    shownWindow();
    for (auto _ : state) {
        paintAndSync();
    }
}
BENCHMARK(BM_ShownNothingPending)->Unit(benchmark::kMicrosecond);

}  // namespace
