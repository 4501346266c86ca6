#include "analysis/Module1_Analysis.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/TestDataFields.h"
#include "settings/ParamLoad.h"
#include "store/TimeText.h"

// Takes the saved parameters over. Reloading the pick lists clears the four pick fields, so what
// the operator chose there is put back; a walk-test graph on screen is analysed again under the
// new parameters: the test in memory, over the walk-test window shown. A failing step ends the
// reload and reaches the caller.
void graphs::GraphPanel::Para_Reset() {
    platform::ComboBox* const pickFields[] = {f.testData().Combo1(), f.testData().Combo4(),
                                              f.testData().Combo10(), f.testData().Combo15()};
    QString chosen[4];
    for (int i = 0; i < 4; ++i) {
        chosen[i] = pickFields[i]->text();
        pickFields[i]->clear();
    }
    Module1::Settings_File_Get();
    for (int i = 0; i < 4; ++i) {
        pickFields[i]->setText(chosen[i]);
    }
    if (store::trimBlanks(f.Label11()[1].caption()) != QStringLiteral("名前 ：") &&
        g_Walk_Graph_Made == 1) {
        f.Shown_Test_Reload();
        Module1::Borg_Graph_Draw();
        Module1::Walk_Test_Analysis();
        Module1::Trend_Marker_Draw();
    }
}
