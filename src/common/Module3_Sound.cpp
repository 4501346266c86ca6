/*
 * Sets the master level before starting the WAV, and joins folder and file name without adding a
 * separator.
 */
#include "common/Module3_Sound.h"

#include "common/Module3_Mixer.h"
#include "common/ProgramFolders.h"
#include "common/SoundTable.h"
#include "platform/Sound.h"

namespace Module3 {

void playPrompt(int sound, const QString& file) {
    Volume_Set(g_Mixer_Handle, g_Mixer_Controls[0], g_Sound_Volume[sound]);
    platform::Sound::play(g_Program_Folder + file);
}

}  // namespace Module3
