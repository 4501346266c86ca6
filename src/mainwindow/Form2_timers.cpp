#include "mainwindow/Form2.h"

// Deferred menu clicks: the download window and the report dialog open after the handler that
// asked for them has returned.
void Form2::Timer5_Timer() {
    // The download window opens over this window: its loading may outlast the wait.
    if (!isVisible()) {
        return;
    }
    Timer5->setEnabled(false);
    SSPanel2_Click(3);
}

void Form2::Timer30_Timer() {
    Timer30->setEnabled(false);
    SSPanel2_Click(4);
}
