#pragma once

#include <QString>

namespace Module3 {

// Plays a WAV prompt of the program folder at the level of one sound of g_Sound_Volume (index
// 0..9): the master volume is set to that level first and stays there until the next sound.
// Before the mixer is open the prompt plays at the master volume as it stands.
void playPrompt(int sound, const QString& file);

}  // namespace Module3
