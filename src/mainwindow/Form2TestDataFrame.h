/*
 * Declares what the test-data page may use of the window around it: neighbouring pages, shared
 * controls, two button handlers and a way to move controls. It implements TestDataFrame, so the
 * page is written against that interface and the dependence on Form2 stays in the .cpp file.
 */
#pragma once

#include "mainwindow/TestDataFrame.h"

// Declared in the global namespace, outside mainwindow, because that is where the form class
// lives.
class Form2;

namespace mainwindow {

// The main window as the test-data page sees it.
class Form2TestDataFrame final : public TestDataFrame {
public:
    // Binds the adapter to one form for its whole life.
    explicit Form2TestDataFrame(Form2& form);

    platform::Form& window() override;
    platform::SSTab* SSTab1() override;
    platform::SSTab* SSTab3() override;
    platform::SSTab* SSTab4() override;
    graphs::EvaluationPages& evaluation() override;
    graphs::GraphPanel& graph() override;
    // Returned by reference, so a caller gets the form's own panel and must not delete it.
    ComparePanel& compare() override;
    HistoryPage& history() override;
    platform::CommandButton* Command6() override;
    platform::SSFrame* SSFrame1() override;
    platform::TextBox* Text4() override;
    platform::VSDraw* VSDraw1() override;
    platform::VSDraw* VSDraw2() override;
    platform::ControlArray<platform::Frame>& Frame19() override;
    platform::ControlArray<platform::Frame>& Frame23() override;
    platform::ControlArray<platform::Frame>& Frame24() override;
    platform::ControlArray<platform::Frame>& Frame46() override;
    platform::ControlArray<platform::Frame>& Frame48() override;
    platform::ControlArray<platform::Label>& Label11() override;
    platform::ControlArray<platform::Label>& Label17() override;
    platform::ControlArray<platform::Label>& Label22() override;
    platform::ControlArray<platform::Label>& Label23() override;
    platform::ControlArray<platform::Label>& Label42() override;
    platform::ControlArray<platform::Label>& Label46() override;
    platform::ControlArray<platform::Label>& Label70() override;
    platform::ControlArray<platform::SSCommand>& SSCommand6() override;
    // Takes no arguments, so the handler works from the state of the window.
    void Command6_Click() override;
    void Command14_Click() override;
    // Kept behind the interface so that the page need not know FrameLayout.
    void moveInto(QWidget& control, QWidget* container) override;

private:
    // Not owned; the form has to outlive the adapter.
    Form2& f;
};

}  // namespace mainwindow
