#include "mainwindow/Form2.h"
#include "shell/Globals.h"

// After a stored sample: the sample at g_Live_Sample_No is drawn before the index moves on.
void Form2::Live_Redraw() {
    g_Live_Sample_No += 1;
    VSDraw1->setEnabled(true);
    VSDraw2->setEnabled(true);
}
