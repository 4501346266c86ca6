#include "common/SettingsGlobals.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/LivePageView.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/SampleListRows.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"

// The rows go into the list in one go: a recording of a day lists 32,000 rows.
void graphs::GraphPanel::Sample_List_Show() {
    List2->addItems(graphs::sampleListRows(g_Sample_Spo2.asVector(), g_Sample_Pulse.asVector(),
                                           g_Sample_Time.asVector(), g_Window_First,
                                           g_Window_Samples));
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// The sample list gives the graph panel back: the live start and the frames it held off.
void graphs::GraphPanel::Sample_List_Close() {
    if (List2->visible()) {
        Sample_List_Hide();
        if (g_BT_Adapter_Off == 0) {
            f.live().SSCommand2()->setEnabled(true);
            f.Frame27()->setEnabled(true);
        }
    }
}

void graphs::GraphPanel::Sample_List_Hide() {
    List2->setHeightTwips(0);
    List2->setVisible(false);
    f.SSPanel6()[3].setForeColor(platform::syscolor::kButtonText);
    f.SSFrame2()->setEnabled(true);
    f.SSFrame4()->setEnabled(true);
}
