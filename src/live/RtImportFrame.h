#pragma once

#include <QString>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace graphs {
class EvaluationPages;
class GraphPanel;
}  // namespace graphs

namespace live {

class TestDataFields;

class LivePanel;

// What the RT import and merge take from the main window: the window and the test-data tabs the
// summary is built on, the pages they show an imported file in, the frame's controls they set
// beside them and the frame's procedures they run.
class RtImportFrame {
public:
    virtual ~RtImportFrame() = default;
    RtImportFrame(const RtImportFrame&) = delete;
    RtImportFrame& operator=(const RtImportFrame&) = delete;

    virtual platform::Form& window() = 0;
    virtual platform::SSTab* SSTab4() = 0;

    virtual graphs::EvaluationPages& evaluation() = 0;
    virtual graphs::GraphPanel& graph() = 0;
    virtual LivePanel& live() = 0;
    virtual TestDataFields& testData() = 0;

    virtual platform::SSCommand* SSCommand11() = 0;
    // The history page's list, its frame and the listed files' own names, one per data row.
    virtual platform::VSFlexGrid* vsFlexGrid2() = 0;
    virtual platform::Frame* Frame10() = 0;
    virtual std::vector<QString>& History_Base_Names() = 0;
    virtual platform::VSDraw* VSDraw1() = 0;
    virtual platform::VSDraw* VSDraw2() = 0;
    virtual platform::VSDraw* VSDraw3() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame1() = 0;
    virtual platform::ControlArray<platform::Label>& Label11() = 0;
    virtual platform::ControlArray<platform::Label>& Label15() = 0;
    virtual platform::ControlArray<platform::Label>& Label17() = 0;
    virtual platform::ControlArray<platform::Label>& Label23() = 0;
    virtual platform::ControlArray<platform::Label>& Label25() = 0;
    virtual platform::ControlArray<platform::Label>& Label40() = 0;
    virtual platform::ControlArray<platform::Label>& Label42() = 0;
    virtual platform::ControlArray<platform::Label>& Label46() = 0;
    virtual platform::ControlArray<platform::Label>& Label59() = 0;
    virtual platform::ControlArray<platform::Label>& Label65() = 0;
    virtual platform::ControlArray<platform::Label>& Label76() = 0;
    virtual platform::ControlArray<platform::OptionButton>& Option1() = 0;
    virtual platform::ControlArray<platform::SSPanel>& SSPanel10() = 0;
    virtual platform::ControlArray<platform::SSPanel>& SSPanel15() = 0;

    // The pattern of the main tab buttons and result pages that Tab_Koumoku_On_Off applies.
    virtual QString& Tab_Item_Code() = 0;
    virtual QString& Import_Patient_Name() = 0;

    virtual void Tab_Koumoku_On_Off() = 0;
    virtual void SSPanel2_Click(int Index) = 0;
    virtual void SSCommand11_Click() = 0;
    virtual void SSCommand17_Click(int Index) = 0;
    // The shown patient's reference walking distance and achievement worked out again.
    virtual void Yosoku_Walk_distance() = 0;

protected:
    RtImportFrame() = default;
};

}  // namespace live
