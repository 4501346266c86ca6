#include "mainwindow/Form2.h"

// The evaluation pages', the graph panel's, the live panel's, the comparison's and the test
// data's resets run within the analysis screen's, the history page's within the patient
// header's, in the order an operation has always emptied them.
void Form2::Pages_Reset() {
    Analysis_Screen_Reset();
    Patient_Header_Reset();
}
