// The trend graphs of a 24-hour recording at one sample a second (86,400 samples) drawn whole
// and painted once, as when such a recording is opened; then a redraw of the same state, as a
// scale switch or the window's activation runs it. The operator waits for both. The cold draw
// is the first of the program's run, which also makes the room for the plot arrays and the
// display lists.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "MainWindowFixture.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "store/ShownSeries.h"

namespace {

constexpr int kDaySamples = 86400;
constexpr int kStartSecond = 10 * 3600;

Form2& trendForm() {
    static Form2* form = [] {
        Form2* f = &benchsupport::quietMainWindow();
        benchsupport::setAxisLimits(*f, 100, 80, 150, 50);
        g_Sample_Interval = 1;
        g_Spo2_Lower_Line = 90;
        g_Pulse_Upper_Line = 120;
        g_Pulse_Lower_Line = 50;
        g_Show_Spo2_Lower_Line = 1;
        g_Show_Pulse_Upper_Line = 1;
        g_Walk_Graph_Made = 0;
        g_Cmp_Loading = 0;
        // A day from 10:00:00 over midnight with some missing values and alarms.
        g_Sample_Spo2.assign(kDaySamples + 10, 0);
        g_Sample_Pulse.assign(kDaySamples + 10, 0);
        g_Sample_Time.assign(kDaySamples + 10, QString());
        for (int i = 0; i < kDaySamples; ++i) {
            g_Sample_Spo2[i] = i % 997 == 0 ? 254 : 86 + i % 14;
            g_Sample_Pulse[i] = 55 + (i / 7) % 80;
            g_Sample_Time[i] = platform::dora::Num2Time((kStartSecond + i) % kDaySamples);
        }
        g_Sample_Count = kDaySamples;
        g_Window_First = 0;
        g_Window_Samples = kDaySamples;
        // The first text ever painted loads the fonts; that is the program's start, not a draw.
        f->VSDraw7[0].setText("100");
        benchmark::DoNotOptimize(f->VSDraw7[0].picture().constBits());
        return f;
    }();
    return *form;
}

void paintTrend(Form2& form) {
    for (platform::VSDraw* draw :
         {form.graph().VSDraw1, form.graph().VSDraw2, form.graph().VSDraw3}) {
        const QImage image = draw->picture();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_TrendColdDraw(benchmark::State& state) {
    Form2& form = trendForm();
    for (auto _ : state) {
        g_Plot_X_Built = 0;
        Module1::Trend_Graph_Draw();
        paintTrend(form);
    }
}
BENCHMARK(BM_TrendColdDraw)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TrendFirstDraw(benchmark::State& state) {
    Form2& form = trendForm();
    for (auto _ : state) {
        g_Plot_X_Built = 0;
        Module1::Trend_Graph_Draw();
        paintTrend(form);
    }
}
BENCHMARK(BM_TrendFirstDraw)->MinWarmUpTime(0.2)->Unit(benchmark::kMillisecond);

void BM_TrendRedraw(benchmark::State& state) {
    Form2& form = trendForm();
    g_Plot_X_Built = 0;
    Module1::Trend_Graph_Draw();
    for (auto _ : state) {
        Module1::Trend_Graph_Draw();
        paintTrend(form);
    }
}
BENCHMARK(BM_TrendRedraw)->MinWarmUpTime(0.2)->Unit(benchmark::kMillisecond);

}  // namespace

#include "WidgetBenchmarkMain.h"
