#include <QApplication>

#include "common/EventFlags.h"
#include "common/MainWindowSettings.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/SoundTable.h"
#include "settings/Form10.h"
#include "settings/ParamLoadControls.h"
#include "settings/ParamLoadRules_III_IV.h"
#include "settings/ParamLoad_III_IV.h"
#include "settings/ParamLoad_III_IV_Steps.h"
#include "settings/SoundSlider.h"
#include "store/ParamGlobals.h"

namespace Module1 {

namespace {

using settings::selectOption;
using shell::skipOnFailure;

void selectSwitches() {
    if (const std::optional<QString> chimes = settings::chimeText(g_Borg_Legs_Chime)) {
        skipOnFailure([&] { Forms::Form10().Combo108->setText(*chimes); });
    }
    const struct {
        platform::ControlArray<platform::OptionButton> Form10::*group;
        const int& value;
    } groups[] = {
        {&Form10::Option113, g_Start_Mat_On},
        {&Form10::Option105, g_Continuous_Hours},
        {&Form10::Option103, g_Rx_Data_Format},
        {&Form10::Option114, g_BT_Adapter_Off},
    };
    for (const auto& group : groups) {
        skipOnFailure([&] { selectOption(Forms::Form10().*group.group, group.value); });
    }
}

// The run mode that waits for the walk start enables the frame again at once. Disabling it only
// for that while shows nothing unless it takes the focus from a control in it or closes an open
// list, so an enabled frame is then left as it is.
bool disablingShows(const QWidget& frame) {
    if (!frame.isEnabled()) {
        return false;
    }
    const QWidget* focus = frame.window()->focusWidget();
    return (focus != nullptr && (focus == &frame || frame.isAncestorOf(focus))) ||
           QApplication::activePopupWidget() != nullptr;
}

void showRunModeCaption(const QString& optionCaption) {
    skipOnFailure(
        [&] { common::mainWindow().showRunModeCaption(settings::runModeCaption(optionCaption)); });
}

// Which walk-start choices the parameter window offers for the run mode, and the run-mode
// caption of the main window.
void showRunMode() {
    skipOnFailure([] {
        platform::Frame& frame = *Forms::Form10().Frame108;
        if (settings::runModeView(g_Run_Mode) != settings::RunModeView::WaitForWalkStart ||
            disablingShows(frame)) {
            frame.setEnabled(false);
        }
    });
    skipOnFailure([] {
        Form10& f10 = Forms::Form10();
        switch (settings::runModeView(g_Run_Mode)) {
            case settings::RunModeView::WaitForWalkStart: {
                platform::OptionButton& waiting = f10.Option110[g_Walk_Wait_At_Start != 0 ? 1 : 0];
                waiting.setValue(true);
                showRunModeCaption(waiting.caption());
                f10.Frame108->setEnabled(true);
                f10.Combo102->setEnabled(true);
                f10.Option200[Form10::kWalkTestOption].setValue(true);
                break;
            }
            case settings::RunModeView::WalkWithoutWaiting:
                showRunModeCaption(f10.Option108[1].caption());
                f10.Option200[Form10::kWalkTestOption].setValue(true);
                break;
            case settings::RunModeView::Continuous:
                f10.Option200[Form10::kContinuousOption].setValue(true);
                f10.Option108[2].setValue(true);
                showRunModeCaption(f10.Option108[2].caption());
                break;
        }
    });
}

// The reference labels show the analysis only while the reference distance is switched on.
void showReferenceDistance() {
    skipOnFailure([] {
        const int shown = Forms::Form10().Check5[5].value();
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
        g_Borg_Input_Minutes[i] = Param_Record.Borg_Input_Minutes[i];
        skipOnFailure([i] {
            Forms::Form10().Text10[i].setText(
                settings::borgPromptMark(Param_Record.Borg_Input_Minutes[i]));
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
        skipOnFailure([k] { Forms::Form10().Text1[k].setText(Param_Record.Borg_Words[k]); });
    }
    g_Borg_Auto_Popup = Param_Record.Borg_Auto_Popup;
    skipOnFailure([] { settings::setCheck(*Forms::Form10().Check2, g_Borg_Auto_Popup); });
}

// The knobs go into place before the on/off groups, so that a sound switched on here takes the
// volume of its stored knob position.
void showSounds() {
    g_Pulse_Sound_Off = g_Sound_Off[2];
    const platform::ControlArray<platform::SSPanel> Form10::*sliders[10] = {
        &Form10::SSPanel3,  &Form10::SSPanel4, &Form10::SSPanel5, &Form10::SSPanel6,
        &Form10::SSPanel7,  &Form10::SSPanel8, &Form10::SSPanel9, &Form10::SSPanel20,
        &Form10::SSPanel21, &Form10::SSPanel22};
    const platform::ControlArray<platform::OptionButton> Form10::*switches[10] = {
        &Form10::Option106, &Form10::Option102, &Form10::Option120, &Form10::Option121,
        &Form10::Option122, &Form10::Option123, &Form10::Option124, &Form10::Option125,
        &Form10::Option126, &Form10::Option127};
    for (int k = 0; k <= 9; ++k) {
        skipOnFailure([&] {
            const platform::ControlArray<platform::SSPanel>& slider = Forms::Form10().*sliders[k];
            const float top = settings::knobTop(static_cast<float>(slider[0].heightTwips()),
                                                g_Sound_Slider_Pct[k]);
            slider[1].setTopTwips(qRound(top));
        });
    }
    for (int k = 0; k <= 9; ++k) {
        skipOnFailure([&] { selectOption(Forms::Form10().*switches[k], g_Sound_Off[k]); });
    }
}

}  // namespace

void Settings_File_Get_IV() {
    selectSwitches();
    showRunMode();
    g_Stop_After_Recovery = Param_Record.Stop_After_Recovery;
    skipOnFailure([] { settings::setCheck(*Forms::Form10().Check102, g_Stop_After_Recovery); });
    showReferenceDistance();
    settings::loadPickListsIntoWindows();
    loadBorgPrompts();
    loadSoundTable();
    loadBorgWordsAndPopup();
    showSounds();
    g_Loading_Settings = 0;
}

}  // namespace Module1
