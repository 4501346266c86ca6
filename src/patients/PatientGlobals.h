#pragma once

#include <QString>

// Program-wide state of the patient files: the one chosen for the coming test and the one last
// pressed in the registration window's list.

// The pre-registered patient file chosen for the coming test (base name) and its test length in
// minutes.
extern QString g_Prereg_File;
extern int g_Protocol_Total_Min;

// The patient file last pressed in the registration window's list (base name), which the
// RT-capture window logs a walk into; "" = none.
extern QString g_RT_Patient_File;
