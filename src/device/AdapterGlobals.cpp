#include "device/AdapterGlobals.h"

int g_BT_Step = 0;
int g_BT_Inquiry_Flag = 0;
int g_BT_Operation = 0;
int g_BT_List_Lock = 0;
QString g_BT_Pending_Query;
int g_BT_Info_Mode = 0;
int g_BT_Master_Choice = 0;
int g_BT_Multi_Saving = 0;
