/*
 * Declares the adapter through which the RT import works on the main window without including
 * Form2 itself. It implements live::RtImportFrame and keeps two things: a reference to the form
 * and a test-data adapter built on that same form. Pages and controls are exposed as pointers or
 * references, and actions as plain calls, so the object itself carries no import state.
 */
#pragma once

#include "live/RtImportFrame.h"
#include "mainwindow/Form2TestDataFields.h"

// Declaring the class is enough here because the header uses it by reference; the .cpp file needs
// the full definition.
class Form2;

namespace mainwindow {

// The main window as the RT import and merge see it.
class Form2RtImportFrame final : public live::RtImportFrame {
public:
    // The form must outlive this object, as both members keep referring to it.
    explicit Form2RtImportFrame(Form2& form);

    platform::Form& window() override;
    platform::SSTab* SSTab4() override;
    graphs::EvaluationPages& evaluation() override;
    graphs::GraphPanel& graph() override;
    live::LivePanel& live() override;
    // Typed as the interface, so the import does not depend on the concrete adapter.
    live::TestDataFields& testData() override;
    platform::SSCommand* SSCommand11() override;
    platform::VSFlexGrid* vsFlexGrid2() override;
    platform::Frame* Frame10() override;
    // Non-const reference, so callers can change the list in place.
    std::vector<QString>& History_Base_Names() override;
    platform::VSDraw* VSDraw1() override;
    platform::VSDraw* VSDraw2() override;
    platform::VSDraw* VSDraw3() override;
    platform::ControlArray<platform::Frame>& Frame1() override;
    platform::ControlArray<platform::Label>& Label11() override;
    platform::ControlArray<platform::Label>& Label15() override;
    platform::ControlArray<platform::Label>& Label17() override;
    platform::ControlArray<platform::Label>& Label23() override;
    platform::ControlArray<platform::Label>& Label25() override;
    platform::ControlArray<platform::Label>& Label40() override;
    platform::ControlArray<platform::Label>& Label42() override;
    platform::ControlArray<platform::Label>& Label46() override;
    platform::ControlArray<platform::Label>& Label59() override;
    platform::ControlArray<platform::Label>& Label65() override;
    platform::ControlArray<platform::Label>& Label76() override;
    platform::ControlArray<platform::OptionButton>& Option1() override;
    platform::ControlArray<platform::SSPanel>& SSPanel10() override;
    platform::ControlArray<platform::SSPanel>& SSPanel15() override;
    // Returned by reference so that it can be assigned as well as read.
    QString& Tab_Item_Code() override;
    QString& Import_Patient_Name() override;
    void Tab_Koumoku_On_Off() override;
    void SSPanel2_Click(int Index) override;
    void SSCommand11_Click() override;
    void SSCommand17_Click(int Index) override;
    void Yosoku_Walk_distance() override;

private:
    // A reference cannot be rebound, so one frame serves one form for life.
    Form2& f;
    // Held by value, which is why Form2TestDataFields.h is included above and not just declared.
    Form2TestDataFields m_testData;
};

}  // namespace mainwindow
