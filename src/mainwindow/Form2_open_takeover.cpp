/*
 * Answers each call with the constant 2 and changes no state.
 */
#include "mainwindow/Form2.h"

int Form2::Row_Open_Take_Over() {
    return 2;
}
