#include "mainwindow/Form2.h"
#include "shell/Globals.h"

// The graph panel's scale button and view button of the walk-test graph: the whole recording or
// the walk-test window. Both act only while a window is shown.
void Form2::SSCommand6_Click(int Index) {
    if (g_Window_Samples == 0) {
        return;
    }
    if (Index == 0) {
        Scale_Toggle();
    } else if (Index == 4) {
        Span_Switch();
    }
}
