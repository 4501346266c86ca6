/*
 * Gives device code a single request object for the main window, built on first use and then kept
 * by the window in m_DeviceRequests.
 */
#include "device/MainWindowRequests.h"
#include "mainwindow/Form2.h"
#include "mainwindow/Form2DeviceRequests.h"

device::MainWindowRequests& Form2::deviceRequests() {
    if (!m_DeviceRequests) {
        m_DeviceRequests = std::make_unique<mainwindow::Form2DeviceRequests>(*this);
    }
    return *m_DeviceRequests;
}

namespace device {

MainWindowRequests& mainWindow() {
    return Forms::Form2().deviceRequests();
}

// Asks Form2_Loaded before calling Forms::Form2(), and callers must be ready for null while the
// window is not loaded.
MainWindowRequests* loadedMainWindow() {
    return Forms::Form2_Loaded() ? &Forms::Form2().deviceRequests() : nullptr;
}

}  // namespace device
