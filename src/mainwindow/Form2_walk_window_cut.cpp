#include "analysis/Module1_Analysis.h"
#include "common/SkipOnFailure.h"
#include "common/WalkWindowCut.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

void Form2::makeWindowCutControls() {
    if (!graph().Label19.contains(1)) {
        graph().Label19.add(1, new platform::Label(SSTab1->page(1)));
        graph().Label19[1].setCaption(QStringLiteral("選択範囲 _ 00：00：00"));
        // Above the SpO2 graph, wide enough for the longest range in either screen mode.
        graph().Label19[1].setGeometryTwips(0, 120, 3000, 270);
    }
}

// The walk-stop handlers cut the window again on the same series: a fill from an earlier cut
// is undone first, and the walk start and stop come from their labels.
void Form2::Walk_Window_Rebuild() {
    Module1::Walk_Stop_Fill_Undo();
    Test_Record.Walk_Stop_Text = store::trimBlanks(Label42[1].caption());
    Test_Record.Walk_Start_Text = store::trimBlanks(Label50[45].caption());
    shell::skipOnFailure([&] { Label59[13].setCaption(Test_Record.Walk_Start_Text); });
    g_Walk_Stop_Time = analysis::walkStopTimeFromCaption(Test_Record.Walk_Stop_Text);
    g_Walk_Start_Time = analysis::walkStartTimeFromCaption(Test_Record.Walk_Start_Text);
    Module1::Walk_Window_Make();
    Module1::Walk_Test_Analysis();
    Module1::Trend_Graph_Draw();
    shell::skipOnFailure(Module1::Borg_Graph_Draw);
    Module1::Trend_Marker_Draw();
    shell::skipOnFailure(Module1::Borg_Graph_Draw);
    graph().VSDraw1->setAction(platform::Drawing::EndDrawing);
    graph().VSDraw2->setAction(platform::Drawing::EndDrawing);
}

void Form2::lockCutControls(bool locked) {
    for (QWidget* w : std::initializer_list<QWidget*>{&SSPanel6[3], graph().SSCommand4,
                                                      graph().SSCommand7, SSFrame2, SSFrame4}) {
        w->setEnabled(!locked);
    }
}
