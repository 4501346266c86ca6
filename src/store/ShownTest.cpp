#include "store/ShownTest.h"

int g_Sex = 0;
