/*
 * Creates the controls of the graph page in separate steps, so that the frame can place each group
 * at its own point in the start-up sequence. Controls go on page 1 of SSTab1, except Label8, which
 * sits inside a graph. Single control pointers stay null until their step has run, and no step
 * here sets positions, captions or handlers.
 */
#include "graphs/GraphPanel.h"
#include "graphs/GraphFrame.h"

// Only keeps the reference, so the frame must outlive the panel; no control exists yet after
// construction.
graphs::GraphPanel::GraphPanel(GraphFrame& frame) : f(frame) {}

void graphs::GraphPanel::makeStepPanels() {
    // Braces list the exact indexes, here 0 and 2 without 1, while a plain pair such as 0, 3 is a
    // range including both ends.
    SSPanel9 = platform::makeControls<platform::SSPanel>(f.SSTab1()->page(1), {0, 2});
}

void graphs::GraphPanel::makeSampleList() {
    List2 = new platform::ListBox(f.SSTab1()->page(1));
}

void graphs::GraphPanel::makeTrendGraphs() {
    VSDraw1 = new platform::VSDraw(f.SSTab1()->page(1));
    VSDraw2 = new platform::VSDraw(f.SSTab1()->page(1));
}

void graphs::GraphPanel::makeAlarmStrip() {
    VSDraw3 = new platform::VSDraw(f.SSTab1()->page(1));
}

void graphs::GraphPanel::makeSaveButton() {
    Command6 = new platform::CommandButton(f.SSTab1()->page(1));
}

void graphs::GraphPanel::makeGraphCreateControls() {
    SSCommand11 = new platform::SSCommand(f.SSTab1()->page(1));
    Option1 = platform::makeControls<platform::OptionButton>(f.SSTab1()->page(1), 0, 3);
    Label1 = new platform::Label(f.SSTab1()->page(1));
    Label2 = new platform::Label(f.SSTab1()->page(1));
    Label9 = new platform::Label(f.SSTab1()->page(1));
    Label10 = new platform::Label(f.SSTab1()->page(1));
}

void graphs::GraphPanel::makeCursorStepControls() {
    Command12 = platform::makeControls<platform::CommandButton>(f.SSTab1()->page(1), 0, 2);
}

void graphs::GraphPanel::makeCursorReadoutControls() {
    Label6 = platform::makeControls<platform::Label>(f.SSTab1()->page(1), 0, 7);
    // The parent is VSDraw1, so makeTrendGraphs has to run before this step.
    Label8 = new platform::Label(VSDraw1);
    Text13 = new platform::TextBox(f.SSTab1()->page(1));
}

void graphs::GraphPanel::makeGraphPanelControls() {
    SSPanel1 = new platform::SSPanel(f.SSTab1()->page(1));
}

void graphs::GraphPanel::makeLinkStatusLabels() {
    Label19 = platform::makeControls<platform::Label>(f.SSTab1()->page(1), {12, 15});
}

void graphs::GraphPanel::makeLegsBorgPanels() {
    SSPanel13 = new platform::SSPanel(f.SSTab1()->page(1));
    SSPanel14 = new platform::SSPanel(f.SSTab1()->page(1));
}

void graphs::GraphPanel::makeBorgCaptions() {
    Label35 = platform::makeControls<platform::Label>(f.SSTab1()->page(1), {0, 1});
}

void graphs::GraphPanel::makeTimeAxisCaptions() {
    Label3 = platform::makeControls<platform::Label>(f.SSTab1()->page(1), 0, 8);
    Label20 = new platform::Label(f.SSTab1()->page(1));
}
