/*
 * Builds the overview page's controls in stages and returns the page to its resting state. The
 * constructor makes the drawing surfaces, buttons and statistics frame, while separate methods add
 * the statistics labels, scale captions and spinners. The form, frame and passes are held by
 * reference, so they must outlive the page.
 */
#include "longrec/OverviewPage.h"

using longrec::OverviewPage;

OverviewPage::OverviewPage(Form22& form, platform::SSFrame& frame, DayPasses& passes)
    : f(form), Frame(frame), Passes(passes) {
    VSDraw1 = platform::makeControls<platform::VSDraw>(&frame, 0, 1);
    VSDraw6 = platform::makeControls<platform::VSDraw>(&frame, {7, 8, 11, 12, 13, 14});
    StatisticsFrame = new platform::Frame(&frame);
    Command3 = platform::makeControls<platform::CommandButton>(&frame, 0, 1);
}

OverviewPage::~OverviewPage() = default;

// Label8 and both timers of each pair are used without a check, so they must exist before this
// runs.
void OverviewPage::reset() {
    Label8->setVisible(false);
    for (const auto& [i, line] : Line31) {
        line->setVisible(false);
    }
    for (const auto& [i, line] : Line17) {
        line->setVisible(false);
    }
    Readout_Rest();
    for (int i = 0; i <= 1; ++i) {
        Timer1[i].setEnabled(false);
        Timer32[i].setEnabled(false);
    }
    Step_Width = 0;
    Held_Button = 0;
    Range_Press_Busy = false;
}

void OverviewPage::makeStatistics() {
    // The numbers are keys with gaps, such as 1, 16 to 19 and 37, so walk the set by its pairs
    // instead of counting up.
    Label44 = platform::makeControls<platform::Label>(
        StatisticsFrame,
        {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25, 26,
         27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
         50, 51, 53, 54, 55, 56, 57, 58, 59, 60, 61, 73, 74, 75, 78, 79, 80, 81, 83, 85});
    Label3 = platform::makeControls<platform::Label>(StatisticsFrame, 0, 2);
    StatisticsHeads = platform::makeControls<platform::Label>(StatisticsFrame, 0, 14);
}

void OverviewPage::makeScaleCaptions() {
    // These hang on the page's own frame, so they do not depend on StatisticsFrame.
    Label2 = new platform::Label(&Frame);
    Label1 = new platform::Label(&Frame);
    Label9 = new platform::Label(&Frame);
    Label10 = new platform::Label(&Frame);
    Label20 = new platform::Label(&Frame);
}

void OverviewPage::makeSpinners() {
    CSSpin3 = platform::makeControls<platform::CSSpin>(&Frame, 0, 3);
}
