/*
 * Empty bodies for two Form2 routines: they change no state.
 */
#include "mainwindow/Form2.h"

void Form2::WT_Make_RT_Graph() {}
void Form2::RT_CAP_DSP() {}
