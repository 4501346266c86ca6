// The trend markers of a 24-hour recording at one sample a second (86,400 samples) that crosses
// midnight, with a rest break of 30 samples every 10 minutes, a walk stop, comment ticks and both
// recovery lines: the marker pass runs twice in every trend drawing and once more after it, so
// its cost is paid three times per redraw of the main window.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "MainWindowFixture.h"
#include "analysis/AnalysisGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/ShownMarkerInput.h"
#include "graphs/TrendMarkerPass.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr int kDaySamples = 86400;

Form2& markForm() {
    static Form2* form = [] {
        Form2* f = &benchsupport::quietMainWindow();
        return f;
    }();
    return *form;
}

void markDayRecording() {
    g_Sample_Spo2.assign(kDaySamples + 10, 0);
    g_Sample_Pulse.assign(kDaySamples + 10, 0);
    g_Sample_Spo2_Marked.assign(kDaySamples + 10, 0);
    g_Sample_Time.assign(kDaySamples + 10, QString());
    for (int i = 0; i < kDaySamples; ++i) {
        g_Sample_Spo2[i] = 90 + i % 8;
        g_Sample_Pulse[i] = 70 + i % 30;
        g_Sample_Spo2_Marked[i] = i % 600 < 30 ? 355 : g_Sample_Spo2[i];
        g_Sample_Time[i] = platform::dora::Num2Time((36000 + i) % 86400);
    }
    g_Sample_Count = kDaySamples - 1;
    g_Sample_Interval = 1;
    g_Window_First = 0;
    g_Window_Samples = kDaySamples - 1;
    g_Pre_Rest_Minutes = "3";
    g_Walk_Minutes = "6";
    g_Post_Rest_Minutes = "3";
    g_Walk_Stop_Sample = 60000;
    g_Spo2_Recovery_Index = 70000;
    g_Pulse_Recovery_Index = 70500;
    g_Comment_Time.fill(0);
    for (int k = 1; k <= 10; ++k) {
        g_Comment_Time[k] = k * 5000;
    }
    g_Show_Recovery_Markers = 1;
    g_Show_Comment_Mark = 1;
    g_Full_Span_View = 0;
    g_Range_State = 0;
    g_Data_File_Invalid = 0;
    g_Print_Mono = 0;
}

// The whole routine on the main window's graphs; each turn starts from empty graphs, as the
// trend drawing does.
void BM_TrendMarkerDraw(benchmark::State& state) {
    Form2& form = markForm();
    markDayRecording();
    for (auto _ : state) {
        form.graph().VSDraw1->clear();
        form.graph().VSDraw2->clear();
        Module1::Trend_Marker_Draw();
    }
}
BENCHMARK(BM_TrendMarkerDraw)->Unit(benchmark::kMillisecond);

// The pass alone, without the palette, the drawing and the event pump.
void BM_TrendMarkerPass(benchmark::State& state) {
    markDayRecording();
    graphs::MarkerPassInput input = graphs::shownMarkerInput();
    input.showRecovery = true;
    input.showComments = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(graphs::trendMarkerPass(input));
    }
}
BENCHMARK(BM_TrendMarkerPass)->Unit(benchmark::kMillisecond);

}  // namespace

#include "WidgetBenchmarkMain.h"
