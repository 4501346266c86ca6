/*
 * Defines the shared message-box answer and the event flags, initially zero.
 */
#include "common/EventFlags.h"

int g_Ms_Result = 0;

int g_Loading_Settings = 0;
int g_Suppress_Events = 0;
int g_Tab_Click_Skip = 0;
int g_Skip_Next_Event = 0;
