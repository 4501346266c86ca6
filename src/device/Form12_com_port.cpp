/*
 * Opens the device's serial port for the download window, by search or by hand, and shows a
 * two-line notice when that fails. Both ways clear g_Port_Error before they start.
 */
#include "device/ComPortSearch.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/Module1_ComPort.h"
#include "device/PortOpening.h"

// The download window leaves the Bluetooth adapter's port open.
void Form12::Com_Port_Auto_Get12() {
    g_Port_Error = 0;
    if (device::portOpeningFailed(device::searchAndOpenPort(
            *PDQComm1, &Label5[7], [] { Module1::Other_Ports_Close(false); }))) {
        device::showPortNoticeTwoLines(device::autoPortFailure12(g_Dev_Slot_Auto));
    }
}

void Form12::Com_Port_Open12() {
    g_Port_Error = 0;
    // The code is kept because the notice's text depends on it.
    const int failure =
        device::openPortByHand(*PDQComm1, [] { Module1::Other_Ports_Close(false); });
    if (device::portOpeningFailed(failure)) {
        device::showPortNoticeTwoLines(device::portOpenFailure12(failure, g_Dev_Slot, g_Com_Port));
    }
}
