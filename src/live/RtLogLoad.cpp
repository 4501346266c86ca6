/*
 * Copies the RT block of a test record into the program-wide log, field by field, and leaves the
 * record untouched. Texts pass through trimBlanks, numbers go over unchanged. The rest and lap
 * lists stop at their first unused entry, so a caller that wants nothing left of an earlier log
 * has to clear those globals first.
 */
#include "live/RtLogLoad.h"

#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/RtLogGlobals.h"
#include "patients/PatientGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace live {

namespace {

using store::trimBlanks;

void loadRtLogMarkers(const store::Test_Record& r) {
    for (std::size_t n = 1; n <= 10; ++n) {
        if (r.RT_Rest_Start_Sec[n] == 0) {
            break;
        }
        g_RT_Rest_Start_Sec[n] = r.RT_Rest_Start_Sec[n];
        g_RT_Rest_End_Sec[n] = r.RT_Rest_End_Sec[n];
        g_RT_Rest_Start_Text[n] = trimBlanks(r.RT_Rest_Start_Text[n]);
        g_RT_Rest_Length_Text[n] = trimBlanks(r.RT_Rest_Length_Text[n]);
        g_RT_Comment_Sec[n] = r.RT_Comment_Sec[n];
    }
    // Laps have their own end test, so they load in full even when the run had no rest.
    for (std::size_t n = 1; n <= 20; ++n) {
        // Trimming comes before the test, so a lap field holding nothing but blanks ends the list
        // too.
        const QString lap = trimBlanks(r.RT_Lap_Text[n]);
        if (lap.isEmpty()) {
            break;
        }
        g_RT_Lap_Text[n] = lap;
    }
}

}  // namespace

void loadRtLog(const store::Test_Record& r) {
    g_RT_Pre_Rest_Min = r.RT_Pre_Rest_Min;
    g_RT_Walk_Min = r.RT_Walk_Min;
    g_RT_Post_Rest_Min = r.RT_Post_Rest_Min;
    g_RT_Interval_Sec = r.RT_Interval_Sec;
    g_RT_Patient_File = trimBlanks(r.RT_Patient_File);
    loadRtLogMarkers(r);
    // Seconds come back as writeRtLog stored them, with the skipped rest already taken off; 0
    // means the walk was not stopped.
    g_RT_Stop_Sec = r.RT_Stop_Sec;
    g_RT_Stop_After_Walk_Start = trimBlanks(r.RT_Stop_After_Walk_Start);
    g_RT_Walk_Time_Code = trimBlanks(r.RT_Walk_Time_Code);
    g_RT_Stop_Remaining = trimBlanks(r.RT_Stop_Remaining);
    // Unlike the marker lists, all 75 slots are copied from index 0, so a blank minute overwrites
    // what an earlier log held there.
    for (std::size_t m = 0; m < 75; ++m) {
        g_RT_Borg_Chest[m] = trimBlanks(r.RT_Borg_Chest[m]);
        g_RT_Borg_Legs[m] = trimBlanks(r.RT_Borg_Legs[m]);
    }
    g_RT_Test_Date = trimBlanks(r.RT_Test_Date);
    g_RT_Rest_Start_Time = trimBlanks(r.RT_Rest_Start_Time);
    g_Walk_Start_Time_Text = trimBlanks(r.RT_Walk_Start_Time);
    g_RT_Walk_End_Time = trimBlanks(r.RT_Walk_End_Time);
    g_RT_Continued_End_Time = trimBlanks(r.RT_Continued_End_Time);
    g_RT_Last_Tick_Time = trimBlanks(r.RT_Last_Tick_Time);
    g_RT_Elapsed_Sec = r.RT_Elapsed_Sec;
    g_RT_Wait_Sec = r.RT_Wait_Sec;
    g_RT_Comment = trimBlanks(r.RT_Comment);
    g_RT_O2_Flow = trimBlanks(r.RT_O2_Flow);
    g_RT_O2_Use = r.RT_O2_Use;
    g_Walk_Remainder = trimBlanks(r.RT_Walk_Remainder);
    g_RT_Walk_Distance = trimBlanks(r.RT_Walk_Distance);
    g_RT_Summary_Text = trimBlanks(r.RT_Summary_Text);
}

}  // namespace live
