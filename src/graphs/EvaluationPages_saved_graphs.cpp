#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_AreaPage.h"
#include "graphs/Module1_CompareGraphs.h"
#include "graphs/Module1_LapPage.h"
#include "platform/VSDraw.h"

using shell::skipOnFailure;

// Without a walk-test graph there is no walk to compare the recovery or to draw the area of.
void graphs::EvaluationPages::Open_Evaluation_Graphs() {
    skipOnFailure(graphs::runRefDistanceComparison);
    if (g_Walk_Graph_Made == 1) {
        skipOnFailure(graphs::runDistanceCorrelation);
    }
    skipOnFailure(graphs::runLapPage);
    if (g_Walk_Graph_Made == 1) {
        skipOnFailure(graphs::runRecoveryTimeComparison);
        skipOnFailure(Module1::Area_HR_Scale_Reset);
        skipOnFailure(Module1::Area_Recovery_Calc);
        skipOnFailure(Module1::Area_HR_Graph_Draw);
    } else {
        for (const int i : {56, 57}) {
            Label18[i].setCaption(QString());
        }
    }
}

// The pages are drawn afresh by their own buttons, as a press would.
void graphs::EvaluationPages::Saved_Test_Graphs() {
    for (int k = 1; k <= 5; ++k) {
        VSDraw6[k].clear();
    }
    skipOnFailure([this] { Command17_Click(0); });
    skipOnFailure([this] { Command18_Click(0); });
    skipOnFailure([this] { Command19_Click(0); });
    skipOnFailure([this] { Command20_Click(0); });
    skipOnFailure([this] { Command17_Click(15); });
}
