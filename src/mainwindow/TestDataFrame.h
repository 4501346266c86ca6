#pragma once

#include <QWidget>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace graphs {
class EvaluationPages;
class GraphPanel;
}  // namespace graphs

namespace mainwindow {

class ComparePanel;
class HistoryPage;

// What the test-data page takes from the main window: the window and the tabs it is built on,
// the pages whose controls it places or reaches, the frame's captions, frames and buttons it sets
// or places its boxes in, and the frame's procedures it runs.
class TestDataFrame {
public:
    virtual ~TestDataFrame() = default;
    TestDataFrame(const TestDataFrame&) = delete;
    TestDataFrame& operator=(const TestDataFrame&) = delete;

    virtual platform::Form& window() = 0;
    virtual platform::SSTab* SSTab1() = 0;
    virtual platform::SSTab* SSTab3() = 0;
    virtual platform::SSTab* SSTab4() = 0;

    virtual graphs::EvaluationPages& evaluation() = 0;
    virtual graphs::GraphPanel& graph() = 0;
    virtual ComparePanel& compare() = 0;
    virtual HistoryPage& history() = 0;

    virtual platform::CommandButton* Command6() = 0;
    virtual platform::SSFrame* SSFrame1() = 0;
    // The live page's guidance editor, multi-line like the comment boxes.
    virtual platform::TextBox* Text4() = 0;
    virtual platform::VSDraw* VSDraw1() = 0;
    virtual platform::VSDraw* VSDraw2() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame19() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame23() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame24() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame46() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame48() = 0;
    virtual platform::ControlArray<platform::Label>& Label11() = 0;
    virtual platform::ControlArray<platform::Label>& Label17() = 0;
    virtual platform::ControlArray<platform::Label>& Label22() = 0;
    virtual platform::ControlArray<platform::Label>& Label23() = 0;
    virtual platform::ControlArray<platform::Label>& Label42() = 0;
    virtual platform::ControlArray<platform::Label>& Label46() = 0;
    virtual platform::ControlArray<platform::Label>& Label70() = 0;
    virtual platform::ControlArray<platform::SSCommand>& SSCommand6() = 0;

    virtual void Command6_Click() = 0;
    virtual void Command14_Click() = 0;
    // A box or frame moves into the container it belongs to, keeping whether it is shown.
    virtual void moveInto(QWidget& control, QWidget* container) = 0;

protected:
    TestDataFrame() = default;
};

}  // namespace mainwindow
