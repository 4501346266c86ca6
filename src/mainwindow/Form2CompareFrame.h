#pragma once

#include "mainwindow/CompareFrame.h"

class Form2;

namespace mainwindow {

// The main window as the past-test comparison sees it.
class Form2CompareFrame final : public CompareFrame {
public:
    explicit Form2CompareFrame(Form2& form);

    platform::Form& window() override;
    graphs::EvaluationPages& evaluation() override;
    graphs::GraphPanel& graph() override;
    HistoryPage& history() override;
    live::LivePanel& live() override;
    TestDataPage& testData() override;
    platform::SSTab* SSTab2() override;
    platform::Frame* Frame15() override;
    platform::Frame* Frame27() override;
    platform::Label* Label55() override;
    platform::ControlArray<platform::Label>& Label17() override;
    platform::ControlArray<platform::Label>& Label25() override;
    platform::ControlArray<platform::Label>& Label28() override;
    platform::ControlArray<platform::Label>& Label29() override;
    platform::ControlArray<platform::Label>& Label42() override;
    platform::ControlArray<platform::Label>& Label46() override;
    platform::ControlArray<platform::Label>& Label50() override;
    platform::ControlArray<platform::Label>& Label65() override;
    platform::ControlArray<platform::PictureBox>& Picture1() override;
    platform::ControlArray<platform::PictureBox>& Picture2() override;
    platform::ControlArray<platform::SSCommand>& SSCommand6() override;
    platform::ControlArray<platform::SSPanel>& SSPanel6() override;
    int& Grid_Mouse_Y() override;
    int Protocol_Samples() const override;
    void readMainWindowFields(analysis::PublishInput& in) override;
    void applyLabelWrites(
        const std::vector<analysis::LabelWrite>& writes,
        const std::function<void(int quantity, qint64 index)>& recompute) override;
    void SSCommand4_Click() override;
    void SSCommand6_Click(int Index) override;

private:
    Form2& f;
};

}  // namespace mainwindow
