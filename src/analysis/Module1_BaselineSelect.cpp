/*
 * Defines Baseline_Select with an empty body, so a call changes no result.
 */
#include "analysis/Module1_Analysis.h"

void Module1::Baseline_Select() {}
