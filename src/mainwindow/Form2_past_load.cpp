/*
 * A call returns at once and leaves the window as it was.
 */
#include "mainwindow/Form2.h"

void Form2::vsFlexGrid1_Row_Open() {}
