/*
 * Lets the test-data page work with the rest of the main window through an interface instead of
 * through Form2. Whole pages, single controls and control arrays are fetched from the form at each
 * call, some from the window itself and some from its graph or live page. Button handlers run on
 * the form, and moving a control to another container is left to FrameLayout. The adapter keeps no
 * state beyond its link to the form.
 */
#include "mainwindow/Form2TestDataFrame.h"

#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"

namespace mainwindow {

// No page is fetched yet, so the pages may be made after this object.
Form2TestDataFrame::Form2TestDataFrame(Form2& form) : f(form) {}

platform::Form& Form2TestDataFrame::window() {
    return f;
}

platform::SSTab* Form2TestDataFrame::SSTab1() {
    return f.SSTab1;
}

platform::SSTab* Form2TestDataFrame::SSTab3() {
    return f.SSTab3;
}

platform::SSTab* Form2TestDataFrame::SSTab4() {
    return f.SSTab4;
}

graphs::EvaluationPages& Form2TestDataFrame::evaluation() {
    return f.evaluation();
}

graphs::GraphPanel& Form2TestDataFrame::graph() {
    return f.graph();
}

ComparePanel& Form2TestDataFrame::compare() {
    return f.compare();
}

HistoryPage& Form2TestDataFrame::history() {
    return f.history();
}

// The button sits on the graph page, but its handler, reached through Command6_Click below,
// belongs to the form.
platform::CommandButton* Form2TestDataFrame::Command6() {
    return f.graph().Command6;
}

platform::SSFrame* Form2TestDataFrame::SSFrame1() {
    return f.SSFrame1;
}

// Comes from the live panel, not from the test-data page that asks for it.
platform::TextBox* Form2TestDataFrame::Text4() {
    return f.live().Text4;
}

platform::VSDraw* Form2TestDataFrame::VSDraw1() {
    return f.graph().VSDraw1;
}

platform::VSDraw* Form2TestDataFrame::VSDraw2() {
    return f.graph().VSDraw2;
}

platform::ControlArray<platform::Frame>& Form2TestDataFrame::Frame19() {
    return f.Frame19;
}

// Form2Settings::showPhaseFrameCaption writes the caption of element 0.
platform::ControlArray<platform::Frame>& Form2TestDataFrame::Frame23() {
    return f.Frame23;
}

// Captions here may be replaced by Form2Settings::showItemFrameCaption, which uses the same
// indexes.
platform::ControlArray<platform::Frame>& Form2TestDataFrame::Frame24() {
    return f.Frame24;
}

// Form2Settings::hideReferenceDistance sets the caption of element 0 when it empties the distance
// labels.
platform::ControlArray<platform::Frame>& Form2TestDataFrame::Frame46() {
    return f.Frame46;
}

platform::ControlArray<platform::Frame>& Form2TestDataFrame::Frame48() {
    return f.Frame48;
}

platform::ControlArray<platform::Label>& Form2TestDataFrame::Label11() {
    return f.Label11;
}

platform::ControlArray<platform::Label>& Form2TestDataFrame::Label17() {
    return f.Label17;
}

platform::ControlArray<platform::Label>& Form2TestDataFrame::Label22() {
    return f.Label22;
}

platform::ControlArray<platform::Label>& Form2TestDataFrame::Label23() {
    return f.Label23;
}

platform::ControlArray<platform::Label>& Form2TestDataFrame::Label42() {
    return f.Label42;
}

platform::ControlArray<platform::Label>& Form2TestDataFrame::Label46() {
    return f.Label46;
}

// The same live-panel array that Form2LiveRequests::Label70 gives out, so changes made through
// either are seen by both.
platform::ControlArray<platform::Label>& Form2TestDataFrame::Label70() {
    return f.live().Label70;
}

platform::ControlArray<platform::SSCommand>& Form2TestDataFrame::SSCommand6() {
    return f.SSCommand6;
}

// Direct call: the handler runs to its end before control returns to the page.
void Form2TestDataFrame::Command6_Click() {
    f.Command6_Click();
}

void Form2TestDataFrame::Command14_Click() {
    f.Command14_Click();
}

// A static call that does not involve f. The control is a reference and must exist, while the
// container is passed on as a pointer, unchanged.
void Form2TestDataFrame::moveInto(QWidget& control, QWidget* container) {
    FrameLayout::moveInto(control, container);
}

}  // namespace mainwindow
