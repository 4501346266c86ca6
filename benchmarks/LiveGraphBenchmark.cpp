// Plotting one received sample of a live walk test with a long protocol (10-40-10 minutes, one
// sample a second), the 10th sample against the 2,000th, and of a 24-hour continuous measurement
// up to its last sample, 86,400. The graph shows every sample at every step, so the cost of a
// sample is what the operator waits for while the measurement runs; it must not grow with it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>

#include "MainWindowFixture.h"
#include "common/LiveGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "device/LinkGlobals.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr int kStart = 36000;

Form2& liveForm() {
    static Form2* form = [] {
        Form2* f = &benchsupport::quietMainWindow();
        benchsupport::setAxisLimits(*f, 100, 40, 150, 50);
        g_Comm_Interval_Sec = 1;
        g_Sample_Interval = 1;
        g_Pre_Rest_Minutes = "10";
        g_Walk_Minutes = "40";
        g_Post_Rest_Minutes = "10";
        g_Pre_Rest_Step = g_Walk_Step = g_Post_Rest_Step = 1;
        g_Pre_Rest_Steps = 10;
        g_Walk_Steps = 40;
        g_Post_Rest_Steps = 10;
        g_Test_Samples = 3600;
        g_Run_Mode = 3;
        g_Walk_Stop_Disabled = 0;
        g_Link_Active.fill(0);
        g_Link_Active[1] = 1;
        g_Spo2_Lower_Line = 90;
        g_Pulse_Upper_Line = 150;
        g_Pulse_Lower_Line = 40;
        g_Show_Spo2_Lower_Line = 1;
        g_Borg_Chest_Display = g_Borg_Leg_Display = 100;
        return f;
    }();
    return *form;
}

// The walk test of the fixture, or a 24-hour continuous measurement, whose graph spans the
// samples received so far.
void setRun(bool continuous) {
    g_Run_Mode = continuous ? 2 : 3;
    g_Continuous_Hours = 3;
    g_Test_Samples = continuous ? 86400 : 3600;
    g_Continuous_Samples = g_Test_Samples;
}

// A live series of `samples` readings with a few alarms and gaps, and one rest in it.
void liveSeries(int samples) {
    const std::size_t size = static_cast<std::size_t>(std::max(g_Test_Samples, samples) + 3600);
    g_Sample_Spo2.assign(size, 0);
    g_Sample_Pulse.assign(size, 0);
    g_Sample_Time.assign(size, QString());
    for (int i = 0; i < samples; ++i) {
        g_Sample_Spo2[i] = i % 97 == 0 ? 255 : 88 + i % 10;
        g_Sample_Pulse[i] = i % 97 == 0 ? 255 : 70 + i % 50;
        g_Sample_Time[i] = platform::dora::Num2Time((kStart + i) % 86400);
    }
    g_Rest_Marker_Count = 1;
    g_Rest_Marker_Start[1] = samples / 2;
    g_Rest_Marker_End[1] = samples / 2 + 5;
    g_Rest_Draw_Count = 1;
    g_Live_Sample_No = samples;
    g_Plot_X_Built = 0;
}

// One live step: the record of sample `n` is taken, stored and the graph redrawn.
void liveStep(benchmark::State& state, bool continuous) {
    Form2& form = liveForm();
    setRun(continuous);
    // The continuous measurement's n-th sample: its last one, the 86,400th, ends it at 24 hours.
    const int n = static_cast<int>(state.range(0)) - (continuous ? 1 : 0);
    liveSeries(n);
    const QString record = QStringLiteral("LINK#001\n\nSpO2=095 HR=088  \n\n");
    const QString time = platform::dora::Num2Time((kStart + n) % 86400);
    for (auto _ : state) {
        g_Live_Sample_No = n;
        g_Rx_Time = time;
        g_Rx_Record = record;
        form.live().Blu_Data_Show();
    }
}

void BM_LiveSample(benchmark::State& state) {
    liveStep(state, false);
}
BENCHMARK(BM_LiveSample)->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The continuous graph shows nothing before its 24th sample, so its first step is the 30th.
void BM_LiveContinuousSample(benchmark::State& state) {
    liveStep(state, true);
}
BENCHMARK(BM_LiveContinuousSample)->Arg(30)->Arg(2000)->Arg(86400)->Unit(benchmark::kMicrosecond);

// The live graph alone for the newest sample `n`.
void BM_MakeGraph(benchmark::State& state) {
    Form2& form = liveForm();
    setRun(false);
    const int n = static_cast<int>(state.range(0));
    liveSeries(n + 1);
    g_Live_Sample_No = n;
    for (auto _ : state) {
        form.live().Blu_Make_Graph();
    }
}
BENCHMARK(BM_MakeGraph)->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "WidgetBenchmarkMain.h"
