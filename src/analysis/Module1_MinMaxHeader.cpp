/*
 * Defines MinMax_Header_Show with an empty body, so a call updates no label.
 */
#include "analysis/Module1_Analysis.h"

void Module1::MinMax_Header_Show() {}
