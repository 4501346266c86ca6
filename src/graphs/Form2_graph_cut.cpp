#include "mainwindow/Form2.h"

// Owner: a helper replaces this file.
void Form2::WT_6mw_Graph() {}
