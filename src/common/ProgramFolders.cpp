/*
 * Defines the folder strings shared by the whole program, empty until start-up assigns them.
 */
#include "common/ProgramFolders.h"

QString g_Start_Dir;
QString g_Program_Folder;
QString g_Data_Folder;
