/*
 * All three methods have empty bodies and do nothing when called.
 */
#include "mainwindow/Form2.h"

void Form2::WT_Make_Graph2() {}

void Form2::Compare_Auto_GF2() {}

void Form2::Compare_Break_Show() {}
