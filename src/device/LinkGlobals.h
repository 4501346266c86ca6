#pragma once

#include <QString>
#include <array>

// Program-wide state of the oximeter link: the registry's choice of port, model and reception
// form, the received record, and the adapter and USB port searches.

// The last port opening and the oximeter's COM port.
extern int g_Port_Error;
extern int g_Com_Port;

// The serial link of the live test: the oximeter registry's choice of port and reception form, and
// the received record with its link mark and the reception watchdog.
extern int g_Com_Port_By_Hand;
extern int g_Dev_Slot;
extern int g_Dev_Slot_Auto;
extern std::array<int, 11> g_Dev_Interval;
extern std::array<int, 11> g_Dev_Interval_Auto;
extern std::array<int, 11> g_Dev_Rx_Mode;
extern QString g_Dev_Maker;
// The COM port of each by-hand registry row.
extern std::array<int, 10> g_Row_Com_Port;
extern QString g_Rx_Record;
extern int g_Rx_Link_No;
extern int g_Rx_Link_Pos;
extern int g_Rx_Lf_Pos;
extern int g_Rx_Watchdog;

// The adapter wait of the main window's menu bar, and where the next automatic USB port search
// starts.
extern int g_BT_Wait;
extern int g_Usb_Port_Ordinal;
