#include "mainwindow/Form2.h"

void Form2::RT_data() {}
void Form2::Patient_jizen_file_torikomi() {}
