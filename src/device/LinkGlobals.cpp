/*
 * Defines the link state shared across the program; all of it has static storage and starts at
 * zero or empty until other code assigns it.
 */
#include "device/LinkGlobals.h"

int g_Port_Error = 0;
int g_Com_Port = 0;

int g_Com_Port_By_Hand = 0;
int g_Dev_Slot = 0;
int g_Dev_Slot_Auto = 0;
std::array<int, 11> g_Dev_Interval{};
std::array<int, 11> g_Dev_Interval_Auto{};
std::array<int, 11> g_Dev_Rx_Mode{};
QString g_Dev_Maker;

std::array<int, 10> g_Row_Com_Port{};
QString g_Rx_Record;
int g_Rx_Link_No = 0;
int g_Rx_Link_Pos = 0;
int g_Rx_Lf_Pos = 0;
int g_Rx_Watchdog = 0;

int g_BT_Wait = 0;

int g_Usb_Port_Ordinal = 0;
