#pragma once

#include <QString>

// The folders of the run, set at start-up. Folders end with "/".
extern QString g_Start_Dir;
extern QString g_Program_Folder;
extern QString g_Data_Folder;
