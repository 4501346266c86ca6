#include "mainwindow/Form2.h"

void Form2::Row_Open_Restore() {}
