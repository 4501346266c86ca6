/*
 * Receives the memory dump of a Nonin device and lists the recordings found in it. receiveNonin
 * gathers chunks until a stop, a silence or the empty-memory ending, joins them into g_DL_Rx_Raw,
 * converts that to digit text, cuts off what precedes the recordings and scans the rest into List1
 * and Row_Session. The loop runs the event queue itself, so buttons and timers stay alive and
 * reach it through shared state: the caption of SSCommand10, the enabled state of Timer5 and the
 * g_DL flags.
 */
#include "common/StoreMessages.h"
#include "device/DigitText.h"
#include "device/DownloadGlobals.h"
#include "device/DownloadRows.h"
#include "device/Form12.h"
#include "device/MainWindowRequests.h"
#include "device/NoninReception.h"
#include "device/WristOxScan.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"

namespace {

constexpr double kNoninStripHeight = 800;

// The button's caption is the running state. It must match the text receiveNonin sets, or the loop
// would take its first pass for a stop.
bool noninReceiving(const Form12& f) {
    return f.SSCommand10->caption().trimmed() == QStringLiteral("ダウンロード 中");
}

// A closed port and a communication error both look like silence here, so the guard timer is what
// ends the loop after either.
QByteArray noninWaitingBytes(platform::PDQComm& port) {
    try {
        return port.portOpen() ? port.inputBytes() : QByteArray();
    } catch (const platform::CommError&) {
        return {};
    }
}

void noninClosePort(platform::PDQComm& port) {
    if (port.portOpen()) {
        port.setPortOpen(false);
    }
}

// Switching the timer off and on starts its interval afresh. It must end up enabled, because
// receiveNonin reads a disabled Timer5 as time run out.
void noninRestartGuard(Form12& f) {
    f.Timer5->setEnabled(false);
    f.Timer5->setEnabled(true);
}

void noninReceptionFailed(Form12& f) {
    g_DL_Rx_Abandoned = 1;
    f.SSCommand10->setHighlight(false);
    f.SSCommand10->setCaption(QStringLiteral("再ダウンロード"));
    platform::Beep();
}

void noninStrip(Form12& f, const device::ProgressScale& scale, double lineWidth) {
    f.VSDraw1->clear();
    f.VSDraw1->setScaleWidth(double(scale.extent));
    f.VSDraw1->setPenWidth(lineWidth);
}

void noninStripLine(Form12& f, qint64 x) {
    f.VSDraw1->drawLine(double(x), kNoninStripHeight, double(x), 0);
    // Running the events between two lines lets the strip repaint and a press of the stop button
    // get through during a long conversion.
    platform::DoEvents();
}

// A stopped or failed reception without the device's markers ends without a listing.
void noninSilentReset(Form12& f) {
    f.PDQComm1->setRThreshold(0);
    f.PDQComm1->setInBufferCount(0);
    // receiveNonin has already closed the port by the time it calls this, which is why the helper
    // checks before closing.
    noninClosePort(*f.PDQComm1);
    f.SSCommand10->setHighlight(false);
    f.SSCommand10->setBackColor(platform::syscolor::kButtonFace);
    f.SSCommand10->setForeColor(platform::syscolor::kButtonText);
    f.VSDraw1->setVisible(false);
    f.Timer1->setEnabled(false);
    g_DL_Rx_Abandoned = 0;
    g_DL_Rx_Done = 1;
    platform::Beep();
}

void noninNothingListed() {
    storemessages::notifyTwoLines(
        QStringLiteral(" ダウンロード"), QStringLiteral("データのダウンロードが出来ませんでした。"),
        QStringLiteral("機器の状態を確認して再度ダウンロードして下さい。"));
}

// The operator learns that the list holds only what arrived before the dump was cut.
void noninCutNotice() {
    storemessages::notify(device::kDumpCutCaption, device::kDumpCutText);
}

// The main window saves nothing while a download fills the table it would save from.
void noninDisableSaving() {
    device::mainWindow().savingDisable();
}

}  // namespace

