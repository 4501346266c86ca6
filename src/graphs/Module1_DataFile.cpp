/*
 * Defines Data_File_Show with a body that holds no statements.
 */
#include "graphs/Module1_TrendGraph.h"

void Module1::Data_File_Show() {}
