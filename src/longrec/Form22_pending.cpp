#include "longrec/Form22.h"

// Empty until the scale modes and graph switches bring the graph page's range buttons.
void Form22::Command3_Click(int /*Index*/) {}