bool Form12::receiveNonin() {
    Row_Session.fill(0);
    SSCommand10->setHighlight(true);
    SSCommand10->setCaption(QStringLiteral("ダウンロード 中"));
    Timer1->setEnabled(true);
    g_DL_Rx_Raw.clear();
    g_DL_Rx_Text.clear();
    noninRestartGuard(*this);
    VSDraw1->setVisible(true);
    VSDraw1->setScaleWidth(60);
    noninDisableSaving();

    device::DumpChunks chunks;
    bool syncFound = false;
    bool stopped = false;
    for (;;) {
        platform::DoEvents();
        if (const QByteArray bytes = noninWaitingBytes(*PDQComm1); !bytes.isEmpty()) {
            chunks.append(bytes);
            // The guard measures silence: a long dump keeps arriving well past 15 s.
            noninRestartGuard(*this);
        }
        // The stop is tested after the read, so bytes that had already arrived are still in chunks
        // and can be listed.
        if (!noninReceiving(*this)) {
            platform::Beep();
            noninClosePort(*PDQComm1);
            g_DL_Rx_Abandoned = 1;
            g_DL_Rx_Done = 1;
            Timer5->setEnabled(false);
            stopped = true;
            break;
        }
        if (!syncFound) {
            if (const auto sync = device::findDumpSync(chunks.lastFilled())) {
                syncFound = true;
                // A dump that does not state its interval leaves g_Sample_Interval as it was.
                if (sync->interval) {
                    g_Sample_Interval = *sync->interval;
                }
            }
        }
        // The guard has run out. Silence after the sync is an accepted end of the dump, silence
        // after bytes without a sync is a failure, and silence with no bytes at all is not marked
        // as failed here.
        if (!Timer5->enabled()) {
            if (!chunks.currentEmpty() && !syncFound) {
                noninReceptionFailed(*this);
            } else {
                syncFound = true;
            }
            break;
        }
        if (chunks.endsWithEmptyMemory()) {
            break;
        }
    }
    if (!chunks.currentEmpty() && !syncFound) {
        noninReceptionFailed(*this);
    }
    g_DL_Rx_Raw = chunks.joined();
    noninClosePort(*PDQComm1);
    PDQComm1->setRThreshold(0);
    VSDraw1->setVisible(true);

    const auto conversion = device::progressScale(g_DL_Rx_Raw.size(), 200, 1000, 6000);
    noninStrip(*this, conversion, 7);
    g_DL_Rx_Text = device::toDigitText(g_DL_Rx_Raw, conversion.step,
                                       [this](qint64 x) { noninStripLine(*this, x); });

    // Both conditions are needed: a reception that was given up but holds all the markers is still
    // converted and listed.
    if (g_DL_Rx_Abandoned == 1 && !device::hasAllMarkers(g_DL_Rx_Raw)) {
        noninSilentReset(*this);
        return false;
    }

    if (const QString model = device::recognizedModel(g_DL_Rx_Raw); !model.isEmpty()) {
        Label14->setCaption(model);
    }
    g_Download_Model = Label14->caption().trimmed();
    const bool wristox = Label14->caption() == QStringLiteral("Wristox");
    const auto offset = device::recordingsOffset(g_DL_Rx_Raw, wristox);
    if (offset) {
        // The offset counts bytes, while the text has three characters for each byte, so an offset
        // of 10 removes 30 characters.
        g_DL_Rx_Text.remove(0, 3 * *offset);
    } else {
        g_DL_Rx_Text.clear();
    }

    const auto scanScale = device::progressScale(g_DL_Rx_Text.size(), 150, 3000, 6000);
    noninStrip(*this, scanScale, 15);
    const device::RecordingScan scan =
        device::scanRecordings(g_DL_Rx_Text, wristox, platform::clock().today(), scanScale.step,
                               [this](qint64 x) { noninStripLine(*this, x); });
    List1->addItems(scan.rows);
    Row_Session = scan.rowSession;

    // A stop pressed while the dump was converted or scanned throws its listing away.
    if (g_DL_List_Clear_Pending == 1) {
        List1->clear();
        Row_Session.fill(0);
        g_DL_List_Clear_Pending = 0;
    }
    const int rows = List1->listCount();
    Frame5->setForeColor(platform::syscolor::kButtonText);
    Frame5->setCaption(device::listCountCaption(rows));
    if (rows == 0) {
        List1->setBackColor(platform::colour::kGrey);
        if (g_DL_Stop_Request != 1) {
            noninNothingListed();
        }
    } else {
        List1->setBackColor(platform::syscolor::kWindowBackground);
        // openDecode reads this text at the positions the scan found, so it must be the same
        // shortened text that was scanned. With no rows, the earlier text stays.
        g_DL_Dump_Text = g_DL_Rx_Text;
    }
    // An operator who stopped the download already knows it is incomplete, so the notice is kept
    // for dumps that broke off by themselves.
    if (!chunks.complete() && !stopped && g_DL_Stop_Request != 1) {
        noninCutNotice();
    }
    return true;
}
