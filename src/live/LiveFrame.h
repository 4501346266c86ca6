#pragma once

#include <QWidget>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace analysis {
struct LabelWrite;
struct PublishInput;
}  // namespace analysis
namespace device {
class LiveReception;
}
namespace graphs {
class GraphPanel;
}

namespace live {

class TestDataFields;

// What the live walk test takes from the main window: the window and the tabs it is built on, the
// pages it shows a live test in, the frame's controls it sets beside them and the frame's
// procedures it runs.
class LiveFrame {
public:
    virtual ~LiveFrame() = default;
    LiveFrame(const LiveFrame&) = delete;
    LiveFrame& operator=(const LiveFrame&) = delete;

    virtual platform::Form& window() = 0;
    virtual platform::SSTab* SSTab1() = 0;
    virtual platform::SSTab* SSTab3() = 0;

    virtual graphs::GraphPanel& graph() = 0;
    virtual device::LiveReception& reception() = 0;
    virtual TestDataFields& testData() = 0;

    virtual platform::Frame* Frame4() = 0;
    virtual platform::Frame* Frame15() = 0;
    virtual platform::Frame* Frame27() = 0;
    virtual platform::Label* Label1() = 0;
    virtual platform::Label* Label2() = 0;
    virtual platform::Label* Label9() = 0;
    virtual platform::Label* Label10() = 0;
    virtual platform::SSCommand* SSCommand11() = 0;
    // The history page's list.
    virtual platform::VSFlexGrid* vsFlexGrid2() = 0;
    virtual platform::SSFrame* SSFrame1() = 0;
    virtual platform::SSFrame* SSFrame4() = 0;
    virtual platform::VSDraw* VSDraw1() = 0;
    virtual platform::VSDraw* VSDraw2() = 0;
    virtual platform::VSDraw* VSDraw3() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame1() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame9() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame23() = 0;
    virtual platform::ControlArray<platform::Label>& Label11() = 0;
    virtual platform::ControlArray<platform::Label>& Label15() = 0;
    virtual platform::ControlArray<platform::Label>& Label17() = 0;
    virtual platform::ControlArray<platform::Label>& Label22() = 0;
    virtual platform::ControlArray<platform::Label>& Label23() = 0;
    virtual platform::ControlArray<platform::Label>& Label42() = 0;
    virtual platform::ControlArray<platform::Label>& Label46() = 0;
    virtual platform::ControlArray<platform::Label>& Label50() = 0;
    virtual platform::ControlArray<platform::Label>& Label65() = 0;
    // The comparison page's row of open buttons, which a live test disables.
    virtual platform::ControlArray<platform::CommandButton>& Command9() = 0;
    virtual platform::ControlArray<platform::OptionButton>& Option1() = 0;
    virtual platform::ControlArray<platform::SSCommand>& SSCommand6() = 0;
    virtual platform::ControlArray<platform::SSPanel>& SSPanel2() = 0;
    virtual platform::ControlArray<platform::SSPanel>& SSPanel6() = 0;
    virtual platform::ControlArray<platform::VSDraw>& VSDraw7() = 0;

    virtual void SSPanel2_Click(int Index) = 0;
    virtual void SSCommand6_Click(int Index) = 0;
    virtual void SSCommand11_Click() = 0;
    virtual void Pages_Reset() = 0;
    // The history list rebuilt after a save: listed again alone, or also with its fixed cells
    // shaded, the shown test's row kept and the chosen-row marks taken off.
    virtual void kensa_File_Show() = 0;
    virtual void History_Refresh() = 0;
    virtual void readMainWindowFields(analysis::PublishInput& in) = 0;
    virtual void applyLabelWrites(
        const std::vector<analysis::LabelWrite>& writes,
        const std::function<void(int quantity, qint64 index)>& recompute) = 0;
    // A box or frame moves into the container it belongs to, keeping whether it is shown.
    virtual void moveInto(QWidget& control, QWidget* container) = 0;

protected:
    LiveFrame() = default;
};

}  // namespace live
