#include "device/LiveReception.h"

#include "common/LiveGlobals.h"
#include "common/ReceiveRule.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "device/ContinuaStream.h"
#include "device/LinkGlobals.h"
#include "device/LiveFrameDecoder.h"
#include "device/ReceptionFrame.h"
#include "platform/Clock.h"

#include <utility>

namespace {

std::uint32_t colourNumber(device::MonitorColour colour) {
    switch (colour) {
        case device::MonitorColour::WindowBackground:
            return platform::syscolor::kWindowBackground;
        case device::MonitorColour::LightGreen:
            return 0xC0FFC0;
        case device::MonitorColour::Yellow:
            return 0xFFFF;
        case device::MonitorColour::LightRed:
            return 0x8080FF;
        case device::MonitorColour::ButtonFace:
            break;
    }
    return platform::syscolor::kButtonFace;
}

// The Nonin reading on the oximeter port, bounded by Timer2.
class LiveLink : public device::NoninLink {
public:
    LiveLink(device::LiveReception& reception, std::function<void()> handOn)
        : m_reception(reception), m_handOn(std::move(handOn)) {}

    void letEventsRun() override { platform::DoEvents(); }
    bool bytesWaiting() override { return m_reception.PDQComm2->inBufferCount() > 0; }
    QString readText() override { return m_reception.PDQComm2->input(); }
    bool timeLeft() override { return m_reception.Timer2->enabled(); }
    void handOn() override { m_handOn(); }

private:
    device::LiveReception& m_reception;
    std::function<void()> m_handOn;
};

}  // namespace

