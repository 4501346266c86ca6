#include "common/LiveGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"

// Ends the graph-creation mode: the creation button offers "開 始" again, what the walk-start
// pick locked is usable again, and no range, window count or phase band of the last creation
// is left.
void graphs::GraphPanel::Graph_Make_Reset() {
    SSCommand11->setCaption(QStringLiteral("開 始"));
    SSCommand11->setForeColor(platform::syscolor::kButtonText);
    VSDraw1->setBackColor(platform::colour::kWhite);
    VSDraw2->setBackColor(platform::colour::kWhite);
    SSCommand11->setEnabled(true);
    f.SSPanel6()[3].setEnabled(true);
    for (const int source : {0, 1, 3}) {
        Option1[source].setEnabled(true);
    }
    f.SSFrame2()->setEnabled(true);
    f.SSFrame4()->setEnabled(true);
    f.SSCommand6()[4].setEnabled(false);
    g_Range_State = 0;
    g_Pre_Rest_Samples = 0;
    g_Post_Rest_Samples = 0;
    g_Pre_Rest_Shortfall = 0;
    g_Tail_Shortfall = 0;
    // The phase bands belong to the window just dropped; the next cut draws its own.
    g_Band_Rest_Start = 0;
    g_Band_Walk_Start = 0;
    g_Band_Walk_End = 0;
    g_Band_Rest_End = 0;
}
