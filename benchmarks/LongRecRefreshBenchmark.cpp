// One full analysis refresh of the long-recording window over a 24-hour recording at 1 s
// (86,400 samples), as a press of "Reset" or a change of the mask runs it: the range graphs
// drawn twice, the decline and rise runs with their bars, and the threshold statistics. Beside
// it the analysis alone (the run passes and the threshold passes without any window), so that
// the drawing's share of the refresh can be read off.
#include <benchmark/benchmark.h>

#include <tuple>

#include "LongRecWindowFolder.h"
#include "WidgetBenchmarkMain.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecRange.h"
#include "longrec/LongRecRuns.h"
#include "longrec/LongRecThreshold.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "platform/Dora.h"
#include "shell/Form11.h"
#include "store/ShownSeries.h"

namespace {

constexpr int kRefreshDay = 86400;

// A night's day: SpO2 96 and pulse 68, every 7.5 minutes a desaturation of 8 to 20 s falling a
// point a second while the pulse climbs, and every 50 minutes a minute with the sensor off.
void refreshDay() {
    g_Sample_Spo2.assign(kRefreshDay + 10, 0);
    g_Sample_Pulse.assign(kRefreshDay + 10, 0);
    g_Sample_Time.assign(kRefreshDay + 10, QString());
    for (int i = 0; i < kRefreshDay; ++i) {
        const int cycle = i % 450;
        const int depth = 8 + (i / 450) % 13;
        int spo2 = 96;
        int pulse = 68 + (i / 5) % 4;
        if (cycle >= 100 && cycle < 100 + depth) {
            spo2 = 95 - (cycle - 100);
            pulse = 70 + 2 * (cycle - 100);
        }
        if (i % 3000 < 60) {
            spo2 = 255;
            pulse = 255;
        }
        g_Sample_Spo2[std::size_t(i)] = spo2;
        g_Sample_Pulse[std::size_t(i)] = pulse;
        g_Sample_Time[std::size_t(i)] = platform::dora::Num2Time(i);
    }
    g_Sample_Count = kRefreshDay;
    g_Window_Samples = kRefreshDay;
    g_Sample_Interval = 1;
    g_Rec_Length_Text = QStringLiteral("23:59:59");
}

// The window of a folder of its own, holding the day, the whole day shown.
Form22& refreshWindow() {
    static Form22& form = []() -> Form22& {
        Form22& f = benchsupport::longRecWindowInOwnFolder();
        refreshDay();
        g_Range_State = 0;
        g_Data_Mask_Minutes = 0;
        g_Spo2_Drop_Hidden = 0;
        g_Spo2_Ref_1 = 90;
        g_Spo2_Ref_2 = 85;
        g_Pulse_Ref_1 = 100;
        g_Desat_Width_Sec = 10;
        g_Spo2_Drop_1 = 4;
        g_Spo2_Drop_2 = 8;
        g_Spo2_Drop_3 = 12;
        g_Pulse_Rise_1 = 10;
        g_Pulse_Rise_2 = 20;
        g_Pulse_Rise_3 = 30;
        g_Desat_Graph_Scale_Max = 120;
        f.overviewPage().Label2->setCaption(QStringLiteral("100"));
        f.overviewPage().Label1->setCaption(QStringLiteral("70"));
        f.overviewPage().Label9->setCaption(QStringLiteral("160"));
        f.overviewPage().Label10->setCaption(QStringLiteral("40"));
        return f;
    }();
    return form;
}

void BM_LongRecFullRefresh(benchmark::State& state) {
    Form22& f = refreshWindow();
    for (auto _ : state) {
        g_F22_View_Start = 1;
        g_F22_View_Count = kRefreshDay;
        Module1::F22_Analysis_Refresh();
    }
    // 192 desaturations of 8 to 20 s; those of 10 s and more reach the width.
    if (f.overviewPage().Label44[40].caption().toInt() == 0 ||
        f.overviewPage().Label44[27].caption() != QStringLiteral("76")) {
        state.SkipWithError("the refresh did not count the day's desaturations");
    }
    state.counters["runs"] = f.overviewPage().Label44[40].caption().toInt();
}
BENCHMARK(BM_LongRecFullRefresh)->Unit(benchmark::kMillisecond);

void BM_LongRecAnalysisOnly(benchmark::State& state) {
    refreshWindow();
    const longrec::AnalysedRange range = longrec::analysedRange(1, kRefreshDay, 0, 1);
    const int last = longrec::statisticsLast(range.last, kRefreshDay);
    int counted = 0;
    for (auto _ : state) {
        const longrec::RunPass decline =
            longrec::declineRuns(g_Sample_Spo2.asVector(), g_Sample_Time.asVector(), range.first,
                                 range.last, 1, longrec::declineWindow(1));
        benchmark::DoNotOptimize(longrec::qualifyDeclines(
            decline.runs, decline.longest, range.viewFirst, range.viewLast, 1, 10, 4));
        counted = 0;
        for (const int drop : {4, 8, 12}) {
            counted += longrec::countRuns(decline.runs, range.first, range.last, 1, 10, drop,
                                          longrec::RunDirection::Decline)
                           .count;
        }
        const longrec::RunPass rise = longrec::riseRuns(
            g_Sample_Pulse.asVector(), g_Sample_Time.asVector(), range.first, range.last, 1);
        for (const int climb : {10, 20, 30}) {
            benchmark::DoNotOptimize(longrec::countRuns(rise.runs, range.first, range.last, 1, 10,
                                                        climb, longrec::RunDirection::Rise));
        }
        benchmark::DoNotOptimize(
            longrec::spo2MeanPass(g_Sample_Spo2.asVector(), range.first, last));
        benchmark::DoNotOptimize(longrec::extremesPass(
            g_Sample_Spo2.asVector(), g_Sample_Pulse.asVector(), range.first, last));
        for (const auto& [values, mode, reference] :
             {std::tuple{&g_Sample_Spo2, longrec::BlockMode::Spo2, 90},
              std::tuple{&g_Sample_Spo2, longrec::BlockMode::Spo2, 85},
              std::tuple{&g_Sample_Pulse, longrec::BlockMode::Pulse, 100}}) {
            benchmark::DoNotOptimize(longrec::thresholdBlocks(values->asVector(), range.first, last,
                                                              mode, reference, 10, 1));
        }
    }
    if (counted == 0) {
        state.SkipWithError("the analysis found no desaturation");
    }
}
BENCHMARK(BM_LongRecAnalysisOnly)->Unit(benchmark::kMillisecond);

}  // namespace
