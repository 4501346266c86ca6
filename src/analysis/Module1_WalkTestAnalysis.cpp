/*
 * Defines Walk_Test_Analysis with an empty body: a call computes and publishes nothing.
 */
#include "analysis/Module1_Analysis.h"

void Module1::Walk_Test_Analysis() {}
