#include "mainwindow/ScreenResets.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "store/TestSave.h"

namespace mainwindow {

ScreenResets::ScreenResets(Form2& form) : f(form) {}

// The evaluation pages', the graph panel's, the live panel's, the comparison's and the test
// data's resets run within the analysis screen's, the history page's within the patient
// header's, in the order an operation has always emptied them. A pre-registered or RT-capture
// patient file stays named, as a download opens its recording into that file; any other test
// named is gone with the rest.
void ScreenResets::Pages_Reset() {
    const store::ShownKind shown = store::shownKind(f.Label23[5].caption());
    Analysis_Screen_Reset();
    Patient_Header_Reset();
    if (shown != store::ShownKind::PreRegistered && shown != store::ShownKind::RtCapture) {
        f.history().openedTestCaptionsReset();
    }
}

}  // namespace mainwindow
