/*
 * Defines Walk_Window_Make with an empty body, so a call cuts no window.
 */
#include "analysis/Module1_Analysis.h"

void Module1::Walk_Window_Make() {}
