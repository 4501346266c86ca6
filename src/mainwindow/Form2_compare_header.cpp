/*
 * Compare_6mw_GF2 has an empty body, so calling it changes nothing.
 */
#include "mainwindow/Form2.h"

void Form2::Compare_6mw_GF2() {}
