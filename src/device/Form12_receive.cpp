/*
 * Handles the port's events during a download. With the port open, the receive event runs the
 * reader for the maker in g_Dev_Maker; another event resets the reception flags and, if bytes are
 * waiting, shows the button as waiting. After a reader returns true or fails, downloadEnd puts the
 * window, the port and the shared flags at rest and reports the last failure.
 */
#include "common/ReceiveRule.h"
#include "common/StoreMessages.h"
#include "device/DownloadGlobals.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/MainWindowRequests.h"
#include "device/RuntimeErrorNumber.h"
#include "platform/Beep.h"
#include "store/ShownSeries.h"

namespace {

// Runs one step of the receive event; a failing step is left out and its number kept, so the
// end of the download can report the last one.
template <class Step>
void receiveStep(int& lastError, Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& failure) {
        // A later failure overwrites the number of an earlier one; 0 remains the mark for no
        // failure.
        lastError = device::runtimeErrorNumber(failure);
    }
}

void receiveReportError(int number) {
    platform::Beep();
    g_Port_Error = number;
    storemessages::notify(QStringLiteral(" ダウンロード"),
                          QStringLiteral("ERROR_No") + QString::number(number) +
                              QStringLiteral(" 再度ダウンロードして下さい。"));
}

}  // namespace

void Form12::PDQComm1_Comm_Event() {
    PDQComm1_Comm_Event(PDQComm1->commEvent());
}

void Form12::PDQComm1_Comm_Event(int CommEvent) {
    if (!PDQComm1->portOpen()) {
        return;
    }
    if (CommEvent != platform::PDQComm::comEvReceive) {
        otherPortEvent();
        return;
    }
    int lastError = 0;
    // Stays true when a reader throws before it returns, so a failed reception still goes through
    // downloadEnd, as does a maker that matches neither name. Only a reader's false skips it.
    bool goOn = true;
    const QString maker = g_Dev_Maker.trimmed();
    if (common::sameDeviceName(maker, QLatin1String("Ubix"))) {
        receiveStep(lastError, [&] { goOn = receiveUbix(); });
    } else if (common::sameDeviceName(maker, QLatin1String("Nonin"))) {
        receiveStep(lastError, [&] { goOn = receiveNonin(); });
    }
    if (goOn) {
        downloadEnd(lastError);
    }
}

void Form12::downloadEnd(int errorNumber) {
    // Starts from the reader's number. A step that fails below replaces it and the remaining steps
    // still run, so trouble with the port cannot keep the panels disabled.
    int lastError = errorNumber;
    receiveStep(lastError, [this] { g_DL_Model_Saved = Label14->caption(); });
    receiveStep(lastError, [this] { Timer1->setEnabled(false); });
    receiveStep(lastError, [this] { setButtonAtRest(QStringLiteral("ダウンロード")); });
    receiveStep(lastError, [this] { platform::closeIfOpen(*PDQComm1); });
    receiveStep(lastError, [this] { VSDraw1->setVisible(false); });
    receiveStep(lastError, [this] { List1->setEnabled(true); });
    receiveStep(lastError, [] { device::mainWindow().savingAfterDownload(); });
    receiveStep(lastError, [] { g_DL_Dump_Text = g_DL_Rx_Text; });
    receiveStep(lastError, [this] { PDQComm1->setRThreshold(0); });
    g_DL_Stop_Request = 0;
    g_DL_Rx_Done = 1;
    g_Window_Samples = 0;
    receiveStep(lastError, [this] { enableMainPanels(); });
    if (lastError != 0) {
        receiveReportError(lastError);
    } else {
        g_Port_Error = 0;
    }
}

// The 15 seconds of the reception guard count from the last such event with bytes waiting.
void Form12::otherPortEvent() {
    int ignored = 0;
    receiveStep(ignored, [this] {
        if (PDQComm1->inBufferCount() >= 1) {
            Timer5->setEnabled(false);
            SSCommand10->setHighlight(false);
            // Timer1_Timer looks for exactly this caption, wide spaces included, and presses the
            // button once Timer5 has run out.
            SSCommand10->setCaption(QStringLiteral("待　機　中"));
            Timer5->setEnabled(true);
        }
    });
    SSCommand10->setBackColor(platform::syscolor::kButtonFace);
    SSCommand10->setForeColor(platform::syscolor::kButtonText);
    VSDraw1->setVisible(false);
    g_DL_Rx_Abandoned = 0;
    g_DL_Rx_Done = 0;
}
