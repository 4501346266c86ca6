// Ten past tests of 720 samples (3-6-3 minutes at 1 s) laid over a shown test of the same
// length, as the past-test list loads ten selected tests: the shown test's redraw, then for each
// past test its length, analysis, traces, standard lines and markers. A second case measures the
// past-test routines of the graphs alone.
#include <benchmark/benchmark.h>

#include <cmath>

#include "MainWindowFixture.h"
#include "WidgetBenchmarkMain.h"
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/Module1_Palette.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/PastGraphGlobals.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "store/CompareSeries.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr int kPastSamples = 720;
constexpr int kPastTests = 10;

// The lambda runs on the first call, so both cases share one window whose size and axis limits are
// set before anything is drawn. Sizing it again in a case would change what the other one
// measures.
Form2& pastForm() {
    static Form2* form = [] {
        Form2* f = &benchsupport::quietMainWindow();
        f->resize(1200, 900);
        benchsupport::setAxisLimits(*f, 100, 80, 150, 50);
        return f;
    }();
    return *form;
}

// Fills three parallel series in place, each ten times as long as the test; entries from 720 on
// stay 0 or empty. `shift` lowers SpO2 and raises the pulse, so overlaid tests differ: with shift
// 3 the rest lies around 94 and 75 instead of 97 and 72, with a ripple of at most 1 and 2.
void pastBenchSeries(std::vector<int>& spo2, std::vector<int>& pulse, std::vector<QString>& time,
                     int start, int shift) {
    spo2.assign(10 * kPastSamples, 0);
    pulse.assign(10 * kPastSamples, 0);
    time.assign(10 * kPastSamples, QString());
    for (int i = 0; i < kPastSamples; ++i) {
        // Samples 181 to 540 are the walk, which is 360 samples or 6 minutes at 1 s, leaving rest
        // before and recovery after.
        const bool walk = i > 180 && i <= 540;
        spo2[i] = (walk ? 90 : 97) - shift + int(std::lround(std::sin(i * 0.2)));
        pulse[i] = (walk ? 110 : 72) + shift + int(std::lround(2 * std::sin(i * 0.1)));
        time[i] = platform::dora::Num2Time(start + i);
    }
}

void pastBenchShownTest() {
    pastBenchSeries(g_Sample_Spo2.asWritableVector(), g_Sample_Pulse.asWritableVector(),
                    g_Sample_Time.asWritableVector(), 36000, 0);
    // The marked series is a copy, so it has to be taken after the readings are filled in.
    g_Sample_Spo2_Marked = g_Sample_Spo2;
    // Set to 719, the index of the last filled sample, while g_Window_Samples below and the past
    // test's g_Cmp_Sample_Count are set to 720.
    g_Sample_Count = kPastSamples - 1;
    g_Sample_Interval = 1;
    g_Window_First = 0;
    g_Window_Samples = kPastSamples;
    g_Pre_Rest_Minutes = "3";
    g_Walk_Minutes = "6";
    g_Post_Rest_Minutes = "3";
    g_Pre_Rest_Shortfall = g_Pre_Rest_Shortfall_Keep = 0;
    g_Full_Span_View = 0;
    g_Data_File_Invalid = 0;
    g_Range_State = 0;
    g_Print_Mono = g_Print_Drawing = 0;
    g_Multi_Select = 1;
}

// The k-th past test, with a rest break of 30 samples in its recovery.
void pastBenchLoad(int k) {
    Test_Record = {};
    Test_Record.Interval_Sec = 1;
    Test_Record.Test_Date =
        platform::dora::JNum2Date(platform::dora::JDate2Num("2024/05/01") - 30 * k);
    // The shift cycles through 0 to 3, so tests 4 and 8 have the shown test's readings and test 5
    // repeats those of test 1.
    pastBenchSeries(g_Cmp_Spo2, g_Cmp_Pulse, g_Cmp_Sample_Time, 50400, k % 4);
    g_Cmp_Spo2_Marked = g_Cmp_Spo2;
    for (int i = 600; i < 630; ++i) {
        // Only the marked copy carries the break; g_Cmp_Spo2 keeps its readings. Sample 600 is 60
        // samples after the walk's last one, so the break lies wholly in the recovery.
        g_Cmp_Spo2_Marked[i] = 355;
    }
    g_Cmp_Window_First = 0;
    g_Cmp_Sample_Count = kPastSamples;
    g_Cmp_Start_Date = g_Cmp_End_Date = Test_Record.Test_Date;
    g_Cmp_Start_Time = g_Cmp_Sample_Time[0];
    g_Cmp_End_Time = g_Cmp_Sample_Time[kPastSamples - 1];
    g_Cmp_Walk_Stop_Sample = 0;
    g_Cmp_Load_Index = k;
}

void BM_TenPastTestsOverlaid(benchmark::State& state) {
    Form2& f = pastForm();
    pastBenchShownTest();
    Module1::Walk_Test_Analysis();
    for (auto _ : state) {
        // Both globals are set again in each round, so that every round starts from the same state
        // whatever the drawing before it left there.
        g_Max_Sample_Count = 0;
        g_Window_Samples = kPastSamples;
        Module1::Trend_Graph_Draw();
        Module1::Trend_Marker_Draw();
        for (int k = 1; k <= kPastTests; ++k) {
            // Building the made-up series is no part of the overlay, so the clock stops for it,
            // once per past test.
            state.PauseTiming();
            pastBenchLoad(k);
            state.ResumeTiming();
            g_Cmp_Graph_Black = 1;
            g_Past_Test_State = 1;
            f.graph().Compare_Auto_GF2();
            // Taken after Compare_Auto_GF2 and before the analysis, so the copy holds the count as
            // it stands between the two.
            g_Cmp_Samples_Copy = g_Cmp_Sample_Count;
            f.compare().Compare_6mw_Analysis();
            f.graph().WT_Make_Graph2();
            f.graph().Standard_Line();
            f.graph().Compare_Break_Show();
            Module1::Trend_Marker_Draw();
            f.graph().VSDraw1->setAction(platform::Drawing::EndDrawing);
            f.graph().VSDraw2->setAction(platform::Drawing::EndDrawing);
        }
        f.graph().GF_Dsp_Copy();
    }
}
BENCHMARK(BM_TenPastTestsOverlaid)->Unit(benchmark::kMillisecond);

void BM_TenPastTracesAndMarkers(benchmark::State& state) {
    Form2& f = pastForm();
    pastBenchShownTest();
    pastBenchLoad(1);
    // This case runs no analysis, so the two recovery positions are given by hand. Both lie after
    // the walk, behind the break at 600 to 629 and inside the 720 samples.
    g_Cmp_Spo2_Recovery_Index = 650;
    g_Cmp_Pulse_Recovery_Index = 660;
    for (auto _ : state) {
        g_Max_Sample_Count = 0;
        g_Window_Samples = kPastSamples;
        Module1::Trend_Graph_Draw();
        for (int k = 1; k <= kPastTests; ++k) {
            // The test is loaded once, outside the loop, so its count is put back before each
            // pass; in the case above pastBenchLoad does that.
            g_Cmp_Sample_Count = kPastSamples;
            f.graph().WT_Make_Graph2();
            f.graph().Compare_Break_Show();
        }
    }
}
BENCHMARK(BM_TenPastTracesAndMarkers)->Unit(benchmark::kMillisecond);

}  // namespace
