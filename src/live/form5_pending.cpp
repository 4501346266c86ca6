#include "live/form5.h"

// Definitions waiting for their concern to land.
bool form5::Menu_Patient_Choice() {
    return true;
}
