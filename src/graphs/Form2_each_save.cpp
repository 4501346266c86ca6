#include "mainwindow/Form2.h"

// Owner: a helper replaces this file.
void Form2::Each_Save() {}
void Form2::Time_Calculation() {}
