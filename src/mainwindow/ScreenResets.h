#pragma once

// A part of the window: it works on the frame's controls.
#include "platform/Controls.h"

class Form2;

namespace mainwindow {

// The frame's shared controls back to empty before another test, recording, measurement or
// patient is shown.
class ScreenResets {
public:
    explicit ScreenResets(Form2& form);

    // The analysis screen (its displays, with the comparison's and the test data's resets) or
    // its displays only, the patient header (with the history page's reset) and the result
    // cells; see Module1::Analysis_Screen_Reset, Patient_Header_Reset and Result_Labels_Clear.
    void Analysis_Screen_Reset();
    void Analysis_Displays_Reset();
    void Patient_Header_Reset();
    void Result_Labels_Clear();
    // Every page's reset, with the analysis screen and the patient header they sit beside, for
    // an operation that leaves no test shown.
    void Pages_Reset();

private:
    Form2& f;
};

}  // namespace mainwindow
