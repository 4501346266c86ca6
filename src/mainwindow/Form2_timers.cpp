#include "mainwindow/Form2.h"

// Blinks the patient-selection panel during a live measurement: first after 100 ms, then
// every second.
void Form2::Timer23_Timer() {
    Timer23->setInterval(1000);
    platform::SSPanel& panel = SSPanel16[1];
    panel.setBevelOuter(panel.bevelOuter() == platform::SSPanel::Inset ? platform::SSPanel::Raised
                                                                       : platform::SSPanel::Inset);
}

// Deferred menu clicks: the download window and the report dialog open after the handler that
// asked for them has returned.
void Form2::Timer5_Timer() {
    Timer5->setEnabled(false);
    SSPanel2_Click(3);
}

void Form2::Timer30_Timer() {
    Timer30->setEnabled(false);
    SSPanel2_Click(4);
}
