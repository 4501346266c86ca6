/*
 * Compare_Flg_Chk has an empty body, so calling it changes no flag.
 */
#include "mainwindow/Form2.h"

void Form2::Compare_Flg_Chk() {}
