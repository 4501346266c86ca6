#pragma once

// Opening the oximeter's serial port: the live port PDQComm2 of Form2's reception and the
// download port Form12.PDQComm1, on the port found in the port list ("Auto") or on g_Com_Port. Only
// one port of the program is open at a time, so each first closes the others. The outcome is left
// in g_Port_Error (0 = open); a failure has been shown to the operator before the call returns.
namespace Module1 {

void Com_Port_Auto_Get();
void Com_Port_Open();
void Com_Port_Auto_Get12();
void Com_Port_Open12();
// Closes the live port and the download port, and the Bluetooth adapter's port when asked.
void Other_Ports_Close(bool adapterPortToo);

}  // namespace Module1
