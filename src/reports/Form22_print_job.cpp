#include "longrec/Form22.h"
#include "reports/Form14.h"
#include "reports/ReportGlobals.h"

// The long-recording window's print job. Its three reports (the data list, the SpO2/PR report
// and the one-hour graph report) come with that window's reports; until then the job passes
// every kind by, clears the flags and reopens the selection.
bool Form22::connectPrintJob() {
    connect(Timer4, &platform::Timer::Tick, this, &Form22::Timer4_Timer);
    return true;
}

void Form22::Timer4_Timer() {
    Timer4->setEnabled(false);
    for (int k = 0; k < 10; ++k) {
        reports::reportFlag(k) = 0;
    }
    Forms::Form14().showForm(true);
}
