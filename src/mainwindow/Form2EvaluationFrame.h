#pragma once

#include "graphs/EvaluationFrame.h"
#include "mainwindow/Form2ComparePanelView.h"
#include "mainwindow/Form2TestDataFields.h"

class Form2;

namespace mainwindow {

// The main window as the evaluation pages see it.
class Form2EvaluationFrame final : public graphs::EvaluationFrame {
public:
    explicit Form2EvaluationFrame(Form2& form);

    platform::Form& window() override;
    platform::SSTab* SSTab1() override;
    graphs::ComparePanelView& compare() override;
    graphs::TestDataFields& testData() override;
    platform::ControlArray<platform::Frame>& Frame19() override;
    platform::ControlArray<platform::Frame>& Frame24() override;
    platform::ControlArray<platform::Frame>& Frame48() override;
    platform::ControlArray<platform::Label>& Label11() override;
    platform::ControlArray<platform::Label>& Label17() override;
    platform::ControlArray<platform::Label>& Label25() override;
    platform::ControlArray<platform::Label>& Label65() override;
    platform::ControlArray<platform::SSPanel>& SSPanel15() override;
    platform::ControlArray<platform::VSDraw>& VSDraw7() override;
    void moveInto(QWidget& control, QWidget* container) override;

private:
    Form2& f;
    Form2ComparePanelView m_compare;
    Form2TestDataFields m_testData;
};

}  // namespace mainwindow
