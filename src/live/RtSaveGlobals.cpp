/*
 * Holds the names left by the last save; empty at program start.
 */
#include "live/RtSaveGlobals.h"

QString g_RT_Save_Patient_Name;
QString g_RT_File_Name;
QString g_RT_File_Key_Text;
