#include "mainwindow/Form2EvaluationFrame.h"

#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"

namespace mainwindow {

Form2EvaluationFrame::Form2EvaluationFrame(Form2& form)
    : f(form), m_compare(form), m_testData(form) {}

platform::Form& Form2EvaluationFrame::window() {
    return f;
}

platform::SSTab* Form2EvaluationFrame::SSTab1() {
    return f.SSTab1;
}

graphs::ComparePanelView& Form2EvaluationFrame::compare() {
    return m_compare;
}

graphs::TestDataFields& Form2EvaluationFrame::testData() {
    return m_testData;
}

platform::ControlArray<platform::Frame>& Form2EvaluationFrame::Frame19() {
    return f.Frame19;
}

platform::ControlArray<platform::Frame>& Form2EvaluationFrame::Frame24() {
    return f.Frame24;
}

platform::ControlArray<platform::Frame>& Form2EvaluationFrame::Frame48() {
    return f.Frame48;
}

platform::ControlArray<platform::Label>& Form2EvaluationFrame::Label11() {
    return f.Label11;
}

platform::ControlArray<platform::Label>& Form2EvaluationFrame::Label17() {
    return f.Label17;
}

platform::ControlArray<platform::Label>& Form2EvaluationFrame::Label25() {
    return f.Label25;
}

platform::ControlArray<platform::Label>& Form2EvaluationFrame::Label65() {
    return f.Label65;
}

platform::ControlArray<platform::SSPanel>& Form2EvaluationFrame::SSPanel15() {
    return f.SSPanel15;
}

platform::ControlArray<platform::VSDraw>& Form2EvaluationFrame::VSDraw7() {
    return f.VSDraw7;
}

void Form2EvaluationFrame::moveInto(QWidget& control, QWidget* container) {
    FrameLayout::moveInto(control, container);
}

}  // namespace mainwindow
