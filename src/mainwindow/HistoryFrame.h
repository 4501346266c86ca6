#pragma once

#include <QWidget>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace live {
class LivePanel;
}

namespace mainwindow {

class ComparePanel;

// What the history page takes from the main window: the window and the main tabs it is built
// on, the frame's menu and file-operation frames and captions it sets, the pages it reaches and
// the frame's procedures it runs.
class HistoryFrame {
public:
    virtual ~HistoryFrame() = default;
    HistoryFrame(const HistoryFrame&) = delete;
    HistoryFrame& operator=(const HistoryFrame&) = delete;

    virtual platform::Form& window() = 0;
    virtual platform::SSTab* SSTab1() = 0;

    virtual ComparePanel& compare() = 0;
    virtual live::LivePanel& live() = 0;

    virtual platform::Label* Label27() = 0;
    virtual platform::Label* Label55() = 0;
    virtual platform::SSFrame* SSFrame2() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame1() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame9() = 0;
    virtual platform::ControlArray<platform::Label>& Label11() = 0;
    virtual platform::ControlArray<platform::Label>& Label22() = 0;
    virtual platform::ControlArray<platform::Label>& Label33() = 0;
    virtual platform::ControlArray<platform::Label>& Label46() = 0;
    virtual platform::ControlArray<platform::Label>& Label59() = 0;

    // The pointer's last height over a history grid (a press above row 0's height is on the
    // header band).
    virtual int& Grid_Mouse_Y() = 0;

    virtual void History_Grid_Fit(bool fileOperations) = 0;
    virtual void Pages_Reset() = 0;
    virtual void vsFlexGrid2_Row_Open() = 0;
    // A box or frame moves into the container it belongs to, keeping whether it is shown.
    virtual void moveInto(QWidget& control, QWidget* container) = 0;

protected:
    HistoryFrame() = default;
};

}  // namespace mainwindow
