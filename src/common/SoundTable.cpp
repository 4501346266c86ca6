#include "common/SoundTable.h"

std::array<int, 21> g_Sound_Volume{};
std::array<int, 21> g_Sound_Slider_Pct{};
std::array<int, 21> g_Sound_Off{};
int g_Pulse_Sound_Off = 0;
