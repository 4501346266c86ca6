/*
 * Defines the shared device and clock-correction values; numbers start at 0, texts empty, and the
 * arrays take indexes 0 to 10.
 */
#include "device/RegistryGlobals.h"

QString g_Dev_Model;
std::array<QString, 11> g_Clock_Ref_Date;
std::array<QString, 11> g_Clock_Ref_Time;
std::array<qint32, 11> g_Clock_Offset_Sec{};
std::array<QString, 11> g_Clock_Offset_Sign;
int g_Clock_Offset_Changed = 0;
int g_Clock_Adjust_Mode = 0;
int g_Clock_Valid_Days = 0;

int g_Com_Port_Auto = 0;
QString g_Dev_Maker_Auto;
QString g_Dev_Model_Auto;
std::array<int, 11> g_Dev_Rx_Mode_Auto{};
