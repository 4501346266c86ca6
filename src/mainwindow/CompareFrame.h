#pragma once

#include <functional>
#include <vector>

#include <QtGlobal>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace analysis {
struct LabelWrite;
struct PublishInput;
}  // namespace analysis
namespace graphs {
class EvaluationPages;
class GraphPanel;
}  // namespace graphs
namespace live {
class LivePanel;
}

namespace mainwindow {

class HistoryPage;
class TestDataPage;

// What the past-test comparison takes from the main window: the window and the sub-tabs it is
// built on, the pages whose controls it shows the past test in, the frame's controls it sets
// beside them and the frame's procedures it runs.
class CompareFrame {
public:
    virtual ~CompareFrame() = default;
    CompareFrame(const CompareFrame&) = delete;
    CompareFrame& operator=(const CompareFrame&) = delete;

    virtual platform::Form& window() = 0;
    virtual platform::SSTab* SSTab2() = 0;

    virtual graphs::EvaluationPages& evaluation() = 0;
    virtual graphs::GraphPanel& graph() = 0;
    virtual HistoryPage& history() = 0;
    virtual live::LivePanel& live() = 0;
    virtual TestDataPage& testData() = 0;

    virtual platform::Frame* Frame15() = 0;
    virtual platform::Frame* Frame27() = 0;
    virtual platform::Label* Label55() = 0;
    virtual platform::ControlArray<platform::Label>& Label17() = 0;
    virtual platform::ControlArray<platform::Label>& Label25() = 0;
    virtual platform::ControlArray<platform::Label>& Label28() = 0;
    virtual platform::ControlArray<platform::Label>& Label29() = 0;
    virtual platform::ControlArray<platform::Label>& Label42() = 0;
    virtual platform::ControlArray<platform::Label>& Label46() = 0;
    virtual platform::ControlArray<platform::Label>& Label50() = 0;
    virtual platform::ControlArray<platform::Label>& Label65() = 0;
    virtual platform::ControlArray<platform::PictureBox>& Picture1() = 0;
    virtual platform::ControlArray<platform::PictureBox>& Picture2() = 0;
    virtual platform::ControlArray<platform::SSCommand>& SSCommand6() = 0;
    virtual platform::ControlArray<platform::SSPanel>& SSPanel6() = 0;

    // The pointer's last height over a history grid, which the past-test grid shares.
    virtual int& Grid_Mouse_Y() = 0;
    virtual int Protocol_Samples() const = 0;

    virtual void readMainWindowFields(analysis::PublishInput& in) = 0;
    virtual void applyLabelWrites(
        const std::vector<analysis::LabelWrite>& writes,
        const std::function<void(int quantity, qint64 index)>& recompute) = 0;
    virtual void SSCommand4_Click() = 0;
    virtual void SSCommand6_Click(int Index) = 0;

protected:
    CompareFrame() = default;
};

}  // namespace mainwindow