namespace device {

LiveReception::LiveReception(ReceptionFrame& frame)
    : rxContinuaHeld(std::make_unique<device::ContinuaStream>()), f(frame) {}

LiveReception::~LiveReception() = default;

// Children of the window, as every control is: its unload destroys them and closes the ports.
void LiveReception::makePortControls() {
    PDQComm2 = new platform::PDQComm(&f.window());
    PDQComm3 = new platform::PDQComm(&f.window());
}

void LiveReception::makeControls() {
    Timer2 = new platform::Timer(&f.window(), 1000, false);
    Timer24 = new platform::Timer(&f.window(), 900, false);
}

void LiveReception::connectHandlers() {
    connect(PDQComm2, &platform::PDQComm::OnComm, this, &LiveReception::PDQComm2_OnComm);
    connect(PDQComm3, &platform::PDQComm::OnComm, this, &LiveReception::PDQComm3_OnComm);
    connect(Timer2, &platform::Timer::Tick, this, &LiveReception::Timer2_Timer);
    connect(Timer24, &platform::Timer::Tick, this, &LiveReception::Timer24_Timer);
}

// The oximeter's real-time stream. The threshold stays 0 while the handler reads, so input
// that comes meanwhile raises no second handling; the end of a test sets it to 0 for good.
void LiveReception::PDQComm2_OnComm(int CommEvent) {
    if (PDQComm2->rThreshold() == 0) {
        return;
    }
    Timer2->restart(1000);
    Timer24->restart(1200);
    const int startSecond = platform::clock().secondsOfDay();
    g_Rx_Link_No = 1;
    if (CommEvent != platform::PDQComm::comEvReceive) {
        Rx_Input_Clear();
        // A threshold from a damaged parameter file is refused; reception then stays off.
        shell::skipOnFailure([this] { PDQComm2->setRThreshold(g_Rx_Threshold); });
    } else {
        const int form = g_Dev_Slot >= 0 && g_Dev_Slot < int(g_Dev_Rx_Mode.size())
                             ? g_Dev_Rx_Mode[g_Dev_Slot]
                             : -1;
        if (form == 0) {
            Rx_Continua(startSecond);
        } else if (form == 1 && common::sameDeviceName(g_Dev_Maker, QLatin1String("Nonin"))) {
            Rx_Nonin();
        }
    }
    // Every event, with or without a record, ends with the automatic end's checks.
    f.liveAutoEndCheck();
}

// The start-mat port's input is not used by the live test.
void LiveReception::PDQComm3_OnComm(int) {}

void LiveReception::Timer2_Timer() {
    Timer2->setEnabled(false);
}

void LiveReception::Timer24_Timer() {
    Timer24->setEnabled(false);
}

// Every whole frame of the read, each in its own hand-off. A frame the read ends in the middle of
// is held, and the threshold asks for just the bytes it lacks so that it is completed at once.
void LiveReception::Rx_Continua(int startSecond) {
    g_Rx_Threshold = device::kContinuaFrameSize;
    PDQComm2->setRThreshold(0);
    const int endedBefore = g_Live_Ended;
    const auto endedMeanwhile = [endedBefore] { return g_Live_Ended != endedBefore; };
    for (;;) {
        bool read = false;
        for (;;) {
            if (PDQComm2->inBufferCount() > 0) {
                rxContinuaHeld->append(PDQComm2->inputBytes());
                read = true;
            } else if (read) {
                break;
            }
            // No events run in this loop, so Timer2 cannot run out here: the change of the clock
            // second is the bound.
            if (platform::clock().secondsOfDay() != startSecond || !Timer2->enabled()) {
                break;
            }
        }
        while (!endedMeanwhile()) {
            const std::optional<QByteArray> frame = rxContinuaHeld->nextFrame();
            if (!frame) {
                break;
            }
            Rx_Continua_Decode(*frame);
        }
        g_Rx_Record.clear();
        if (endedMeanwhile()) {
            Rx_Reception_Ended();
            return;
        }
        if (PDQComm2->inBufferCount() == 0 || !Timer2->enabled()) {
            break;
        }
    }
    const int missing = rxContinuaHeld->bytesMissing();
    PDQComm2->setRThreshold(missing > 0 ? missing : g_Rx_Threshold);
}

void LiveReception::Rx_Continua_Decode(const QByteArray& frame) {
    if (!f.liveConnected()) {
        g_Rx_Watchdog = 0;
    }
    const device::ContinuaDecoding decoded = device::decodeContinuaFrame(frame);
    f.Label50()[2].setBackColor(colourNumber(decoded.colours.pulse));
    f.Label50()[3].setBackColor(colourNumber(decoded.colours.sensor));
    f.Label50()[4].setBackColor(colourNumber(decoded.colours.battery));
    if (!decoded.dropped) {
        Rx_Hand_Off(device::continuaRecord(decoded.text));
    }
}

// Every whole line of the read, each in its own hand-off.
void LiveReception::Rx_Nonin() {
    for (const int i : {2, 3, 4}) {
        f.Label50()[i].setBackColor(platform::syscolor::kButtonFace);
    }
    g_Rx_Threshold = device::kNoninLineSize;
    PDQComm2->setRThreshold(0);
    const int endedBefore = g_Live_Ended;
    // A line left in the record after the end is taken by no one, which ends the reading.
    LiveLink link(*this, [this, endedBefore] {
        if (g_Live_Ended == endedBefore) {
            Rx_Hand_Off(g_Rx_Record);
        }
    });
    device::receiveNoninLines(link, g_Rx_Record, rxNoninHeld);
    if (g_Live_Ended != endedBefore) {
        Rx_Reception_Ended();
        return;
    }
    const int missing = device::noninCharsMissing(rxNoninHeld);
    PDQComm2->setRThreshold(missing > 0 ? missing : g_Rx_Threshold);
}

// A live test that ended inside a hand-off takes no further record of the read, and its
// reception stays off as the end left it.
void LiveReception::Rx_Reception_Ended() {
    Rx_Input_Clear();
    PDQComm2->setRThreshold(0);
}

// Input that a new connection or a fault leaves behind belongs to no record any more.
void LiveReception::Rx_Input_Clear() {
    PDQComm2->setInBufferCount(0);
    rxContinuaHeld->clear();
    rxNoninHeld.clear();
}

void LiveReception::Rx_Hand_Off(const QString& recordText) {
    g_Rx_Link_Pos = 1;
    g_Rx_Record = device::linkEnvelope(g_Rx_Link_No, recordText);
    if (rxHandOffHook) {
        rxHandOffHook();
        return;
    }
    f.liveRecordTake();
}

}  // namespace device
