/*
 * Defines one process-wide int flag, which starts at 0.
 */
#include "shell/LauncherState.h"

int g_Form2_First_Show = 0;
