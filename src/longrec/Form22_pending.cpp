#include "longrec/Form22.h"
#include "longrec/Module1_F22Stats.h"

// Empty until the range graphs and the trend
// graphs bring their own definitions; each line goes when its owner defines it.
void Form22::Command3_Click(int /*Index*/) {}
void Module1::F22_Range_Graph() {}
void Module1::F22_Trend_Graph() {}
