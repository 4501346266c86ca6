/*
 * The method has an empty body, so calling it does nothing.
 */
#include "mainwindow/Form2.h"

void Form2::All_Spn_6mw_Show() {}
