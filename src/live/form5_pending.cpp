#include "live/form5.h"

// Definitions waiting for their concern to land.
void form5::All_Riset() {}
void form5::koumokumei_Reset() {}
void form5::Main_gamen() {}
