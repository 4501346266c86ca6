#include "device/Form12.h"

// Owner: the opening helper replaces this file.
void Form12::List1_DblClick() {}
void Form12::List1_KeyDown(int&, int) {}
