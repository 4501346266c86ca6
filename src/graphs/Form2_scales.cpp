/*
 * The three methods here have empty bodies and take no action.
 */
#include "mainwindow/Form2.h"

void Form2::Standard_Line() {}

void Form2::Auto_Graph() {}

void Form2::Auto_Seigen() {}
