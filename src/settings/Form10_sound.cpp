// The sound tab: the volume sliders with their test sounds, the check buttons of the chosen
// sound files and the maker of the non-Continua format.
#include <array>
#include <optional>

#include "common/Module3_Mixer.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/Sound.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"
#include "settings/ParamLoadRules.h"
#include "settings/SoundSettings.h"
#include "settings/SoundSlider.h"

namespace {

constexpr std::uint32_t kTrackResting = platform::colour::kLightGrey;
constexpr std::uint32_t kTrackUnderPointer = settings::marks::kCurrent;
constexpr std::uint32_t kSoundListFocus = settings::marks::kCurrent;

// Plays file as the only sound of its channel: the one the channel still has open ends first.
void playInPlaceOf(QString& channel, const QString& file) {
    if (!channel.isEmpty()) {
        platform::Sound::stop(channel);
        channel.clear();
    }
    if (!file.isEmpty()) {
        platform::Sound::play(file);
        channel = file;
    }
}

}  // namespace

void Form10::connectSoundHandlers() {
    using platform::ComboBox;
    using platform::SSPanel;
    for (int sound = 0; sound < settings::kSoundCount; ++sound) {
        platform::ControlArray<SSPanel>& slider = soundSlider(sound);
        slider.connectEach(&SSPanel::MouseDown, [this, sound](int i, int, int, double, double y) {
            Sound_Slider_MouseDown(sound, i, y);
        });
        slider.connectEach(&SSPanel::MouseMove,
                           [this, sound](int, auto&&...) { Sound_Slider_MouseMove(sound); });
        slider.connectEach(&SSPanel::MouseLeave,
                           [this, sound](int) { Sound_Slider_MouseLeave(sound); });
    }
    Command4.connectEach(&platform::CommandButton::Click, [this](int i) { Command4_Click(i); });
    connect(Combo104, &ComboBox::Click, this, &Form10::Combo104_Click);
    connect(Combo105, &ComboBox::Click, this, &Form10::Combo105_Click);
    connect(Combo106, &ComboBox::Click, this, &Form10::Combo106_Click);
    for (ComboBox* box : {Combo104, Combo105, Combo106}) {
        const auto highlight = [box] { box->setBackColor(kSoundListFocus); };
        connect(box, &ComboBox::DropDown, this, highlight);
        connect(box, &ComboBox::GotFocus, this, highlight);
        connect(box, &ComboBox::LostFocus, this,
                [box] { box->setBackColor(platform::syscolor::kWindowBackground); });
    }
    connect(Combo103, &ComboBox::Click, this, &Form10::Combo103_Click);
    // The maker is chosen from the list alone.
    connect(Combo103, &ComboBox::KeyPress, this, [](int& keyAscii) {
        keyAscii = 0;
        platform::Beep();
    });
    connect(Combo101, &ComboBox::Click, this, &Form10::Combo101_Change);
    connect(Combo101, &ComboBox::DropDown, this,
            [this] { Combo101->setBackColor(kSoundListFocus); });
    connect(Combo101, &ComboBox::LostFocus, this,
            [this] { Combo101->setBackColor(platform::syscolor::kWindowBackground); });
}

void Form10::Form_Unload(int&) {
    playInPlaceOf(MMControl1_File, QString());
}

platform::ControlArray<platform::SSPanel>& Form10::soundSlider(int Sound) {
    platform::ControlArray<platform::SSPanel>* sliders[settings::kSoundCount] = {
        &SSPanel3, &SSPanel4, &SSPanel5,  &SSPanel6,  &SSPanel7,
        &SSPanel8, &SSPanel9, &SSPanel20, &SSPanel21, &SSPanel22};
    return *sliders[Sound];
}

// The knob goes where the track was pressed; the new level sets the master volume and the
// sound's test file plays at it, so the operator hears the level at once. A sound switched off
// keeps its new level silently; alarm I switched off cannot be moved at all.
void Form10::Sound_Slider_MouseDown(int Sound, int Index, double Y) {
    if (Index == 1) {
        return;
    }
    if (Sound == 0 && Option106[1].value()) {
        platform::Beep();
        return;
    }
    platform::ControlArray<platform::SSPanel>& slider = soundSlider(Sound);
    slider[1].setTopTwips(qRound(static_cast<float>(Y)));
    const float track = static_cast<float>(slider[0].heightTwips());
    const float knob = static_cast<float>(slider[1].topTwips());
    const std::optional<int> volume = settings::volumeFromKnob(track, knob);
    const std::optional<int> percent = settings::percentFromKnob(track, knob);
    if (!volume || !percent) {
        return;
    }
    g_Sound_Volume[Sound] = *volume;
    g_Sound_Slider_Pct[Sound] = *percent;
    if (g_Sound_Off[Sound] != 0) {
        return;
    }
    Module3::Volume_Set(g_Mixer_Handle, g_Mixer_Controls[0], g_Sound_Volume[Sound]);
    const std::optional<QString> file = settings::soundTestFile(
        Sound, {g_Alarm1_Sound_File, g_Alarm2_Sound_File, g_Pulse_Sound_File});
    playInPlaceOf(Slider_Test_File, file ? g_Program_Folder + *file : QString());
}

void Form10::Sound_Slider_MouseMove(int Sound) {
    soundSlider(Sound)[0].setBackColor(kTrackUnderPointer);
}

void Form10::Sound_Slider_MouseLeave(int Sound) {
    soundSlider(Sound)[0].setBackColor(kTrackResting);
}

// A check commits the file its combo shows, chosen or loaded, and plays it at the volume in
// force; the sound of an earlier check ends first.
void Form10::Command4_Click(int Index) {
    const std::array<std::pair<platform::ComboBox*, QString*>, 3> sounds = {{
        {Combo104, &g_Alarm1_Sound_File},
        {Combo105, &g_Alarm2_Sound_File},
        {Combo106, &g_Pulse_Sound_File},
    }};
    const auto& [box, variable] = sounds.at(Index);
    *variable = settings::committedSoundFile(box->text());
    playInPlaceOf(MMControl1_File, variable->isEmpty() ? QString() : g_Program_Folder + *variable);
}

void Form10::Combo104_Click() {
    g_Alarm1_Sound_File = settings::committedSoundFile(Combo104->text());
}

void Form10::Combo105_Click() {
    g_Alarm2_Sound_File = settings::committedSoundFile(Combo105->text());
}

void Form10::Combo106_Click() {
    g_Pulse_Sound_File = settings::committedSoundFile(Combo106->text());
}

// Only the "ノーニン" lines set the receive threshold; the other makers keep it.
void Form10::Combo103_Click() {
    const std::optional<int> kind = settings::makerKind(Combo103->text());
    if (!kind) {
        return;
    }
    g_Rx_Maker_Kind = *kind;
    if (*kind == 1) {
        g_Rx_Threshold = 18;
    }
}
