// The walk window of a 24-hour recording at one sample a second: the cut of a walk that starts
// five minutes before the recording's end (the walk and the recovery are padded), and the window
// extremes with the header over the whole day (86,400 samples). Both run while the operator
// waits for the graph.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <optional>

#include "MainWindowFixture.h"
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/WalkWindowCut.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "store/ShownSeries.h"

namespace {

constexpr int kDayLast = 86399;

struct DaySeries {
    std::vector<int> spo2, pulse, marked;
    std::vector<QString> time;
    store::PlotArray<int> plotNo;
    store::PlotTimes plotTime;
    std::vector<int> origSpo2, origPulse;
    std::vector<QString> origTime;
    store::PlotArray<int> origPlotNo;
    store::PlotTimes origPlotTime;

    DaySeries() {
        const std::size_t size = std::size_t(kDayLast) + 1;
        spo2.resize(size);
        pulse.resize(size);
        plotNo.resize(size);
        marked.resize(size);
        time.resize(size);
        plotTime.resize(size);
        for (int i = 0; i <= kDayLast; ++i) {
            spo2[i] = 90 + i % 9;
            pulse[i] = 60 + i % 37;
            time[i] = platform::dora::Num2Time(i);
            plotNo[i] = i;
            plotTime[i] = time[i];
            marked[i] = spo2[i];
        }
    }
};

void BM_DayCutWithEndFill(benchmark::State& state) {
    const DaySeries day;
    analysis::CutInputs in;
    in.walkStartTime = "23:55:00";
    in.sampleCount = kDayLast;
    in.interval = 1;
    in.preMinutes = "3";
    in.walkMinutes = "6";
    in.postMinutes = "3";
    // The series of the previous round are replaced (and freed) outside the timing.
    std::optional<DaySeries> fresh;
    for (auto _ : state) {
        state.PauseTiming();
        fresh.emplace(day);
        DaySeries& s = *fresh;
        analysis::CutSeries series{s.spo2, s.pulse, s.time, s.plotNo, s.plotTime, s.marked};
        analysis::CutSeriesCopies copies{s.origSpo2, s.origPulse, s.origTime, s.origPlotNo,
                                         s.origPlotTime};
        state.ResumeTiming();
        const analysis::CutResult r = analysis::cutWalkWindow(in, series, copies);
        benchmark::DoNotOptimize(r.windowFirst);
        if (r.cutKind != 2) {
            state.SkipWithError("the walk was not padded");
        }
    }
}
BENCHMARK(BM_DayCutWithEndFill)->Unit(benchmark::kMillisecond);

void BM_DayWindowExtremesAndHeader(benchmark::State& state) {
    benchsupport::quietMainWindow();
    const DaySeries day;
    g_Sample_Spo2 = day.spo2;
    g_Sample_Pulse = day.pulse;
    g_Sample_Count = kDayLast;
    g_Sample_Interval = 1;
    g_Window_First = 0;
    g_Rec_Start_Date = "2024/05/01";
    g_Rec_Start_Time = "00:00:00";
    g_Rec_End_Time = "23:59:59";
    for (auto _ : state) {
        g_Window_Samples = kDayLast + 1;
        Module1::MinMax_Header_Show();
        benchmark::DoNotOptimize(g_Spo2_Min);
    }
}
BENCHMARK(BM_DayWindowExtremesAndHeader)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "WidgetBenchmarkMain.h"
