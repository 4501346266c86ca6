#include "store/ParamGlobals.h"

store::Param_Record Param_Record;

int g_Start_Mat_On = 0;

int g_Base_Line_Mode{};
int g_Baseline_Method{};
int g_Borg_Scale_Max{};
QString g_Lap_Length{};

QString g_Pre_Rest_Minutes;
QString g_Walk_Minutes;
QString g_Post_Rest_Minutes;
QString g_Walk_Start_Offset;

// Test record store: the walk-start clock time and the lap form the save writes into a test.
QString g_Walk_Start_Clock;
int g_Test_Lap_Form = 0;
