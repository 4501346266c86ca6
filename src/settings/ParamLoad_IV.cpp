/*
 * Brings the last stretch of the parameter load into the globals and windows, working from
 * Param_Record and from globals that already hold their loaded values. Settings_File_Get_IV runs
 * the steps in a fixed order, because later ones read what earlier ones stored: the sound
 * controls, for instance, are set from the table that loadSoundTable has just copied. Window calls
 * go through skipOnFailure in small pieces, so one failing control costs its own piece and the
 * load goes on. The loading flag is cleared at the very end.
 */
#include <QString>
#include <optional>

#include "common/EventFlags.h"
#include "common/MainWindowSettings.h"
#include "common/ParamWindowSettings.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/SoundTable.h"
#include "settings/ParamLoadRules_III_IV.h"
#include "settings/ParamLoad_III_IV.h"
#include "settings/ParamLoad_III_IV_Steps.h"
#include "settings/SoundSlider.h"
#include "store/ParamGlobals.h"

namespace Module1 {

namespace {

using shell::skipOnFailure;
using Box = common::ParamWindowSettings::ModeBox;
using Group = common::ParamWindowSettings::ModeGroup;

// Reads the switch globals without filling them, so they must hold the loaded values before this
// runs.
void selectSwitches() {
    common::ParamWindowSettings& window = common::paramWindow();
    // A chime value for which chimeText gives no text leaves the box as it stands.
    if (const std::optional<QString> chimes = settings::chimeText(g_Borg_Legs_Chime)) {
        skipOnFailure([&] { window.showModeBox(Box::LegsChime, *chimes); });
    }
    const struct {
        Group group;
        const int& value;
    } groups[] = {
        {Group::StartMat, g_Start_Mat_On},
        {Group::ContinuousHours, g_Continuous_Hours},
        {Group::RxDataFormat, g_Rx_Data_Format},
        {Group::AdapterOff, g_BT_Adapter_Off},
    };
    for (const auto& group : groups) {
        // The guard sits inside the loop, so a group that cannot be set does not keep the
        // following ones from being set.
        skipOnFailure([&] { window.selectModeGroup(group.group, group.value); });
    }
}

// Has a guard of its own because it is called from inside a guarded step: if the main window
// fails, the caller still goes on to set up the parameter window.
void showRunModeCaption(const QString& optionCaption) {
    skipOnFailure(
        [&] { common::mainWindow().showRunModeCaption(settings::runModeCaption(optionCaption)); });
}

// Which walk-start choices the parameter window offers for the run mode, and the run-mode
// caption of the main window.
void showRunMode() {
    skipOnFailure([] {
        common::paramWindow().disableWalkStartChoices(settings::runModeView(g_Run_Mode) ==
                                                      settings::RunModeView::WaitForWalkStart);
    });
    skipOnFailure([] {
        using Kind = common::ParamWindowSettings::TestKind;
        common::ParamWindowSettings& window = common::paramWindow();
        switch (settings::runModeView(g_Run_Mode)) {
            case settings::RunModeView::WaitForWalkStart: {
                // Any nonzero value counts as waiting, so 2 or -1 selects option 1 just as 1 does,
                // and the index stays within 0 and 1.
                const int waiting = g_Walk_Wait_At_Start != 0 ? 1 : 0;
                window.selectModeGroup(Group::WalkWaiting, waiting);
                showRunModeCaption(window.modeOptionCaption(Group::WalkWaiting, waiting));
                window.enableWalkStartChoices();
                window.enableModeBox(Box::RetryWindow, true);
                window.showTestKind(Kind::Walk);
                break;
            }
            case settings::RunModeView::WalkWithoutWaiting:
                // The caption is read from option 1, but the option itself is not selected here,
                // unlike in the other two cases.
                showRunModeCaption(window.modeOptionCaption(Group::WalkStart, 1));
                window.showTestKind(Kind::Walk);
                break;
            case settings::RunModeView::Continuous:
                window.showTestKind(Kind::Continuous);
                window.selectModeGroup(Group::WalkStart, 2);
                showRunModeCaption(window.modeOptionCaption(Group::WalkStart, 2));
                break;
        }
    });
}

// The reference labels show the analysis only while the reference distance is switched on.
void showReferenceDistance() {
    skipOnFailure([] {
        // The switch is read back from the window's check box, not from the record, so that box
        // must be set before this step.
        const int shown = common::paramWindow().displayCheck(5);
        common::MainWindowSettings& window = common::mainWindow();
        if (shown == 0) {
            window.hideReferenceDistance(settings::kWalkDistanceFrameCaption);
        } else {
            window.showReferenceDistance();
        }
    });
}

void loadBorgPrompts() {
    for (int i = 0; i <= 74; ++i) {
        // Copied outside the guard, so the global takes the stored minute mark even when the
        // window cannot show it.
        g_Borg_Input_Minutes[i] = Param_Record.Borg_Input_Minutes[i];
        skipOnFailure([i] {
            common::paramWindow().showBorgPromptMark(
                i, settings::borgPromptMark(Param_Record.Borg_Input_Minutes[i]));
        });
    }
}

void loadSoundTable() {
    for (int k = 0; k <= 9; ++k) {
        g_Sound_Volume[k] = Param_Record.Sound_Volume[k];
        g_Sound_Slider_Pct[k] = Param_Record.Sound_Slider_Pct[k];
        g_Sound_Off[k] = Param_Record.Sound_Off[k];
    }
}

void loadBorgWordsAndPopup() {
    for (int k = 0; k <= 11; ++k) {
        skipOnFailure([k] { common::paramWindow().showBorgWord(k, Param_Record.Borg_Words[k]); });
    }
    g_Borg_Auto_Popup = Param_Record.Borg_Auto_Popup;
    skipOnFailure([] { common::paramWindow().showBorgAutoPopup(g_Borg_Auto_Popup); });
}

// The knobs go into place before the on/off groups, so that a sound switched on here takes the
// volume of its stored knob position.
void showSounds() {
    // Entry 2 of the sound table decides the pulse sound, replacing whatever the global held;
    // loadSoundTable must therefore have run.
    g_Pulse_Sound_Off = g_Sound_Off[2];
    for (int k = 0; k <= 9; ++k) {
        skipOnFailure([&] {
            common::ParamWindowSettings& window = common::paramWindow();
            // The position depends on the slider's height in the window as well as on the stored
            // percentage, so it is worked out per slider and rounded to a whole number.
            const float top = settings::knobTop(static_cast<float>(window.soundSliderHeight(k)),
                                                g_Sound_Slider_Pct[k]);
            window.placeSoundKnob(k, qRound(top));
        });
    }
    for (int k = 0; k <= 9; ++k) {
        skipOnFailure([&] { common::paramWindow().selectSoundSwitch(k, g_Sound_Off[k]); });
    }
}

}  // namespace

void Settings_File_Get_IV() {
    selectSwitches();
    showRunMode();
    g_Stop_After_Recovery = Param_Record.Stop_After_Recovery;
    skipOnFailure([] { common::paramWindow().showStopAfterRecovery(g_Stop_After_Recovery); });
    showReferenceDistance();
    settings::loadPickListsIntoWindows();
    loadBorgPrompts();
    loadSoundTable();
    loadBorgWordsAndPopup();
    showSounds();
    // Cleared after the last control is set. The pick-list step lets pending events run, so
    // handlers can be called in the middle of the load and must still find the flag unchanged.
    g_Loading_Settings = 0;
}

}  // namespace Module1
