#include "analysis/ShownWindowCut.h"

#include "analysis/AnalysisGlobals.h"
#include "mainwindow/Form2.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"

namespace analysis {

CutInputs shownCutInputs() {
    CutInputs in;
    in.interval = g_Sample_Interval;
    in.preMinutes = g_Pre_Rest_Minutes;
    in.walkMinutes = g_Walk_Minutes;
    in.postMinutes = g_Post_Rest_Minutes;
    in.walkStartSample = g_Walk_Start_Sample;
    in.windowFirst = g_Window_First;
    in.walkStopTime = g_Walk_Stop_Time;
    in.walkSteps = g_Walk_Steps;
    return in;
}

CutResult cutShownWindow(const CutInputs& in) {
    CutSeries series{g_Sample_Spo2,    g_Sample_Pulse, g_Sample_Time,
                     g_Plot_Sample_No, g_Plot_Time,    g_Sample_Spo2_Marked};
    CutSeriesCopies copies{g_Orig_Spo2, g_Orig_Pulse, g_Orig_Sample_Time, g_Orig_Plot_Sample_No,
                           g_Orig_Plot_Time};
    return cutWalkWindow(in, series, copies);
}

void lockCutControls(Form2& f2, bool locked) {
    for (QWidget* w : std::initializer_list<QWidget*>{&f2.SSPanel6[3], f2.SSCommand4, f2.SSCommand7,
                                                      f2.SSFrame2, f2.SSFrame4}) {
        w->setEnabled(!locked);
    }
}

}  // namespace analysis
