/*
 * Serves volume calls from levels the program keeps itself. Mixer_Open stores the handle and fills
 * the two control descriptions; Volume_Set and Volume_Get then go by handle and control id, with
 * master kept by platform::Sound and wave in a static here. The global handle is 0 until
 * Mixer_Open has run, and calls made with it are refused.
 */
#include "common/Module3_Mixer.h"

#include <algorithm>

#include "platform/Sound.h"

namespace Module3 {

namespace {
constexpr int kMixerHandle = 1;
constexpr int kMasterId = 1;
constexpr int kWaveId = 2;
constexpr int kMinimum = 0;
constexpr int kMaximum = 65535;

// The wave line's level, kept as a sound card keeps it.
int& waveLevel() {
    static int level = kMaximum;
    return level;
}
}  // namespace

void Mixer_Open() {
    g_Mixer_Handle = kMixerHandle;
    Mixer_Control_Get(g_Mixer_Handle, g_Mixer_Controls[0], kMasterLine);
    Mixer_Control_Get(g_Mixer_Handle, g_Mixer_Controls[1], kWaveLine);
}

bool Mixer_Control_Get(int handle, MixerControl& control, int componentType) {
    if (handle != kMixerHandle) {
        return false;
    }
    if (componentType == kMasterLine) {
        control = {kMasterId, "マスター音量", kMinimum, kMaximum};
        return true;
    }
    if (componentType == kWaveLine) {
        control = {kWaveId, "ウェーブ音量", kMinimum, kMaximum};
        return true;
    }
    return false;
}

bool Volume_Set(int handle, const MixerControl& control, int value) {
    if (handle != kMixerHandle) {
        return false;
    }
    // The bounds are the file's constants, not control's own minimum and maximum: 70000 becomes
    // 65535 and -5 becomes 0.
    const int level = std::clamp(value, kMinimum, kMaximum);
    if (control.controlId == kMasterId) {
        platform::Sound::setMasterVolume(level);
        return true;
    }
    if (control.controlId == kWaveId) {
        waveLevel() = level;
        return true;
    }
    return false;
}

bool Volume_Get(int handle, const MixerControl& control, int& value) {
    if (handle != kMixerHandle) {
        return false;
    }
    if (control.controlId == kMasterId) {
        value = platform::Sound::masterVolume();
        return true;
    }
    if (control.controlId == kWaveId) {
        value = waveLevel();
        return true;
    }
    return false;
}

}  // namespace Module3

int g_Mixer_Handle = 0;
// Both ids are 0 until Mixer_Open, which matches neither control.
std::array<MixerControl, 2> g_Mixer_Controls{};
