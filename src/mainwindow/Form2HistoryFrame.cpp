#include "mainwindow/Form2HistoryFrame.h"

#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/ScreenResets.h"
#include "mainwindow/TestOpening.h"

namespace mainwindow {

Form2HistoryFrame::Form2HistoryFrame(Form2& form) : f(form) {}

platform::Form& Form2HistoryFrame::window() {
    return f;
}

ComparePanel& Form2HistoryFrame::compare() {
    return f.compare();
}

live::LivePanel& Form2HistoryFrame::live() {
    return f.live();
}

platform::SSTab* Form2HistoryFrame::SSTab1() {
    return f.SSTab1;
}

platform::Label* Form2HistoryFrame::Label27() {
    return f.Label27;
}

platform::Label* Form2HistoryFrame::Label55() {
    return f.Label55;
}

platform::SSFrame* Form2HistoryFrame::SSFrame2() {
    return f.SSFrame2;
}

platform::ControlArray<platform::Frame>& Form2HistoryFrame::Frame1() {
    return f.Frame1;
}

platform::ControlArray<platform::Frame>& Form2HistoryFrame::Frame9() {
    return f.Frame9;
}

platform::ControlArray<platform::Label>& Form2HistoryFrame::Label11() {
    return f.Label11;
}

platform::ControlArray<platform::Label>& Form2HistoryFrame::Label22() {
    return f.Label22;
}

platform::ControlArray<platform::Label>& Form2HistoryFrame::Label33() {
    return f.Label33;
}

platform::ControlArray<platform::Label>& Form2HistoryFrame::Label46() {
    return f.Label46;
}

platform::ControlArray<platform::Label>& Form2HistoryFrame::Label59() {
    return f.Label59;
}

int& Form2HistoryFrame::Grid_Mouse_Y() {
    return f.Grid_Mouse_Y;
}

void Form2HistoryFrame::History_Grid_Fit(bool fileOperations) {
    FrameLayout(f).History_Grid_Fit(fileOperations);
}

void Form2HistoryFrame::Pages_Reset() {
    f.resets().Pages_Reset();
}

void Form2HistoryFrame::vsFlexGrid2_Row_Open() {
    f.opening().vsFlexGrid2_Row_Open();
}

void Form2HistoryFrame::moveInto(QWidget& control, QWidget* container) {
    FrameLayout::moveInto(control, container);
}

}  // namespace mainwindow
