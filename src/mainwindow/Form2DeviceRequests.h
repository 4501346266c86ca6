#pragma once

#include "device/MainWindowRequests.h"

class Form2;

namespace mainwindow {

// The main window as the oximeter windows see it.
class Form2DeviceRequests final : public device::MainWindowRequests {
public:
    explicit Form2DeviceRequests(Form2& form);

    device::LiveReception& reception() override;
    void pointerDefault() override;
    const platform::Label& dataKindLabel() override;
    const platform::Label& chosenFileLabel() override;
    void resultLabelsClear() override;
    void otherItemsClose() override;
    void graphTabShow() override;
    void downloadPanelsEnable() override;
    void testDataPanelDisable() override;
    void savingAfterDownload() override;
    void savingDisable() override;
    void modelClear() override;
    void pagesReset() override;
    // Form2DeviceRequests_open.cpp, Form2DeviceRequests_show.cpp.
    void openRow(Form12& window) override;
    void showOpened(Form12& window, const device::OpenedRecording& opened) override;

private:
    Form2& f;
};

}  // namespace mainwindow
