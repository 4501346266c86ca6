#include "mainwindow/Form2.h"

// Owner: the read-out helper replaces this file.
void Form2::Cursor_Readout(int, double) {}
void Form2::VSDraw1_MouseMove(int, int, double, double) {}
void Form2::VSDraw2_MouseMove(int, int, double, double) {}
