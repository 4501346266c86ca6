#pragma once

#include "mainwindow/HistoryFrame.h"

class Form2;

namespace mainwindow {

// The main window as the history page sees it.
class Form2HistoryFrame final : public HistoryFrame {
public:
    explicit Form2HistoryFrame(Form2& form);

    platform::Form& window() override;
    ComparePanel& compare() override;
    live::LivePanel& live() override;
    platform::SSTab* SSTab1() override;
    platform::Label* Label27() override;
    platform::Label* Label55() override;
    platform::SSFrame* SSFrame2() override;
    platform::ControlArray<platform::Frame>& Frame1() override;
    platform::ControlArray<platform::Frame>& Frame9() override;
    platform::ControlArray<platform::Label>& Label11() override;
    platform::ControlArray<platform::Label>& Label22() override;
    platform::ControlArray<platform::Label>& Label33() override;
    platform::ControlArray<platform::Label>& Label46() override;
    platform::ControlArray<platform::Label>& Label59() override;
    int& Grid_Mouse_Y() override;
    void History_Grid_Fit(bool fileOperations) override;
    void Pages_Reset() override;
    void vsFlexGrid2_Row_Open() override;
    void moveInto(QWidget& control, QWidget* container) override;

private:
    Form2& f;
};

}  // namespace mainwindow
