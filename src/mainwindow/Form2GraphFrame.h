#pragma once

#include "graphs/GraphFrame.h"
#include "mainwindow/Form2ComparePanelView.h"
#include "mainwindow/Form2LivePageView.h"
#include "mainwindow/Form2TestDataFields.h"

class Form2;

namespace mainwindow {

// The main window as the graph panel sees it.
class Form2GraphFrame final : public graphs::GraphFrame {
public:
    explicit Form2GraphFrame(Form2& form);

    platform::Form& window() override;
    graphs::ComparePanelView& compare() override;
    graphs::LivePageView& live() override;
    graphs::TestDataFields& testData() override;
    platform::Frame* Frame4() override;
    platform::Frame* Frame15() override;
    platform::Frame* Frame27() override;
    platform::SSFrame* SSFrame2() override;
    platform::SSFrame* SSFrame4() override;
    platform::SSTab* SSTab1() override;
    platform::SSTab* SSTab2() override;
    platform::ControlArray<platform::Frame>& Frame23() override;
    platform::ControlArray<platform::Label>& Label11() override;
    platform::ControlArray<platform::Label>& Label17() override;
    platform::ControlArray<platform::Label>& Label23() override;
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
    platform::ControlArray<platform::VSDraw>& VSDraw7() override;
    QString& Tab_Item_Code() override;
    const QString& Opened_Pre_Rest_Minutes() const override;
    const QString& Opened_Walk_Minutes() const override;
    const QString& Opened_Post_Rest_Minutes() const override;
    void SSCommand6_Click(int Index) override;
    void Test_File_Load() override;
    void Shown_Test_Reload() override;
    void kensa_File_Show() override;
    platform::VSFlexGrid* vsFlexGrid2() override;
    void WT_Make_RT_Graph() override;
    void Tab_Koumoku_On_Off() override;
    void Walk_Window_Rebuild() override;
    void lockCutControls(bool locked) override;

private:
    Form2& f;
    Form2ComparePanelView m_compare;
    Form2LivePageView m_live;
    Form2TestDataFields m_testData;
};

}  // namespace mainwindow
