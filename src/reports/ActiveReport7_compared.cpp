#include "reports/ActiveReport7.h"

void ActiveReport7::fillComparedTest() {}
