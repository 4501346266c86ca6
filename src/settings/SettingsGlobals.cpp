/*
 * Defines the program-wide pick lists, empty at start, and the shown list's number.
 */
#include "settings/SettingsGlobals.h"

std::array<std::array<QString, 201>, 7> g_Pick_Lists;

int g_Pick_List_Shown = 0;
