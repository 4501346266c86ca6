#include "mainwindow/Form2.h"
#include "shell/Globals.h"

// Code that selects a tab itself raises g_Suppress_Events first; that change is not the
// operator's and is only acknowledged.
void Form2::SSTab1_Click(int /*PreviousTab*/) {
    if (g_Suppress_Events == 1) {
        g_Suppress_Events = 0;
    }
}

void Form2::SSTab3_Click(int /*PreviousTab*/) {
    if (g_Tab_Click_Skip == 1) {
        g_Tab_Click_Skip = 0;
    }
}
