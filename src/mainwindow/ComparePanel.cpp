#include "mainwindow/ComparePanel.h"

#include "mainwindow/Form2.h"

namespace mainwindow {

ComparePanel::ComparePanel(Form2& form) : f(form) {}

void ComparePanel::makePastButtonControls() {
    Command9 = platform::makeControls<platform::CommandButton>(f.SSTab2->page(2), 0, 3);
}

void ComparePanel::makePastGridControls() {
    Frame5 = new platform::Frame(f.SSTab2->page(2));
    vsFlexGrid1 = new platform::VSFlexGrid(Frame5);
}

}  // namespace mainwindow
