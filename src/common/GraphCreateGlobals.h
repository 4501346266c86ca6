#pragma once

#include <QString>

// Program-wide state of the walk-test graph creation from a recording.

// 2 while the walk start comes from the RT-capture log of the shown data, 0 otherwise.
extern int g_RT_Capture_Source;
// The RT-capture walk start "hh:mm:ss", walk-stop time in seconds and pre-walk rest minutes of
// the shown data; empty or 0 when the data carry no RT-capture log.
extern QString g_Walk_Start_Time_Text;
extern int g_RT_Stop_Sec;
extern int g_RT_Pre_Rest_Min;
// The RT-capture walk start the walk-start caption is made from.
extern QString g_RT_Walk_Start_Time;
// The plot position under the graph cursor, and the last click's.
extern int g_Mouse_Plot_Pos;
// 1 after the last walk-window cut filled the walk after an early stop.
extern int g_Stop_Fill_Done;

// A range being marked against the mouse: its smaller and larger plot positions, the two ends
// as they stood when the mouse lay left of the first point, and its length in hours, minutes
// and seconds.
extern int g_Sel_Left;
extern int g_Sel_Right;
extern int g_Sel_Swap_Start;
extern int g_Sel_Swap_Mouse;
extern int g_Sel_Hours;
extern int g_Sel_Minutes;
extern int g_Sel_Seconds;
