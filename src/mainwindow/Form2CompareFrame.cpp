#include "mainwindow/Form2CompareFrame.h"

#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ShownAnalysis.h"
#include "mainwindow/TestOpening.h"

namespace mainwindow {

Form2CompareFrame::Form2CompareFrame(Form2& form) : f(form) {}

platform::Form& Form2CompareFrame::window() {
    return f;
}

graphs::EvaluationPages& Form2CompareFrame::evaluation() {
    return f.evaluation();
}

graphs::GraphPanel& Form2CompareFrame::graph() {
    return f.graph();
}

HistoryPage& Form2CompareFrame::history() {
    return f.history();
}

live::LivePanel& Form2CompareFrame::live() {
    return f.live();
}

TestDataPage& Form2CompareFrame::testData() {
    return f.testData();
}

platform::SSTab* Form2CompareFrame::SSTab2() {
    return f.evaluation().SSTab2;
}

platform::Frame* Form2CompareFrame::Frame15() {
    return f.Frame15;
}

platform::Frame* Form2CompareFrame::Frame27() {
    return f.Frame27;
}

platform::Label* Form2CompareFrame::Label55() {
    return f.Label55;
}

platform::ControlArray<platform::Label>& Form2CompareFrame::Label17() {
    return f.Label17;
}

platform::ControlArray<platform::Label>& Form2CompareFrame::Label25() {
    return f.Label25;
}

platform::ControlArray<platform::Label>& Form2CompareFrame::Label28() {
    return f.Label28;
}

platform::ControlArray<platform::Label>& Form2CompareFrame::Label29() {
    return f.Label29;
}

platform::ControlArray<platform::Label>& Form2CompareFrame::Label42() {
    return f.Label42;
}

platform::ControlArray<platform::Label>& Form2CompareFrame::Label46() {
    return f.Label46;
}

platform::ControlArray<platform::Label>& Form2CompareFrame::Label50() {
    return f.Label50;
}

platform::ControlArray<platform::Label>& Form2CompareFrame::Label65() {
    return f.Label65;
}

platform::ControlArray<platform::PictureBox>& Form2CompareFrame::Picture1() {
    return f.Picture1;
}

platform::ControlArray<platform::PictureBox>& Form2CompareFrame::Picture2() {
    return f.Picture2;
}

platform::ControlArray<platform::SSCommand>& Form2CompareFrame::SSCommand6() {
    return f.SSCommand6;
}

platform::ControlArray<platform::SSPanel>& Form2CompareFrame::SSPanel6() {
    return f.SSPanel6;
}

int& Form2CompareFrame::Grid_Mouse_Y() {
    return f.Grid_Mouse_Y;
}

int Form2CompareFrame::Protocol_Samples() const {
    return f.opening().Protocol_Samples;
}

void Form2CompareFrame::readMainWindowFields(analysis::PublishInput& in) {
    f.shownAnalysis().readMainWindowFields(in);
}

void Form2CompareFrame::applyLabelWrites(
    const std::vector<analysis::LabelWrite>& writes,
    const std::function<void(int quantity, qint64 index)>& recompute) {
    f.shownAnalysis().applyLabelWrites(writes, recompute);
}

void Form2CompareFrame::SSCommand4_Click() {
    f.graph().SSCommand4_Click();
}

void Form2CompareFrame::SSCommand6_Click(int Index) {
    f.SSCommand6_Click(Index);
}

}  // namespace mainwindow
