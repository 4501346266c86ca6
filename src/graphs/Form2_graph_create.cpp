#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "shell/Globals.h"

// Owner: the graph-creation helper replaces this file.
// Pressed while the operator picks the walk start, the choice is abandoned.
void Form2::SSCommand11_Click() {
    if (SSCommand11->caption() != QStringLiteral("選 択")) {
        return;
    }
    SSCommand11->setCaption(QStringLiteral("開 始"));
    SSCommand11->setForeColor(platform::syscolor::kButtonText);
    SSCommand11->setEnabled(true);
    for (const auto& [index, option] : Option1) {
        option->setEnabled(true);
    }
    Command6->setEnabled(true);
    SSPanel6[3].setEnabled(true);
    SSFrame2->setEnabled(true);
    SSFrame4->setEnabled(true);
    VSDraw1->setEnabled(true);
    VSDraw2->setEnabled(true);
    if (SSCommand6[4].enabled()) {
        SSCommand4->setEnabled(true);
        SSCommand7->setEnabled(true);
    }
    VSDraw1->setBackColor(platform::colour::kWhite);
    VSDraw2->setBackColor(platform::colour::kWhite);
    List4->setVisible(false);
}
