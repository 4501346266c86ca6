#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"

// The graph page's sample-list button, element 3 of the array whose panels 5 and 6 are the
// patient header: the graph panel opens and closes its list and lights the button.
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
