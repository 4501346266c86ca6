#include <QScopeGuard>

#include "common/LiveGlobals.h"
#include "common/SkipOnFailure.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/LinkReconnect.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "store/ShownSeries.h"
namespace {

const QString kWaitingForMeasurement = QStringLiteral("測定待機中");
const QString kCheckingData = QStringLiteral("Bluetooth_データを確認中");
const QString kResetting = QStringLiteral("Bluetooth_データをリセット中");
constexpr std::uint32_t kLightRed = 0x8080FF;
constexpr std::uint32_t kPaleRed = 0xC0C0FF;
using platform::colour::kWhite;

// The busy look of a status label while the link is reset or checked: a single border.
void busyLook(platform::Label& label, bool on) {
    label.setBorderStyle(on ? platform::Label::FixedSingle : platform::Label::NoBorder);
}

}  // namespace

namespace live {

// The status label (12) resets the adapter's link; the "LapStart" label (15) checks it.
void LivePanel::Label19_Click(int Index) {
    if (Index == 12) {
        Link_Reset();
    } else if (Index == 15) {
        Link_Check();
    } else {
        f.setMousePointer(platform::Form::Hourglass);
        f.setMousePointer(platform::Form::DefaultPointer);
    }
}

void LivePanel::Link_Wait(int ms) {
    platform::Timer& wait = Timer31[0];
    wait.setInterval(ms);
    wait.setEnabled(true);
    while (wait.enabled()) {
        platform::DoEvents();
    }
}

void LivePanel::Link_Reset() {
    f.setMousePointer(platform::Form::Hourglass);
    platform::Label& status = f.graph().Label19[12];
    if (status.caption().trimmed() != kWaitingForMeasurement) {
        if (g_Live_Sample_No > 11) {
            const QString kept = status.caption().trimmed();
            busyLook(status, true);
            status.setCaption(kResetting);
            for (int i = 0; i < 11; ++i) {
                platform::DoEvents();
                g_Rx_Record.clear();
            }
            if (kept == kCheckingData) {
                // The check of the first data starts again once the adapter is back.
                f.graph().VSDraw1->clear();
                f.graph().VSDraw2->clear();
                f.graph().VSDraw3->clear();
                status.setBackColor(kLightRed);
                f.graph().VSDraw1->setBackColor(kPaleRed);
                f.graph().VSDraw2->setBackColor(kPaleRed);
                g_Window_Samples = 0;
                Check_Good_Count = 0;
                g_Live_Sample_No = 20;
            }
            status.setBackColor(kWhite);
            status.setCaption(kResetting);
            // Without an open port there is no adapter to talk to.
            if (f.reception().PDQComm2->portOpen()) {
                const std::pair<const char*, int> steps[] = {
                    {"+++", 500}, {"ATH", 3000}, {"+++", 500}, {"ATZ", 500}};
                for (const auto& [command, waitMs] : steps) {
                    shell::skipOnFailure([&] {
                        f.reception().PDQComm2->output(QString::fromLatin1(command) + "\r\n");
                    });
                    Link_Wait(waitMs);
                }
            }
        }
        busyLook(status, false);
    }
    f.setMousePointer(platform::Form::DefaultPointer);
}

void LivePanel::Link_Check() {
    f.setMousePointer(platform::Form::Hourglass);
    platform::Label& lapStart = f.graph().Label19[15];
    busyLook(lapStart, true);
    shell::skipOnFailure([this] {
        f.reception().PDQComm2->setSettings(device::linkCheckSettings());
        f.reception().PDQComm2->setRThreshold(4);
    });
    if (f.reception().PDQComm2->portOpen()) {
        shell::skipOnFailure(
            [this] { f.reception().PDQComm2->output(QStringLiteral("TushinChek\r\n")); });
    }
    platform::Beep();
    busyLook(lapStart, false);
    lapStart.setBackColor(kLightRed);
    f.setMousePointer(platform::Form::DefaultPointer);
}

// The reconnect label: the operator's click while it offers the reconnect, or the reception
// watchdog's call after a silent link.
void LivePanel::Label50_Click(int Index) {
    if (Index == 1) {
        Link_Reconnect();
    }
}

// The watchdog goes on ticking under the failure box, and the end of a test shows its own
// questions: a reconnect that finds either showing leaves it alone, so no box is stacked on
// another.
void LivePanel::Link_Reconnect() {
    if (Reconnect_Running == 1 || Live_End_Running == 1) {
        return;
    }
    Reconnect_Running = 1;
    const auto done = qScopeGuard([this] { Reconnect_Running = 0; });
    platform::Label& label = f.Label50[1];
    int failure = 0;
    if (g_Com_Port == 0) {
        failure = platform::PDQComm::errInvalidPort;
    } else {
        if (label.caption().trimmed() != device::kReconnectOffered) {
            return;
        }
        try {
            f.setMousePointer(platform::Form::Hourglass);
            // A port closed by a failure has no adapter to reset; reopening it is the reconnect.
            if (f.reception().PDQComm2->portOpen()) {
                f.reception().PDQComm2->output(QStringLiteral("ATZ\r\n"));
            }
            label.setBackStyle(platform::Label::Opaque);
            label.setBorderStyle(platform::Label::FixedSingle);
            Label34[0].setCaption(QString());
            Label41[0].setCaption(QString());
            g_Rx_Watchdog = -2;
            platform::DoEvents();
            if (Forms::Form12_Loaded() && Forms::Form12().PDQComm1->portOpen()) {
                Forms::Form12().PDQComm1->setPortOpen(false);
            }
            const int before = platform::clock().secondsOfDay();
            if (f.reception().PDQComm2->portOpen()) {
                f.reception().PDQComm2->setPortOpen(false);
            }
            if (!f.reception().PDQComm2->portOpen()) {
                f.reception().PDQComm2->setPortOpen(true);
            }
            failure = device::reconnectDelayCode(before, platform::clock().secondsOfDay());
        } catch (const platform::CommError& error) {
            failure = error.number();
        }
    }
    f.setMousePointer(platform::Form::DefaultPointer);
    if (failure == 0 || f.reception().PDQComm2->portOpen()) {
        label.setCaption(device::kReconnectDone);
        if (f.Frame1[9].visible()) {
            f.Frame1[9].setVisible(false);
        }
        label.setBackStyle(platform::Label::Opaque);
        label.setBorderStyle(platform::Label::FixedSingle);
        return;
    }
    platform::Beep();
    label.setCaption(QString());
    label.setBackStyle(platform::Label::Transparent);
    label.setBorderStyle(platform::Label::NoBorder);
    platform::MsgBox(device::reconnectFailureText(failure, g_Dev_Slot, g_Com_Port),
                     platform::vbOKOnly | platform::vbInformation, QStringLiteral("Com Port番号"));
    label.setCaption(device::kReconnectOffered);
    label.setBackStyle(platform::Label::Opaque);
    label.setBorderStyle(platform::Label::FixedSingle);
}

}  // namespace live
