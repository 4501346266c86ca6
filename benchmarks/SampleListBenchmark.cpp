// The sample list of a long recording at 1 s: 40,000 samples listed up to the row of index 32,001
// (32,006 rows with the header and the closing note), against adding the same rows to an empty
// list box at once. The list is filled while the operator waits on the wait pointer, so it should
// cost no more than twice the bare adding.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "MainWindowFixture.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/SampleListRows.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "store/ShownSeries.h"

namespace {

constexpr int kListSamples = 40000;

Form2& listForm() {
    static Form2* form = [] {
        Form2* f = &benchsupport::quietMainWindow();
        g_Sample_Spo2.assign(kListSamples, 0);
        g_Sample_Pulse.assign(kListSamples, 0);
        g_Sample_Time.assign(kListSamples, QString());
        for (int i = 0; i < kListSamples; ++i) {
            g_Sample_Spo2[i] = i % 97 == 0 ? 254 : 88 + i % 12;
            g_Sample_Pulse[i] = 60 + i % 70;
            g_Sample_Time[i] = platform::dora::Num2Time(36000 + i);
        }
        g_Sample_Count = kListSamples - 1;
        g_Window_First = 0;
        g_Window_Samples = kListSamples;
        return f;
    }();
    return *form;
}

// The list as the list button fills it: emptied, then filled from the shown series.
void BM_SampleListShow(benchmark::State& state) {
    Form2& form = listForm();
    for (auto _ : state) {
        form.graph().List2->clear();
        Module1::Sample_List_Show();
    }
    state.counters["rows"] = form.graph().List2->listCount();
}
BENCHMARK(BM_SampleListShow)->Unit(benchmark::kMillisecond);

// The same rows, made beforehand, added at once to an emptied list box.
void BM_SameRowsAtOnce(benchmark::State& state) {
    Form2& form = listForm();
    const QStringList rows =
        graphs::sampleListRows(g_Sample_Spo2.asVector(), g_Sample_Pulse.asVector(),
                               g_Sample_Time.asVector(), g_Window_First, g_Window_Samples);
    for (auto _ : state) {
        form.graph().List2->clear();
        form.graph().List2->QListWidget::addItems(rows);
    }
    state.counters["rows"] = form.graph().List2->listCount();
}
BENCHMARK(BM_SameRowsAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace

#include "WidgetBenchmarkMain.h"
