#pragma once

// Program-wide state of the evaluation pages' comparison and area graphs.

// The largest distance (metres) and time (seconds) a comparison axis must show; the graphs
// raise them, the axis pickers read them.
extern int g_Cmp_Max_Distance;
extern int g_Cmp_Max_Time;

// The phase positions of the target heart-rate page, in samples: lead-in start, walk start,
// walk end and recovery end.
extern int g_Area_X_Lead_Start;
extern int g_Area_X_Walk_Start;
extern int g_Area_X_Walk_End;
extern int g_Area_X_Recovery_End;
