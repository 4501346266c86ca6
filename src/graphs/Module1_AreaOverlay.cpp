/*
 * Defines the second step of redrawAreaPage, with an empty body.
 */
#include "graphs/Module1_AreaPage.h"

void Module1::Area_HR_Graph_Draw() {}
