#include "analysis/Module1_Analysis.h"
#include "common/SkipOnFailure.h"
#include "common/WalkWindowCut.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ShownAnalysis.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace mainwindow {

// The walk-stop handlers cut the window again on the same series: a fill from an earlier cut
// is undone first, and the walk start and stop come from their labels.
void ShownAnalysis::Walk_Window_Rebuild() {
    Module1::Walk_Stop_Fill_Undo();
    Test_Record.Walk_Stop_Text = store::trimBlanks(f.Label42[1].caption());
    Test_Record.Walk_Start_Text = store::trimBlanks(f.Label50[45].caption());
    shell::skipOnFailure([&] { f.Label59[13].setCaption(Test_Record.Walk_Start_Text); });
    g_Walk_Stop_Time = analysis::walkStopTimeFromCaption(Test_Record.Walk_Stop_Text);
    g_Walk_Start_Time = analysis::walkStartTimeFromCaption(Test_Record.Walk_Start_Text);
    Module1::Walk_Window_Make();
    Module1::Walk_Test_Analysis();
    Module1::Trend_Graph_Draw();
    shell::skipOnFailure(Module1::Borg_Graph_Draw);
    Module1::Trend_Marker_Draw();
    shell::skipOnFailure(Module1::Borg_Graph_Draw);
    f.graph().VSDraw1->setAction(platform::Drawing::EndDrawing);
    f.graph().VSDraw2->setAction(platform::Drawing::EndDrawing);
}

void ShownAnalysis::lockCutControls(bool locked) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             &f.SSPanel6[3], f.graph().SSCommand4, f.graph().SSCommand7, f.SSFrame2, f.SSFrame4}) {
        w->setEnabled(!locked);
    }
}

}  // namespace mainwindow
