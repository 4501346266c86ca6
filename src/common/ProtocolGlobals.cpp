/*
 * Defines the three shared slot counts, zero until other code sets them.
 */
#include "common/ProtocolGlobals.h"

int g_Pre_Rest_Steps = 0;
int g_Walk_Steps = 0;
int g_Post_Rest_Steps = 0;
