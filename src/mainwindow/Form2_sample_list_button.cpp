#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"

// The graph page's sample-list button is element 3 of the array whose other elements are the
// patient header's panels; only it is wired, and the graph panel opens and closes its list.
void Form2::connectSampleListButton() {
    platform::SSPanel& button = SSPanel6[3];
    connect(&button, &platform::SSPanel::Click, this, [this] { SSPanel6_Click(3); });
    connect(&button, &platform::SSPanel::MouseEnter, this, [this] { SSPanel6_MouseOver(3); });
    connect(&button, &platform::SSPanel::MouseLeave, this, [this] { SSPanel6_MouseLeave(3); });
}

void Form2::SSPanel6_Click(int Index) {
    if (Index == 3) {
        graph().Sample_List_Toggle();
    }
}

void Form2::SSPanel6_MouseOver(int Index) {
    if (Index == 3) {
        graph().Sample_List_Button_Enter();
    }
}

void Form2::SSPanel6_MouseLeave(int Index) {
    if (Index == 3) {
        graph().Sample_List_Button_Leave();
    }
}
