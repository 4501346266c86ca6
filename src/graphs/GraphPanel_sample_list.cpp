#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/SampleListRows.h"
#include "mainwindow/Form2.h"
#include "store/ShownSeries.h"

// The rows go into the list in one go: a recording of a day lists 32,000 rows.
void Module1::Sample_List_Show() {
    Forms::Form2().graph().Sample_List_Show();
}

void graphs::GraphPanel::Sample_List_Show() {
    List2->addItems(graphs::sampleListRows(g_Sample_Spo2.asVector(), g_Sample_Pulse.asVector(),
                                           g_Sample_Time.asVector(), g_Window_First,
                                           g_Window_Samples));
    f.window().setMousePointer(platform::Form::DefaultPointer);
}
