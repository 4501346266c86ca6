#include "mainwindow/Form2.h"

// Owner: the stepping helper replaces this file.
void Form2::Command12_Click(int) {}
