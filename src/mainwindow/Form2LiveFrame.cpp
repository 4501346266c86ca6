#include "mainwindow/Form2LiveFrame.h"

#include "graphs/GraphPanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/ScreenResets.h"
#include "mainwindow/ShownAnalysis.h"

namespace mainwindow {

Form2LiveFrame::Form2LiveFrame(Form2& form) : f(form), m_testData(form) {}

platform::Form& Form2LiveFrame::window() {
    return f;
}

platform::SSTab* Form2LiveFrame::SSTab1() {
    return f.SSTab1;
}

platform::SSTab* Form2LiveFrame::SSTab3() {
    return f.SSTab3;
}

graphs::GraphPanel& Form2LiveFrame::graph() {
    return f.graph();
}

device::LiveReception& Form2LiveFrame::reception() {
    return f.reception();
}

live::TestDataFields& Form2LiveFrame::testData() {
    return m_testData;
}

platform::Frame* Form2LiveFrame::Frame4() {
    return f.Frame4;
}

platform::Frame* Form2LiveFrame::Frame15() {
    return f.Frame15;
}

platform::Frame* Form2LiveFrame::Frame27() {
    return f.Frame27;
}

platform::Label* Form2LiveFrame::Label1() {
    return f.graph().Label1;
}

platform::Label* Form2LiveFrame::Label2() {
    return f.graph().Label2;
}

platform::Label* Form2LiveFrame::Label9() {
    return f.graph().Label9;
}

platform::Label* Form2LiveFrame::Label10() {
    return f.graph().Label10;
}

platform::SSCommand* Form2LiveFrame::SSCommand11() {
    return f.graph().SSCommand11;
}

platform::VSFlexGrid* Form2LiveFrame::vsFlexGrid2() {
    return f.history().vsFlexGrid2;
}

platform::SSFrame* Form2LiveFrame::SSFrame1() {
    return f.SSFrame1;
}

platform::SSFrame* Form2LiveFrame::SSFrame4() {
    return f.SSFrame4;
}

platform::VSDraw* Form2LiveFrame::VSDraw1() {
    return f.graph().VSDraw1;
}

platform::VSDraw* Form2LiveFrame::VSDraw2() {
    return f.graph().VSDraw2;
}

platform::VSDraw* Form2LiveFrame::VSDraw3() {
    return f.graph().VSDraw3;
}

platform::ControlArray<platform::Frame>& Form2LiveFrame::Frame1() {
    return f.Frame1;
}

platform::ControlArray<platform::Frame>& Form2LiveFrame::Frame9() {
    return f.Frame9;
}

platform::ControlArray<platform::Frame>& Form2LiveFrame::Frame23() {
    return f.Frame23;
}

platform::ControlArray<platform::Label>& Form2LiveFrame::Label11() {
    return f.Label11;
}

platform::ControlArray<platform::Label>& Form2LiveFrame::Label15() {
    return f.Label15;
}

platform::ControlArray<platform::Label>& Form2LiveFrame::Label17() {
    return f.Label17;
}

platform::ControlArray<platform::Label>& Form2LiveFrame::Label22() {
    return f.Label22;
}

platform::ControlArray<platform::Label>& Form2LiveFrame::Label23() {
    return f.Label23;
}

platform::ControlArray<platform::Label>& Form2LiveFrame::Label42() {
    return f.Label42;
}

platform::ControlArray<platform::Label>& Form2LiveFrame::Label46() {
    return f.Label46;
}

platform::ControlArray<platform::Label>& Form2LiveFrame::Label50() {
    return f.Label50;
}

platform::ControlArray<platform::Label>& Form2LiveFrame::Label65() {
    return f.Label65;
}

platform::ControlArray<platform::CommandButton>& Form2LiveFrame::Command9() {
    return f.compare().Command9;
}

platform::ControlArray<platform::OptionButton>& Form2LiveFrame::Option1() {
    return f.graph().Option1;
}

platform::ControlArray<platform::SSCommand>& Form2LiveFrame::SSCommand6() {
    return f.SSCommand6;
}

platform::ControlArray<platform::SSPanel>& Form2LiveFrame::SSPanel2() {
    return f.SSPanel2;
}

platform::ControlArray<platform::SSPanel>& Form2LiveFrame::SSPanel6() {
    return f.SSPanel6;
}

platform::ControlArray<platform::VSDraw>& Form2LiveFrame::VSDraw7() {
    return f.VSDraw7;
}

void Form2LiveFrame::SSPanel2_Click(int Index) {
    f.SSPanel2_Click(Index);
}

void Form2LiveFrame::SSCommand6_Click(int Index) {
    f.SSCommand6_Click(Index);
}

void Form2LiveFrame::SSCommand11_Click() {
    f.graph().SSCommand11_Click();
}

void Form2LiveFrame::Pages_Reset() {
    f.resets().Pages_Reset();
}

void Form2LiveFrame::kensa_File_Show() {
    Module1::kensa_File_Show();
}

void Form2LiveFrame::History_Refresh() {
    Module1::History_Refresh();
}

void Form2LiveFrame::readMainWindowFields(analysis::PublishInput& in) {
    f.shownAnalysis().readMainWindowFields(in);
}

void Form2LiveFrame::applyLabelWrites(
    const std::vector<analysis::LabelWrite>& writes,
    const std::function<void(int quantity, qint64 index)>& recompute) {
    f.shownAnalysis().applyLabelWrites(writes, recompute);
}

void Form2LiveFrame::moveInto(QWidget& control, QWidget* container) {
    FrameLayout::moveInto(control, container);
}

}  // namespace mainwindow
