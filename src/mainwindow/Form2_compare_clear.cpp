#include "mainwindow/Form2.h"
#include "store/Globals.h"

// "クリア" of the past-test comparison: no past test stays selected and the graph source can
// be chosen again.
void Form2::Command9_Click(int Index) {
    if (Index != 0) {
        return;
    }
    for (const auto& [index, option] : Option1) {
        option->setEnabled(true);
    }
    g_Cmp_Count = 0;
    Legs_Borg_Panels_Show();
}

void Form2::Old_Files_Clear() {}
