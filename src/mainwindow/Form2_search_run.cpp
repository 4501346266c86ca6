#include "mainwindow/Form2.h"

void Form2::Search_Processing() {}

void Form2::Kensa_Rireki_Sort() {}
