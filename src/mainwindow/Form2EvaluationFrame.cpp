#include "mainwindow/Form2EvaluationFrame.h"

#include "graphs/EvaluationPages.h"
#include "graphs/Module1_AreaPage.h"
#include "graphs/Module1_CompareGraphs.h"
#include "graphs/Module1_LapPage.h"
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

// The evaluation pages' procedures as other subsystems call them by their module's name: they reach
// the pages through the main window, so they stand with the window's adapter.

void Module1::Area_HR_Graph_Draw() {
    Forms::Form2().evaluation().Area_HR_Graph_Draw();
}

void Module1::Area_Recovery_Calc() {
    Forms::Form2().evaluation().Area_Recovery_Calc();
}

void Module1::Area_HR_Scale_Reset() {
    Forms::Form2().evaluation().Area_HR_Scale_Reset();
}

void Module1::RefDist_Axis_Set() {
    Forms::Form2().evaluation().RefDist_Axis_Set();
}

void Module1::History_Time_Axis_Set() {
    Forms::Form2().evaluation().History_Time_Axis_Set();
}

void Module1::History_Distance_Axis_Set() {
    Forms::Form2().evaluation().History_Distance_Axis_Set();
}

void Module1::History_Distance_Graph() {
    Forms::Form2().evaluation().History_Distance_Graph();
}

void Module1::Lap_Speed_Analysis() {
    Forms::Form2().evaluation().Lap_Speed_Analysis();
}

void Module1::Lap_Axis_Set() {
    Forms::Form2().evaluation().Lap_Axis_Set();
}

void Module1::History_Time_Graph() {
    Forms::Form2().evaluation().History_Time_Graph();
}

void Module1::History_RefDistance_Graph() {
    Forms::Form2().evaluation().History_RefDistance_Graph();
}
