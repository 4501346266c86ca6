// One redraw of the RT-capture window's walk-test indicator (GF_DSP, run at every 960-ms tick)
// early in a 3/6/3 run and an hour into a run continued past its end: with both Borg charts
// filled, two rests, comment marks and the Borg bar, the later redraw should cost about the
// same as the early one, although its progress reaches 36,000 units.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/form5.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace {

form5& indicatorForm() {
    static form5* form = [] {
        form5* f = &Forms::form5();
        f->m_Pre_Rest_Min = 3;
        f->m_Walk_Min = 6;
        f->m_Post_Rest_Min = 3;
        return f;
    }();
    return *form;
}

void fillRun(form5& f, int runSec) {
    g_Borg_Chest_Mode = 0;
    g_Borg_Legs_Mode = 0;
    g_Borg_Scale_Max = 0;
    g_Borg_Input_Minutes.fill(1);
    g_RT_Borg_Chest.fill(QStringLiteral("200"));
    g_RT_Borg_Legs.fill(QStringLiteral("200"));
    for (int slot : {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52}) {
        g_RT_Borg_Chest[slot] = QString::number(slot % 7);
        g_RT_Borg_Legs[slot] = QString::number(slot % 5);
    }
    g_Comment_Time.fill(0);
    for (int k = 1; k <= 10; ++k) {
        g_Comment_Time[k] = 100 * k;
    }
    f.m_Rest_Count = 2;
    f.m_Rest_Start_X = {0, 400, 700};
    f.m_Rest_End_X = {0, 500, 800};
    f.m_Elapsed_Sec = runSec;
    f.m_Graph_Minute_Sec = 15;
    f.m_Walk_Start_Minute_Sec = 60;
    f.m_End_State = 0;
    f.Label1[3].setCaption(QStringLiteral("00:00:15"));
}

void BM_RtIndicatorRedraw(benchmark::State& state) {
    form5& f = indicatorForm();
    fillRun(f, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        f.GF_DSP();
    }
    state.counters["shapes"] = double(f.VSDraw1->displayList().size());
}
BENCHMARK(BM_RtIndicatorRedraw)->Arg(60)->Arg(3600)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "WidgetBenchmarkMain.h"
