// The target heart-rate page (the area calculation, then its overlay) for a 3-6-3 walk at 1 s:
// once cut deep from a 24-hour recording of 86,400 samples, the walk window starting at sample
// 60,000, and once as a 12-minute recording of its own. The page's work follows the walk, not
// the recording, so the first should cost about what the second does.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "MainWindowFixture.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_AreaPage.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "platform/Label.h"
#include "platform/TextBox.h"
#include "platform/VSDraw.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr int kAreaWalkSamples = 720;

template <class T>
void areaBenchControls(Form2& form, platform::ControlArray<T>& array, int first, int last) {
    for (int index = first; index <= last; ++index) {
        if (!array.contains(index)) {
            array.add(index, new T(&form));
        }
    }
}

Form2& areaBenchForm() {
    static Form2* form = [] {
        Form2* f = &benchsupport::quietMainWindow();
        areaBenchControls(*f, f->evaluation().VSDraw6, 4, 5);
        areaBenchControls(*f, f->evaluation().Label18, 31, 70);
        areaBenchControls(*f, f->evaluation().Label74, 30, 76);
        areaBenchControls(*f, f->Label11, 4, 4);
        areaBenchControls(*f, f->evaluation().Label21, 70, 72);
        return f;
    }();
    return *form;
}

// A walk with its rests whose window starts at `first`, in a recording of `count` samples.
void areaBenchRecording(Form2& form, int first, int count) {
    g_Sample_Spo2.assign(count + 10, 0);
    g_Sample_Pulse.assign(count + 10, 0);
    g_Sample_Time.assign(count + 10, QString());
    for (int i = 0; i < count; ++i) {
        const int walked = i - first - 180;
        g_Sample_Spo2[i] = walked > 0 && walked < 420 ? 88 + walked % 7 : 96 + i % 3;
        g_Sample_Pulse[i] = walked > 0 && walked < 420 ? 110 + walked % 20 : 75 + i % 5;
        g_Sample_Time[i] = platform::dora::Num2Time((36000 + i) % 86400);
    }
    g_Sample_Spo2_Marked = g_Sample_Spo2;
    g_Sample_Count = count - 1;
    g_Sample_Interval = 1;
    g_Window_First = first;
    g_Opened_Window_First = first;
    g_Window_Samples = kAreaWalkSamples;
    g_Pre_Rest_Minutes = "3";
    g_Walk_Minutes = "6";
    g_Post_Rest_Minutes = "3";
    g_Pre_Rest_Shortfall = 0;
    g_Pre_Rest_Shortfall_Keep = 0;
    g_Spo2_Recovery_Index = first + 180 + 400;
    g_Pulse_Recovery_Index = first + 180 + 380;
    g_Base_Spo2 = 97;
    g_Base_Pulse = 76;
    g_Spo2_Max = 98;
    g_Pulse_Max = 129;
    g_Area_Drop_Range_1 = 4;
    g_Area_Drop_Range_2 = 8;
    g_Area_Alt_Mode = 0;
    g_Area_Spo2_Axis_Max = 0;
    g_Area_Pulse_Axis_Max = 0;
    g_Show_Recovery_Markers = 1;
    g_Rest_Marker_Count = 1;
    g_Rest_Marker_Start.fill(0);
    g_Rest_Marker_End.fill(0);
    g_Rest_Marker_Start[1] = first + 300;
    g_Rest_Marker_End[1] = first + 320;
    g_Range_State = 0;
    g_Data_File_Invalid = 0;
    g_Print_Mono = 0;
    g_Print_Drawing = 0;
    form.testData().Text2[7].setText("170");
    form.testData().Text2[8].setText("60");
    form.testData().Text8->setText("45");
    form.Label11[4].setCaption(QStringLiteral("検査日 ： 2026年12月17日"));
    form.evaluation().Label18[35].setCaption(QString());
    for (int i = 0; i <= 10; ++i) {
        form.evaluation().Label74[30 + i].setCaption(QString::number(100 - 2 * i));
        form.evaluation().Label74[64 - i].setCaption(QString::number(150 - 10 * i));
    }
}

void areaBenchPage(benchmark::State& state, int first, int count) {
    Form2& form = areaBenchForm();
    areaBenchRecording(form, first, count);
    for (auto _ : state) {
        // The frame begins a new drawing; until then each turn starts from empty surfaces.
        form.evaluation().VSDraw6[4].clear();
        form.evaluation().VSDraw6[5].clear();
        graphs::redrawAreaPage();
    }
    state.counters["shapes"] =
        static_cast<double>(form.evaluation().VSDraw6[4].displayList().size() +
                            form.evaluation().VSDraw6[5].displayList().size());
}

void BM_AreaPageDeepInADay(benchmark::State& state) {
    areaBenchPage(state, 60000, 86400);
}
BENCHMARK(BM_AreaPageDeepInADay)->Unit(benchmark::kMicrosecond);

void BM_AreaPageTwelveMinutes(benchmark::State& state) {
    areaBenchPage(state, 0, kAreaWalkSamples + 1);
}
BENCHMARK(BM_AreaPageTwelveMinutes)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "WidgetBenchmarkMain.h"
