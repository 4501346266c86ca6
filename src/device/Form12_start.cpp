#include "device/Form12.h"

// Owner: the window helper replaces this file.
void Form12::SSCommand10_Click() {}
void Form12::Timer1_Timer() {}
void Form12::Timer2_Timer() {}
void Form12::Timer3_Timer() {}
void Form12::Timer4_Timer() {}
void Form12::Timer5_Timer() {}
void Form12::Timer6_Timer() {}
void Form12::Timer27_Timer() {}
