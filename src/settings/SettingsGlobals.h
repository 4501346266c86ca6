#pragma once

#include <QString>
#include <array>

// Program-wide state the parameter window keeps for the others.

// Pick lists: 7 columns (departments, physiotherapists, doctors, diagnoses, walk comments,
// walking prompts I and II) by rows 0..200.
extern std::array<std::array<QString, 201>, 7> g_Pick_Lists;
// The pick list (0..6) that the parameter window's editor shows.
extern int g_Pick_List_Shown;
