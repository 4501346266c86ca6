#pragma once

#include <QString>
#include <array>

#include "store/ParamRecord.h"

// The parameter record of the run, and the program-wide variables mirroring its values that the
// test records read and write.
extern store::Param_Record Param_Record;

// Start mat for lap timing: 1 = in use.
extern int g_Start_Mat_On;

// The base line, the Borg scale, the lap length and the phases of the protocol.
extern int g_Base_Line_Mode;
extern int g_Baseline_Method;
extern int g_Borg_Scale_Max;
extern QString g_Lap_Length;
extern QString g_Pre_Rest_Minutes;
extern QString g_Walk_Minutes;
extern QString g_Post_Rest_Minutes;
extern QString g_Walk_Start_Offset;

// Test record store: the walk-start clock time and the lap form the save writes into a test.
extern QString g_Walk_Start_Clock;
extern int g_Test_Lap_Form;
