/*
 * Defines Form2::Blu_6mw_Analysis with an empty body, so calling it changes nothing.
 */
#include "mainwindow/Form2.h"

void Form2::Blu_6mw_Analysis() {}
