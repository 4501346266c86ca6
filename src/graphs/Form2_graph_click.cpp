#include "mainwindow/Form2.h"

// Owner: a helper replaces this file.
void Form2::MUS_Down_GF_sakusei() {}
