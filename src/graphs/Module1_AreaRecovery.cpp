/*
 * Runs the area page's two steps in fixed order, calculation first.
 */
#include "graphs/Module1_AreaPage.h"

void Module1::Area_Recovery_Calc() {}

void graphs::redrawAreaPage() {
    Module1::Area_Recovery_Calc();
    Module1::Area_HR_Graph_Draw();
}
