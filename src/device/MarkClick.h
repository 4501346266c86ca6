#pragma once

#include <QString>

#include "common/Module3_Sound.h"

namespace device {

// The click of the mark buttons and of the Borg value labels, on its own sound slot.
inline void playMarkClick() {
    constexpr int kClickSoundSlot = 8;
    Module3::playPrompt(kClickSoundSlot, QStringLiteral("kaishimae_2_3_1.wav"));
}

}  // namespace device
