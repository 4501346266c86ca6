/*
 * Both methods have empty bodies, so calling them changes nothing.
 */
#include "mainwindow/Form2.h"

void Form2::GF_Dsp_Copy() {}

void Form2::Font_Henkan() {}
