#pragma once

#include <QString>

namespace Module1 {

// Intervals between the start and end clock times of a recording at the given seconds per
// sample, at least 1. A recording may run into the next five days; with an end before the start,
// further apart than that or an unreadable date or time the count is 1. Interval 0 gives the
// seconds.
int Sample_Count_Calc(const QString& startDate, const QString& endDate, const QString& startTime,
                      const QString& endTime, int interval);
// The same from g_Rec_Start_Date, g_Rec_End_Date, g_Rec_Start_Time, g_Rec_End_Time and
// g_Sample_Interval into g_Window_Samples and g_F22_View_Count.
void Sample_Count_Calc();

// A duration as "hh:mm:ss" (timeFormatColon 1) or "hh時間mm分ss秒". Hours past 99 keep all their
// digits, so a long recording's total is never shown as a short one.
QString Sec_To_HMS(int seconds, int timeFormatColon);
// The same from g_Hms_Seconds and g_Time_Format_Colon into g_Hms_Text.
void Sec_To_HMS();

}  // namespace Module1

// Inputs and results of the time routines above.
extern int g_F22_View_Count;
extern int g_Hms_Seconds;
extern int g_Time_Format_Colon;
extern QString g_Hms_Text;
