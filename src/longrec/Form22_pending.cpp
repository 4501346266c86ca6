#include "longrec/Form22.h"
#include "longrec/Module1_F22Stats.h"

// Empty until the hourly graphs, the range graphs and the trend
// graphs bring their own definitions; each line goes when its owner defines it.
void Form22::Command3_Click(int /*Index*/) {}
void Form22::Time_3600_GF() {}
void Form22::Time_3600_Apnoea_GF() {}
