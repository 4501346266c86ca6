#include "device/Module1_ComPort.h"

#include "common/StoreMessages.h"
#include "device/ComPortSearch.h"
#include "device/Form12.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Clock.h"

namespace {

// A window that is not loaded has no open port.
using platform::closeIfOpen;

void closeOtherPorts(bool adapterPortToo) {
    if (Forms::Form2_Loaded()) {
        closeIfOpen(*Forms::Form2().reception().PDQComm2);
    }
    if (Forms::Form12_Loaded()) {
        closeIfOpen(*Forms::Form12().PDQComm1);
    }
    if (adapterPortToo && Forms::Form20_Loaded()) {
        closeIfOpen(*Forms::Form20().PDQComm1);
    }
}

// The sampling interval of the device row; an unknown row fails like a missing table element.
int takeDeviceInterval(const std::array<int, 11>& intervals, int row) {
    if (row < 0 || row >= int(intervals.size())) {
        return device::kFailureBadSlot;
    }
    g_Device_Interval_Sec = intervals[row];
    return 0;
}

// Opens without receive events, and tells a slow opening apart.
int openTimed(platform::PDQComm& port, int number) {
    port.setRThreshold(0);
    port.setCommPort(number);
    const int before = platform::clock().secondsOfDay();
    if (!port.portOpen()) {
        port.setPortOpen(true);
    }
    return device::slowOpeningFailure(before, platform::clock().secondsOfDay());
}

// The first USB serial converter of the port list; `found` shows its number before the opening.
int searchAndOpen(platform::PDQComm& target, platform::Label* found) {
    try {
        closeOtherPorts(false);
        const device::PortSearch search =
            device::searchUsbSerialPort(device::automaticChoiceNames(platform::ComPorts::list()));
        if (search.failure != 0) {
            return search.failure;
        }
        if (found != nullptr) {
            found->setCaption(device::foundPortCaption(search.number));
        }
        if (const int failure = takeDeviceInterval(g_Dev_Interval_Auto, g_Dev_Slot_Auto)) {
            return failure;
        }
        return openTimed(target, search.number);
    } catch (const platform::CommError& error) {
        return error.number();
    }
}

int openByHand(platform::PDQComm& target, bool adapterPortToo) {
    if (g_Com_Port == 0) {
        return platform::PDQComm::errInvalidPort;
    }
    try {
        closeOtherPorts(adapterPortToo);
        if (const int failure = takeDeviceInterval(g_Dev_Interval, g_Dev_Slot)) {
            return failure;
        }
        return openTimed(target, g_Com_Port);
    } catch (const platform::CommError& error) {
        return error.number();
    }
}

void showNotice(const device::FailureBox& text) {
    storemessages::notify(text.caption, text.line0);
}

void showTwoLines(const device::FailureBox& text) {
    storemessages::notifyTwoLines(text.caption, text.line0, text.line1);
}

// Keeps the outcome; true when it is a failure the operator is to be told of.
bool failed(int failure) {
    g_Port_Error = failure;
    if (failure == 0) {
        return false;
    }
    platform::Beep();
    return true;
}

}  // namespace

namespace Module1 {

void Com_Port_Auto_Get() {
    Forms::Form2().reception().Com_Port_Auto_Get();
}
void Com_Port_Open() {
    Forms::Form2().reception().Com_Port_Open();
}
void Com_Port_Auto_Get12() {
    Forms::Form12().Com_Port_Auto_Get12();
}
void Com_Port_Open12() {
    Forms::Form12().Com_Port_Open12();
}

}  // namespace Module1

void device::LiveReception::Com_Port_Auto_Get() {
    g_Port_Error = 0;
    if (failed(searchAndOpen(*PDQComm2, nullptr))) {
        showNotice(device::autoPortFailure(g_Dev_Slot_Auto));
    }
}

void device::LiveReception::Com_Port_Open() {
    g_Port_Error = 0;
    const int failure = openByHand(*PDQComm2, true);
    if (failed(failure)) {
        showTwoLines(device::portOpenFailure(failure, g_Dev_Slot, g_Com_Port));
    }
}

void Form12::Com_Port_Auto_Get12() {
    g_Port_Error = 0;
    if (failed(searchAndOpen(*PDQComm1, &Label5[7]))) {
        showTwoLines(device::autoPortFailure12(g_Dev_Slot_Auto));
    }
}

void Form12::Com_Port_Open12() {
    g_Port_Error = 0;
    const int failure = openByHand(*PDQComm1, false);
    if (failed(failure)) {
        showTwoLines(device::portOpenFailure12(failure, g_Dev_Slot, g_Com_Port));
    }
}
