/*
 * Opens the oximeter port, by search or by hand, and closes the ports of the other windows around
 * it. The Module1 functions forward to the window that owns the port, and Other_Ports_Close is
 * handed to the opening routines as a callback.
 */
#include "device/Module1_ComPort.h"

#include "device/ComPortSearch.h"
#include "device/Form12.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "device/MainWindowRequests.h"
#include "device/PortOpening.h"

namespace Module1 {

void Com_Port_Auto_Get() {
    device::mainWindow().reception().Com_Port_Auto_Get();
}
void Com_Port_Open() {
    device::mainWindow().reception().Com_Port_Open();
}
void Com_Port_Auto_Get12() {
    Forms::Form12().Com_Port_Auto_Get12();
}
void Com_Port_Open12() {
    Forms::Form12().Com_Port_Open12();
}

// A window that is not loaded has no open port.
void Other_Ports_Close(bool adapterPortToo) {
    if (device::MainWindowRequests* main = device::loadedMainWindow()) {
        platform::closeIfOpen(*main->reception().PDQComm2);
    }
    if (Forms::Form12_Loaded()) {
        platform::closeIfOpen(*Forms::Form12().PDQComm1);
    }
    // Only the opening by hand asks for this port to be closed as well; the automatic search
    // passes false and leaves it alone.
    if (adapterPortToo && Forms::Form20_Loaded()) {
        platform::closeIfOpen(*Forms::Form20().PDQComm1);
    }
}

}  // namespace Module1

void device::LiveReception::Com_Port_Auto_Get() {
    g_Port_Error = 0;
    if (portOpeningFailed(
            searchAndOpenPort(*PDQComm2, nullptr, [] { Module1::Other_Ports_Close(false); }))) {
        showPortNotice(autoPortFailure(g_Dev_Slot_Auto));
    }
}

void device::LiveReception::Com_Port_Open() {
    g_Port_Error = 0;
    // The number is kept because the notice is built from it, together with the slot and the port.
    const int failure = openPortByHand(*PDQComm2, [] { Module1::Other_Ports_Close(true); });
    if (portOpeningFailed(failure)) {
        showPortNoticeTwoLines(portOpenFailure(failure, g_Dev_Slot, g_Com_Port));
    }
}
