#include "device/Form12.h"

// Owner: the window helper replaces this file.
void Form12::PDQComm1_Comm_Event() {}
void Form12::downloadEnd(int) {}
void Form12::otherPortEvent() {}
