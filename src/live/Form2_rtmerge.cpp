#include "live/Form2_rtmerge.h"

#include "common/SkipOnFailure.h"
#include "mainwindow/Form2.h"
#include "mainwindow/MainWindowGlobals.h"
#include "mainwindow/Module1_RefDistance.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace live::rtmergewin {

rtmerge::Recording shownRecording() {
    return {g_Rec_Start_Date, &g_Sample_Time.asVector(), g_Window_Samples, g_Sample_Interval};
}

void resetCreation(Form2& f) {
    f.SSCommand11_Click();
}

}  // namespace live::rtmergewin

// The RT-capture log, kept on the PC clock, is laid on the downloaded recording by clock time,
// and the walk-test graph is made from it. The test is complete once the operator saves it.
void Form2::WT_Make_RT_Graph() {
    namespace win = live::rtmergewin;
    if (!win::readCapture(*this)) {
        return;
    }
    g_Pre_Rest_Steps = Test_Record.RT_Pre_Rest_Min;
    g_Walk_Steps = Test_Record.RT_Walk_Min;
    g_Post_Rest_Steps = Test_Record.RT_Post_Rest_Min;
    g_Pre_Rest_Minutes = QString::number(Test_Record.RT_Pre_Rest_Min);
    g_Walk_Minutes = QString::number(Test_Record.RT_Walk_Min);
    g_Post_Rest_Minutes = QString::number(Test_Record.RT_Post_Rest_Min);

    live::rtmerge::MatchResult match;
    if (!win::matchCapture(*this, match) || !win::confirm(*this)) {
        return;
    }
    win::placeEvents(*this, match);
    shell::skipOnFailure(Module1::Yosoku_Walk_distance);
    win::fillPatient(*this);
    win::buildGraph(*this, match);
}
