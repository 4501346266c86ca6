/*
 * Defines the shared patient-file choices, which start empty with zero minutes.
 */
#include "patients/PatientGlobals.h"

QString g_Prereg_File;
int g_Protocol_Total_Min = 0;

QString g_RT_Patient_File;
