/*
 * Opening a row through this method changes nothing, as its body is empty.
 */
#include "mainwindow/Form2.h"

void Form2::vsFlexGrid2_Row_Open() {}
