/*
 * Builds the live panel's controls and timers in separate steps, which the window calls at fixed
 * points of its own construction. Each step asks the frame for a parent, so that parent must
 * already exist, and the members it fills stay unusable until it has run. The panel also owns the
 * kept plot, the extremes scan and the phase scan that carry over from one live sample to the
 * next.
 */
#include "live/LivePanel.h"

#include "analysis/PhaseWindows.h"
#include "common/LivePlot.h"
#include "live/LiveExtremes.h"
#include "live/LiveFrame.h"
#include "live/TestDataFields.h"

namespace live {

// The constructor only stores the frame and calls nothing on it, so the frame may still be under
// construction. The reference is kept, so the frame must outlive the panel's use of it.
LivePanel::LivePanel(LiveFrame& frame)
    : f(frame),
      m_Live_Plot(std::make_unique<KeptPlot>()),
      m_Live_Extremes(std::make_unique<ExtremesScan>()),
      m_Live_Phases(std::make_unique<analysis::PhaseScan>()) {}

// Defined here because the unique_ptr members need the full types to delete them, and the header
// only declares those types.
LivePanel::~LivePanel() = default;

// Children of the window, as every control is, with the parents they always had.
void LivePanel::makePretestPanels() {
    // The two numbers are the first and last index, both included: 0, 2 makes three panels.
    SSPanel16 = platform::makeControls<platform::SSPanel>(f.Frame4(), 0, 2);
}

void LivePanel::makeStartButton() {
    SSCommand2 = new platform::SSCommand(f.Frame27());
}

void LivePanel::makePatientBlinkTimer() {
    Timer23 = new platform::Timer(&f.window(), 100, false);
}

void LivePanel::makeLimitPanels() {
    SSPanel5 = platform::makeControls<platform::SSPanel>(&f.window(), 0, 3);
}

void LivePanel::makeBorgValueLabels() {
    // The parent belongs to the test data fields, so these must have made Frame49 before this
    // step.
    Label70 = platform::makeControls<platform::Label>(&f.testData().Frame49()[1], 0, 23);
}

void LivePanel::makeLiveTimers() {
    Timer6 = new platform::Timer(&f.window(), 500, false);
    Timer8 = new platform::Timer(&f.window(), 1000, false);
    Timer9 = new platform::Timer(&f.window(), 500, false);
    Timer10 = new platform::Timer(&f.window(), 500, false);
    Timer11 = new platform::Timer(&f.window(), 1000, false);
    Timer13 = new platform::Timer(&f.window(), 500, false);
    Timer15 = new platform::Timer(&f.window(), 500, false);
    Timer16 = new platform::Timer(&f.window(), 500, false);
}

void LivePanel::makePretestGuideBox() {
    // Qt stacks a later sibling above earlier ones, so moving this step can change what the editor
    // covers on the page.
    Text4 = new platform::TextBox(f.SSTab1()->page(1));
}

void LivePanel::makeValueLabels() {
    // The braces list single indexes instead of a range; these arrays hold index 0 alone.
    Label34 = platform::makeControls<platform::Label>(f.Frame15(), {0});
    Label41 = platform::makeControls<platform::Label>(f.Frame15(), {0});
}

void LivePanel::makeRestLapButtons() {
    SSCommand30 = platform::makeControls<platform::SSCommand>(f.Frame15(), 0, 1);
}

void LivePanel::makeLiveSampleControls() {
    Label30 = platform::makeControls<platform::Label>(&f.window(), 0, 8);
    Timer7 = new platform::Timer(&f.window(), 1000, false);
}

void LivePanel::makeReopenTimeLabel() {
    Label31 = new platform::Label(f.Frame27());
}

void LivePanel::makeLiveControlControls() {
    Timer3 = new platform::Timer(&f.window(), 500, false);
    Timer20 = new platform::Timer(&f.window(), 1000, false);
    Timer26 = new platform::Timer(&f.window(), 1000, false);
    // Only index 1 is made, so Label71[0] must not be used.
    Label71 = platform::makeControls<platform::Label>(&f.testData().Frame49()[1], {1});
}

void LivePanel::makeMarksControls() {
    Label26 = platform::makeControls<platform::Label>(f.Frame15(), 0, 1);
    SSPanel11 = new platform::SSPanel(&f.Frame1()[9]);
    Timer31 = platform::makeControls<platform::Timer>(&f.window(), 0, 1);
}

void LivePanel::makeLiveGraphControls() {
    Line1 = new platform::Line(f.SSTab1()->page(1));
    Line9 = new platform::Line(f.SSTab1()->page(1));
}

void LivePanel::makeLiveClockControls() {
    VSDraw4 = new platform::VSDraw(&f.testData().Frame49()[1]);
    // One millisecond is enough: the tick comes from the event loop, not from inside the step that
    // starts the timer.
    measureStartPress = new platform::Timer(&f.window(), 1, false);
}

void LivePanel::makeLiveSoundControls() {
    // Run this step once, like the others: a second run would replace the pointers while the first
    // timers still belong to the window, out of the panel's reach.
    Timer1 = new platform::Timer(&f.window(), 500, false);
    Timer12 = new platform::Timer(&f.window(), 500, false);
    Timer14 = new platform::Timer(&f.window(), 1000, false);
    Timer17 = new platform::Timer(&f.window(), 1000, false);
    Timer18 = new platform::Timer(&f.window(), 1500, false);
    Timer25 = new platform::Timer(&f.window(), 500, false);
    Timer27 = new platform::Timer(&f.window(), 1000, false);
    Timer28 = new platform::Timer(&f.window(), 500, false);
    Timer29 = new platform::Timer(&f.window(), 50, false);
    Timer50 = new platform::Timer(&f.window(), 200, false);
}

}  // namespace live
