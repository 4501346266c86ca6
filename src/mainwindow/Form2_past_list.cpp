/*
 * Calling this method has no effect, as its body is empty.
 */
#include "mainwindow/Form2.h"

void Form2::Compare_Patient_Old_data() {}
