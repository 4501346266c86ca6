// One cursor step forward and back over a shown recording of 720 and of 32,767 samples: a step
// moves the cursor and refreshes the read-out only, so both lengths must cost the same.
#include <benchmark/benchmark.h>

#include "MainWindowFixture.h"
#include "WidgetBenchmarkMain.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "store/ShownSeries.h"

namespace {

Form2& stepBenchForm(int samples) {
    static Form2* form = [] {
        Form2* f = &benchsupport::quietMainWindow();
        f->resize(1200, 900);
        benchsupport::setAxisLimits(*f, 100, 80, 150, 50);
        return f;
    }();
    g_Plot_Spo2.assign(std::size_t(samples) + 1, 95);
    g_Plot_Pulse.assign(std::size_t(samples) + 1, 80);
    g_Plot_Time.assign(std::size_t(samples) + 1, platform::dora::Num2Time(36000));
    g_Sample_Count = samples;
    g_Window_First = 0;
    g_Window_Samples = samples;
    g_Sample_Interval = 1;
    g_Mouse_Plot_Pos = samples / 2;
    form->graph().Step_Width = 1;
    return *form;
}

void BM_CursorStep(benchmark::State& state) {
    Form2& form = stepBenchForm(int(state.range(0)));
    int index = 2;
    for (auto _ : state) {
        form.graph().Command12_Click(index);
        index = 2 - index;
    }
    benchmark::DoNotOptimize(g_Mouse_Plot_Pos);
}
BENCHMARK(BM_CursorStep)->Arg(720)->Arg(32767)->Unit(benchmark::kMicrosecond);

}  // namespace
