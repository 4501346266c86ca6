/*
 * The method does no work and touches no state.
 */
#include "mainwindow/Form2.h"

void Form2::WDSP() {}
