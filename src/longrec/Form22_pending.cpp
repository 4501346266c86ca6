#include "longrec/Form22.h"
#include "longrec/Module1_F22Stats.h"

// Empty until the test list, the hourly graphs and the analysis bring their own definitions;
// each line goes when its owner defines it.
void Form22::kensa_File_Show22() {}
void Form22::Command3_Click(int /*Index*/) {}
void Module1::F22_Threshold_Stats() {}
void Module1::F22_Drop_Rise_Stats() {}
void Form22::Time_3600_GF() {}
void Form22::Time_3600_Apnoea_GF() {}
void Module1::F22_Analysis_Refresh() {}
void Module1::F22_Trend_Graph() {}
