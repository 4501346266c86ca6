#include "common/CompareGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "store/ShownSeries.h"

// The graph panel's scale button and view button of the walk-test graph, which act only while a
// window is shown, and the close and skip buttons of the Borg input window.
void Form2::SSCommand6_Click(int Index) {
    if (Index == 1) {
        testData().Borg_Window_Close();
        return;
    }
    if (Index == 2) {
        testData().Borg_Skip();
        return;
    }
    if (g_Window_Samples == 0) {
        return;
    }
    if (Index == 0) {
        graph().Scale_Toggle();
        // The compared tests are drawn again on the new scale.
        if (g_Cmp_Count != 0) {
            compare().vsFlexGrid1_Row_Open();
        }
    } else if (Index == 4) {
        graph().Span_Switch();
    }
}
