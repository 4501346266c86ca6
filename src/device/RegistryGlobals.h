#pragma once

#include <QString>
#include <array>

// What the rest of the program reads of the oximeter registry besides the port choice
// (shell/Globals.h): the selected device's model and the clock correction of each row of the
// automatic table, elements 0..10.
extern QString g_Dev_Model;
extern std::array<QString, 11> g_Clock_Ref_Date;
extern std::array<QString, 11> g_Clock_Ref_Time;
// Seconds below 86400, and "＋" (the device clock is ahead), "－" (behind) or "±" (none).
extern std::array<qint32, 11> g_Clock_Offset_Sec;
extern std::array<QString, 11> g_Clock_Offset_Sign;
// 1 = a new correction waits to be saved.
extern int g_Clock_Offset_Changed;
// 1 while a clock-correction download runs.
extern int g_Clock_Adjust_Mode;
// Days a correction stays valid.
extern int g_Clock_Valid_Days;

// The automatic-port table as the rest of the program reads it: the port it checks, the selected
// row's maker and model, and the reception form of each row (0..10).
extern int g_Com_Port_Auto;
extern QString g_Dev_Maker_Auto;
extern QString g_Dev_Model_Auto;
extern std::array<int, 11> g_Dev_Rx_Mode_Auto;
