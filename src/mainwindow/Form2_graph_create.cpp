#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"

// The tab switches, the opening and the live and RT-capture steps press the creation button by
// the window's name.
void Form2::SSCommand11_Click() {
    graph().SSCommand11_Click();
}
