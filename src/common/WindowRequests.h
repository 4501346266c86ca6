#pragma once

#include <QString>

// Requests the windows leave for each other: what to show on the next activation, the help page
// to open, and the launcher's busy flags.

// 1 once the first download of the run has started from a freshly loaded window.
extern int g_Download_Shown;
// Launcher: requests to the windows it opens, the navigator's busy flag and the help request.
extern QString g_Activate_Request;
extern int g_Tab_Index_Arg;
extern int g_Show_Download_Pending;
extern int g_Long_Rec_Entry;
extern int g_Form22_List_Refresh;
extern int g_RT_Skip_Activate;
extern int g_Connecting;
extern int g_Menu_Busy;
extern int g_Help_Page;
extern int g_Help_Sub_Page;
extern QString g_Help_Heading;
