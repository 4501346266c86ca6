/*
 * Creates the past-test list's buttons, frame and grid on page 2 of SSTab2 and locks the list
 * between tests. reset works on Command9, so makePastButtonControls has to come first.
 */
#include "mainwindow/ComparePanel.h"

#include "mainwindow/CompareFrame.h"

namespace mainwindow {

ComparePanel::ComparePanel(CompareFrame& frame) : f(frame) {}

void ComparePanel::reset() {
    f.Label65()[0].setEnabled(false);
    Command9[0].setEnabled(false);
    Command9[1].setEnabled(false);
    f.SSCommand6()[4].setEnabled(false);
    for (const int i : {2, 5}) {
        // A count label that the array does not hold is passed over.
        if (platform::Label* count = f.Label65().at(i)) {
            count->setVisible(false);
        }
    }
}

void ComparePanel::makePastButtonControls() {
    Command9 = platform::makeControls<platform::CommandButton>(f.SSTab2()->page(2), 0, 3);
}

void ComparePanel::makePastGridControls() {
    Frame5 = new platform::Frame(f.SSTab2()->page(2));
    vsFlexGrid1 = new platform::VSFlexGrid(Frame5);
}

}  // namespace mainwindow
