// The whole-span view of a 24-hour recording at one sample a second (86,400 samples) with a
// walk test inside it, ten rest markers, comments and Borg values: the trend drawing of the
// whole recording, and the whole-span view drawn over it and painted, as the view button and
// the scale button run them. The view should cost no more than twice the trend drawing.
#include <benchmark/benchmark.h>

#include <QImage>

#include "MainWindowFixture.h"
#include "analysis/AnalysisGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr int kSpanDaySamples = 86400;
constexpr int kSpanStartSecond = 10 * 3600;

Form2& spanForm() {
    static Form2* form = [] {
        Form2* f = &benchsupport::quietMainWindow();
        benchsupport::setAxisLimits(*f, 100, 80, 150, 50);
        g_Sample_Interval = 1;
        g_Walk_Graph_Made = 0;
        g_Cmp_Loading = 0;
        g_Full_Span_View = 1;
        g_Sample_Spo2.assign(kSpanDaySamples + 10, 0);
        g_Sample_Pulse.assign(kSpanDaySamples + 10, 0);
        g_Sample_Time.assign(kSpanDaySamples + 10, QString());
        for (int i = 0; i < kSpanDaySamples; ++i) {
            g_Sample_Spo2[i] = i % 997 == 0 ? 254 : 86 + i % 14;
            g_Sample_Pulse[i] = 55 + (i / 7) % 80;
            g_Sample_Time[i] = platform::dora::Num2Time((kSpanStartSecond + i) % kSpanDaySamples);
        }
        g_Sample_Spo2_Marked = g_Sample_Spo2;
        g_Sample_Count = kSpanDaySamples;
        g_Window_First = 0;
        g_Window_Samples = kSpanDaySamples;
        // A 3-6-3 test whose walk starts two hours in.
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Pre_Rest_Steps = 3;
        g_Walk_Steps = 6;
        g_Post_Rest_Steps = 3;
        g_Post_Rest_Samples = 180;
        g_Walk_Start_Clock = "12:00:00";
        g_Borg_Chest_Display = 100;
        g_Borg_Leg_Display = 100;
        g_Show_Comment_Mark = 1;
        g_Show_Recovery_Markers = 1;
        g_Spo2_Recovery_Index = 7700;
        g_Pulse_Recovery_Index = 7750;
        g_Rest_Marker_Count = 10;
        for (int n = 1; n <= 10; ++n) {
            g_Rest_Marker_Start[n] = 7200 + 30 * n;
            g_Rest_Marker_End[n] = 7210 + 30 * n;
            g_Comment_Time[n] = 7205 + 30 * n;
        }
        for (const int slot : {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52}) {
            f->testData().Text10[slot].setEnabled(true);
            f->testData().Text14[slot].setEnabled(true);
            f->testData().Text10[slot].setText(QString::number(slot % 7));
            f->testData().Text14[slot].setText(QString::number(slot % 5));
        }
        // The first text ever painted loads the fonts; that is the program's start, not a draw.
        f->VSDraw7[0].setText("100");
        benchmark::DoNotOptimize(f->VSDraw7[0].picture().constBits());
        g_Plot_X_Built = 0;
        Module1::Trend_Graph_Draw();
        return f;
    }();
    return *form;
}

void spanPaint(Form2& form) {
    for (platform::VSDraw* draw : {form.graph().VSDraw1, form.graph().VSDraw2}) {
        const QImage image = draw->picture();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_SpanTrendDraw(benchmark::State& state) {
    Form2& form = spanForm();
    for (auto _ : state) {
        Module1::Trend_Graph_Draw();
        spanPaint(form);
    }
}
BENCHMARK(BM_SpanTrendDraw)->MinWarmUpTime(0.2)->Unit(benchmark::kMillisecond);

void BM_WholeSpanView(benchmark::State& state) {
    Form2& form = spanForm();
    for (auto _ : state) {
        state.PauseTiming();
        Module1::Trend_Graph_Draw();
        state.ResumeTiming();
        form.graph().All_Spn_6mw_Show();
        spanPaint(form);
    }
}
BENCHMARK(BM_WholeSpanView)->MinWarmUpTime(0.2)->Unit(benchmark::kMillisecond);

}  // namespace

#include "WidgetBenchmarkMain.h"
