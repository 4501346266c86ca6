#include "graphs/Module1_TrendGraph.h"
#include "graphs/TrendGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"

// Ends the graph-creation mode: the creation button offers "開 始" again, what the walk-start
// pick locked is usable again, and no range or window count of the last creation is left.
void Module1::Graph_Make_Reset() {
    Form2& form = Forms::Form2();
    form.SSCommand11->setCaption(QStringLiteral("開 始"));
    form.SSCommand11->setForeColor(platform::syscolor::kButtonText);
    form.VSDraw1->setBackColor(platform::colour::kWhite);
    form.VSDraw2->setBackColor(platform::colour::kWhite);
    form.SSCommand11->setEnabled(true);
    form.SSPanel6[3].setEnabled(true);
    for (const int source : {0, 1, 3}) {
        form.Option1[source].setEnabled(true);
    }
    form.SSFrame2->setEnabled(true);
    form.SSFrame4->setEnabled(true);
    form.SSCommand6[4].setEnabled(false);
    g_Range_State = 0;
    g_Pre_Rest_Samples = 0;
    g_Post_Rest_Samples = 0;
    g_Pre_Rest_Shortfall = 0;
    g_Tail_Shortfall = 0;
}
