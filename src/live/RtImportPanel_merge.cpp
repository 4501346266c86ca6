#include "graphs/GraphPanel.h"
#include "live/RtMergeWindow.h"

#include "common/ProtocolGlobals.h"
#include "common/SkipOnFailure.h"
#include "live/RtImportFrame.h"
#include "live/RtImportPanel.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace live::rtmergewin {

rtmerge::Recording shownRecording() {
    return {g_Rec_Start_Date, &g_Sample_Time.asVector(), g_Window_Samples, g_Sample_Interval};
}

void resetCreation(RtImportFrame& f) {
    f.SSCommand11_Click();
}

}  // namespace live::rtmergewin

namespace live {

// The RT-capture log, kept on the PC clock, is laid on the downloaded recording by clock time,
// and the walk-test graph is made from it. The test is complete once the operator saves it.
void RtImportPanel::WT_Make_RT_Graph() {
    // The file's record over the shown test as it stands, so that a field the files do not hold
    // reads as the shown test has it.
    store::Test_Record capture = Test_Record;
    if (!readCapture(capture)) {
        return;
    }
    rtmerge::MatchResult match;
    if (!matchCapture(capture, match) || !confirm()) {
        return;
    }
    // The operator merges the capture into the shown test.
    Test_Record = capture;
    g_Pre_Rest_Steps = Test_Record.RT_Pre_Rest_Min;
    g_Walk_Steps = Test_Record.RT_Walk_Min;
    g_Post_Rest_Steps = Test_Record.RT_Post_Rest_Min;
    g_Pre_Rest_Minutes = QString::number(Test_Record.RT_Pre_Rest_Min);
    g_Walk_Minutes = QString::number(Test_Record.RT_Walk_Min);
    g_Post_Rest_Minutes = QString::number(Test_Record.RT_Post_Rest_Min);
    placeEvents(match);
    shell::skipOnFailure([&] { f.Yosoku_Walk_distance(); });
    fillPatient();
    buildGraph(match);
}

}  // namespace live
