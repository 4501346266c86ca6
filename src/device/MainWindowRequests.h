#pragma once

#include "platform/Controls.h"

class Form12;

namespace device {

class LiveReception;
struct OpenedRecording;

// What the oximeter windows read from and ask of the main window, so that none of them includes
// it or its pages. The main window gives it out.
class MainWindowRequests {
public:
    virtual ~MainWindowRequests() = default;
    MainWindowRequests(const MainWindowRequests&) = delete;
    MainWindowRequests& operator=(const MainWindowRequests&) = delete;

    // The live reception with the oximeter and start-mat ports.
    virtual LiveReception& reception() = 0;
    // The pointer over the main window back to the arrow.
    virtual void pointerDefault() = 0;

    // The shown file's kind and the chosen file's name, which the download window repeats.
    virtual const platform::Label& dataKindLabel() = 0;
    virtual const platform::Label& chosenFileLabel() = 0;
    // The result labels emptied for a recording being opened.
    virtual void resultLabelsClear() = 0;
    // The frames of the other items closed, their panel named again.
    virtual void otherItemsClose() = 0;
    virtual void graphTabShow() = 0;
    // The test-data panels a download locked, open again; the test-data panel locked.
    virtual void downloadPanelsEnable() = 0;
    virtual void testDataPanelDisable() = 0;
    // The save buttons: back after a download when a test date is shown, off while a download
    // fills the table a save would read.
    virtual void savingAfterDownload() = 0;
    virtual void savingDisable() = 0;
    // The device model of the test-data page emptied.
    virtual void modelClear() = 0;
    // Every page emptied and the shown file forgotten, before a download.
    virtual void pagesReset() = 0;

    // The download window's chosen row opened into the main window's pages; the opened
    // recording shown in its graphs, captions and tabs, with its data-linking mark in the list.
    virtual void openRow(Form12& window) = 0;
    virtual void showOpened(Form12& window, const OpenedRecording& opened) = 0;

protected:
    MainWindowRequests() = default;
};

// The main window, made and loaded on the first touch; null while it is not loaded
// (mainwindow/Form2_device_requests.cpp).
MainWindowRequests& mainWindow();
MainWindowRequests* loadedMainWindow();

}  // namespace device
