// The walk-test analysis on the longest recording the program opens, a 24-hour recording at one
// sample a second shown in the whole-span view (86,400 samples, the range extended by the span
// and the window), against a plain pass over the same series; and the live pass, which walks
// every sample stored so far, at the 3,600th sample of a measurement.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>

#include "MainWindowFixture.h"
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "analysis/WalkTestEngine.h"
#include "common/LiveGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr int kDay = 86400;

// A day of readings that wander, with gaps of no value.
void dayRecording(int samples) {
    g_Sample_Spo2.assign(samples * 2 + 3600, 0);
    g_Sample_Pulse.assign(samples * 2 + 3600, 0);
    for (int i = 0; i < samples; ++i) {
        g_Sample_Spo2[i] = i % 101 == 0 ? 255 : 85 + (i * 7) % 15;
        g_Sample_Pulse[i] = i % 101 == 0 ? 255 : 60 + (i * 13) % 70;
    }
}

void analysisSettings() {
    g_Sample_Interval = 1;
    g_Comm_Interval_Sec = 1;
    g_Pre_Rest_Minutes = QStringLiteral("3");
    g_Walk_Minutes = QStringLiteral("6");
    g_Post_Rest_Minutes = QStringLiteral("3");
    g_Pre_Rest_Shortfall = g_Pre_Rest_Shortfall_Keep = 0;
    g_Pre_Rest_Samples = 180;
    g_Post_Rest_Samples = 180;
    g_Pre_Rest_Steps = 3;
    g_Walk_Steps = 6;
    g_Post_Rest_Steps = 3;
    g_Post_Rest_Step = 1;
    g_Baseline_Method = 0;
    g_Test_Date = QStringLiteral("2020/05/01");
    g_Borg_Chest_Display = g_Borg_Leg_Display = 100;
    g_Borg_Chest_Mode = g_Borg_Legs_Mode = 0;
    g_Window_First = 0;
}

Form2& analysisForm() {
    static Form2* form = [] {
        Form2* f = &benchsupport::quietMainWindow();
        return f;
    }();
    return *form;
}

// The reference: one pass over the recording that finds its extremes and sums.
void BM_PlainPass(benchmark::State& state) {
    dayRecording(kDay);
    for (auto _ : state) {
        int spo2Max = 0;
        int spo2Min = 100;
        int pulseMax = 0;
        int pulseMin = 330;
        qint64 sum = 0;
        for (int i = 0; i < kDay; ++i) {
            const int s = g_Sample_Spo2[i];
            if (s >= 20 && s <= 100) {
                spo2Max = std::max(spo2Max, s);
                spo2Min = std::min(spo2Min, s);
                pulseMax = std::max(pulseMax, g_Sample_Pulse[i]);
                pulseMin = std::min(pulseMin, g_Sample_Pulse[i]);
                sum += s;
            }
        }
        benchmark::DoNotOptimize(spo2Max + spo2Min + pulseMax + pulseMin + sum);
    }
}
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMicrosecond);

// The analysis core alone over the whole span.
void BM_EngineWholeSpan(benchmark::State& state) {
    dayRecording(kDay);
    analysisSettings();
    analysis::EngineInput in;
    in.series = {g_Sample_Spo2.asVector(), g_Sample_Pulse.asVector()};
    in.lengths =
        analysis::phaseLengths({QStringLiteral("3"), QStringLiteral("6"), 1, 0, 180, kDay, kDay});
    in.rangeLast = in.lengths.last(0);
    in.testDate = g_Test_Date;
    for (auto _ : state) {
        analysis::BorgBoxTexts chest;
        analysis::BorgBoxTexts legs;
        benchmark::DoNotOptimize(analysis::analyseWalkTest(in, chest, legs));
    }
}
BENCHMARK(BM_EngineWholeSpan)->Unit(benchmark::kMicrosecond);

// The whole analysis of the shown test, its publishing on the main window included.
void BM_WalkTestAnalysisWholeSpan(benchmark::State& state) {
    analysisForm();
    dayRecording(kDay);
    analysisSettings();
    g_Window_Samples = kDay;
    g_Span_Samples = kDay;
    for (auto _ : state) {
        Module1::Walk_Test_Analysis();
    }
}
BENCHMARK(BM_WalkTestAnalysisWholeSpan)->Unit(benchmark::kMicrosecond);

// One call of the live pass with `n` samples stored.
void BM_LivePass(benchmark::State& state) {
    Form2& form = analysisForm();
    const int n = static_cast<int>(state.range(0));
    dayRecording(n);
    std::vector<int>& spo2 = g_Sample_Spo2.asWritableVector();
    std::fill(spo2.begin() + n, spo2.end(), 0);
    analysisSettings();
    g_Live_Sample_No = n;
    g_After_Test_Phase = 1;
    form.graph().Label19[12].setCaption(QStringLiteral("終了後経過時間 ："));
    for (auto _ : state) {
        form.live().Blu_6mw_Analysis();
    }
}
BENCHMARK(BM_LivePass)->Arg(3600)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "WidgetBenchmarkMain.h"
