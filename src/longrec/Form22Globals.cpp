/*
 * Defines the shared switch, which starts at 0, not hidden.
 */
#include "longrec/Form22Globals.h"

int g_Spo2_Drop_Hidden = 0;
