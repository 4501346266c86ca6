#pragma once

#include <QWidget>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace graphs {

class ComparePanelView;
class TestDataFields;

// What the evaluation pages take from the main window: the window and the test-data page they
// are built on, the pages whose fields they read, the frame's captions and frames they set or
// place beside their own, and the move of a control into its container.
class EvaluationFrame {
public:
    virtual ~EvaluationFrame() = default;
    EvaluationFrame(const EvaluationFrame&) = delete;
    EvaluationFrame& operator=(const EvaluationFrame&) = delete;

    virtual platform::Form& window() = 0;
    virtual platform::SSTab* SSTab1() = 0;

    virtual ComparePanelView& compare() = 0;
    virtual TestDataFields& testData() = 0;

    virtual platform::ControlArray<platform::Frame>& Frame19() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame24() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame48() = 0;
    virtual platform::ControlArray<platform::Label>& Label11() = 0;
    virtual platform::ControlArray<platform::Label>& Label17() = 0;
    virtual platform::ControlArray<platform::Label>& Label25() = 0;
    virtual platform::ControlArray<platform::Label>& Label65() = 0;
    virtual platform::ControlArray<platform::SSPanel>& SSPanel15() = 0;
    virtual platform::ControlArray<platform::VSDraw>& VSDraw7() = 0;

    // A box or frame moves into the container it belongs to, keeping whether it is shown.
    virtual void moveInto(QWidget& control, QWidget* container) = 0;

protected:
    EvaluationFrame() = default;
};

}  // namespace graphs
