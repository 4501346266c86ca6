#pragma once

#include "live/LiveFrame.h"
#include "mainwindow/Form2TestDataFields.h"

class Form2;

namespace mainwindow {

// The main window as the live walk test sees it.
class Form2LiveFrame final : public live::LiveFrame {
public:
    explicit Form2LiveFrame(Form2& form);

    platform::Form& window() override;
    platform::SSTab* SSTab1() override;
    platform::SSTab* SSTab3() override;
    graphs::GraphPanel& graph() override;
    device::LiveReception& reception() override;
    live::TestDataFields& testData() override;
    platform::Frame* Frame4() override;
    platform::Frame* Frame15() override;
    platform::Frame* Frame27() override;
    platform::Label* Label1() override;
    platform::Label* Label2() override;
    platform::Label* Label9() override;
    platform::Label* Label10() override;
    platform::SSCommand* SSCommand11() override;
    platform::VSFlexGrid* vsFlexGrid2() override;
    platform::SSFrame* SSFrame1() override;
    platform::SSFrame* SSFrame4() override;
    platform::VSDraw* VSDraw1() override;
    platform::VSDraw* VSDraw2() override;
    platform::VSDraw* VSDraw3() override;
    platform::ControlArray<platform::Frame>& Frame1() override;
    platform::ControlArray<platform::Frame>& Frame9() override;
    platform::ControlArray<platform::Frame>& Frame23() override;
    platform::ControlArray<platform::Label>& Label11() override;
    platform::ControlArray<platform::Label>& Label15() override;
    platform::ControlArray<platform::Label>& Label17() override;
    platform::ControlArray<platform::Label>& Label22() override;
    platform::ControlArray<platform::Label>& Label23() override;
    platform::ControlArray<platform::Label>& Label42() override;
    platform::ControlArray<platform::Label>& Label46() override;
    platform::ControlArray<platform::Label>& Label50() override;
    platform::ControlArray<platform::Label>& Label65() override;
    platform::ControlArray<platform::CommandButton>& Command9() override;
    platform::ControlArray<platform::OptionButton>& Option1() override;
    platform::ControlArray<platform::SSCommand>& SSCommand6() override;
    platform::ControlArray<platform::SSPanel>& SSPanel2() override;
    platform::ControlArray<platform::SSPanel>& SSPanel6() override;
    platform::ControlArray<platform::VSDraw>& VSDraw7() override;
    void SSPanel2_Click(int Index) override;
    void SSCommand6_Click(int Index) override;
    void SSCommand11_Click() override;
    void Pages_Reset() override;
    void kensa_File_Show() override;
    void History_Refresh() override;
    void readMainWindowFields(analysis::PublishInput& in) override;
    void applyLabelWrites(
        const std::vector<analysis::LabelWrite>& writes,
        const std::function<void(int quantity, qint64 index)>& recompute) override;
    void moveInto(QWidget& control, QWidget* container) override;

private:
    Form2& f;
    Form2TestDataFields m_testData;
};

}  // namespace mainwindow
