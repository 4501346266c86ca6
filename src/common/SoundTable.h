#pragma once

#include <array>

// The prompts' sound table, set by the parameter window and played by the sound helpers, elements
// 0..9 used: level 0..65535 (0 when off), slider knob position in %, switched off (1).
extern std::array<int, 21> g_Sound_Volume;
extern std::array<int, 21> g_Sound_Slider_Pct;
extern std::array<int, 21> g_Sound_Off;
extern int g_Pulse_Sound_Off;
