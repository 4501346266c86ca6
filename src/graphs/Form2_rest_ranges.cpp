#include "mainwindow/Form2.h"

// Owner: a helper replaces this file.
void Form2::Break_Haba_Set() {}
void Form2::Break_Data_Get() {}
