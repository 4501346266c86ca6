#pragma once

#include <QString>

// What the last RT-capture save wrote: the patient name it saved under, and the name and key
// parts of a file it wrote anew, which the main window's save names the test file by.
extern QString g_RT_Save_Patient_Name;
extern QString g_RT_File_Name;
extern QString g_RT_File_Key_Text;
