#pragma once

#include <QString>
#include <array>

// The program's wave mixer. There is no system mixer to drive: the two volume controls, master
// (the level every prompt plays at) and wave, are the program's own levels, 0 to 65535.
// One volume control of the mixer.
struct MixerControl {
    int controlId = 0;
    QString name;
    int minimum = 0;
    int maximum = 0;
};

namespace Module3 {

// Line component types of the two controls.
constexpr int kMasterLine = 4;
constexpr int kWaveLine = 4104;

// Opens the mixer into g_Mixer_Handle and looks up its master and wave controls into
// g_Mixer_Controls (elements 0 and 1).
void Mixer_Open();
// Copies the volume control of the line into control; false for an unknown handle or line,
// which leaves control as it was.
bool Mixer_Control_Get(int handle, MixerControl& control, int componentType);
// Sets the control's level; a level outside its bounds is taken to the nearest bound. False
// for an unknown handle or control.
bool Volume_Set(int handle, const MixerControl& control, int value);
// Reads the control's level into value; false for an unknown handle or control, which leaves
// value as it was.
bool Volume_Get(int handle, const MixerControl& control, int& value);

}  // namespace Module3

// The mixer the program opened and its master (0) and wave (1) volume controls.
extern int g_Mixer_Handle;
extern std::array<MixerControl, 2> g_Mixer_Controls;
