#include "common/WindowRequests.h"

int g_Download_Shown = 0;

QString g_Activate_Request;
int g_Tab_Index_Arg = 0;
int g_Show_Download_Pending = 0;
int g_Long_Rec_Entry = 0;
int g_Form22_List_Refresh = 0;
int g_RT_Skip_Activate = 0;
int g_Connecting = 0;
int g_Menu_Busy = 0;
int g_Help_Page = 0;
int g_Help_Sub_Page = 0;
QString g_Help_Heading;
