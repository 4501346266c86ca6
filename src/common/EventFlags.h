#pragma once

// The answer of the last message box.
extern int g_Ms_Result;

// One-shot event flags: 1 = raised.
extern int g_Loading_Settings;
extern int g_Suppress_Events;
extern int g_Tab_Click_Skip;
extern int g_Skip_Next_Event;
