// One mouse move's read-out over the SpO2 graph on the longest recording a graph holds against a
// walk-test window: a fixed number of lookups and label writes, whatever the length. The shapes
// drawn into the graphs are counted so that a redraw shows up beside the time.
#include <benchmark/benchmark.h>

#include "MainWindowFixture.h"
#include "common/LiveGlobals.h"
#include "graphs/GraphPanel.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

Form2& readoutForm(int samples) {
    Form2& form = benchsupport::quietMainWindow();
    g_Sample_Interval = 1;
    g_Pre_Rest_Minutes = QStringLiteral("3");
    g_Walk_Minutes = QStringLiteral("6");
    g_Window_Samples = samples;
    g_Window_First = 0;
    g_Pre_Rest_Samples = 180;
    g_Borg_Chest_Drawn = 1;
    g_Plot_Time.assign(samples + 1, QString());
    g_Plot_Spo2.assign(samples + 1, 95);
    g_Plot_Pulse.assign(samples + 1, 80);
    for (int i = 0; i <= samples; ++i) {
        g_Plot_Time[i] = platform::dora::Num2Time(36000 + i);
    }
    form.graph().Label19[12].setCaption(QString());
    form.graph().SSCommand11->setCaption(QStringLiteral("作 成"));
    return form;
}

void BM_CursorReadout(benchmark::State& state) {
    const int samples = static_cast<int>(state.range(0));
    Form2& form = readoutForm(samples);
    const std::size_t shapes = form.graph().VSDraw1->displayList().size() +
                               form.graph().VSDraw2->displayList().size() +
                               form.graph().VSDraw3->displayList().size();
    int x = 0;
    for (auto _ : state) {
        form.graph().VSDraw1_MouseMove(0, 0, x, 0);
        x = (x + 97) % samples;
    }
    state.counters["shapes_added"] = double(form.graph().VSDraw1->displayList().size() +
                                            form.graph().VSDraw2->displayList().size() +
                                            form.graph().VSDraw3->displayList().size() - shapes);
}
BENCHMARK(BM_CursorReadout)->Arg(720)->Arg(32767)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "WidgetBenchmarkMain.h"
