/*
 * Loads the reception, start mat, alarm sound and live-test settings in two phases: the first
 * functions copy Param_Record into global variables, and the later ones show those variables in
 * the parameter window. Because the display functions read the variables and not the record,
 * loadReceptionAndLiveModes must keep the copying first. Window calls go through skipOnFailure, so
 * a control that fails doesn't stop the rest of the load. The run mode is the one setting that a
 * running test can hold back.
 */
#include "common/LiveRunState.h"
#include "common/LiveSoundRules.h"
#include "common/MainWindowSettings.h"
#include "common/ParamWindowSettings.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "settings/ParamLoadRules.h"
#include "settings/ParamLoadRules_III_IV.h"
#include "settings/ParamLoad_III_IV_Steps.h"
#include "store/MatBaudField.h"
#include "store/ParamGlobals.h"
#include "store/ParamRestoreLoad.h"

namespace settings {

namespace {

using shell::skipOnFailure;
using Box = common::ParamWindowSettings::ModeBox;
using Group = common::ParamWindowSettings::ModeGroup;

// Touches no window; the values with a control are shown later by showAdapterAndMatValues and
// selectModeGroups. A field added here needs an entry there to become visible.
void copyAdapterMatAndAlarm() {
    g_Alarm_Wait_Sec = Param_Record.Alarm_Wait_Sec;
    g_Rx_Error_Wait_Sec = Param_Record.Rx_Error_Wait_Sec;
    g_Mat_Com_Port = Param_Record.Mat_Com_Port;
    g_Mat_Stop_Bits = Param_Record.Mat_Stop_Bits;
    // The one field here that is converted and not copied: the variable holds the resulting rate,
    // and that rate is what the box shows later.
    g_Mat_Baud = store::matBaudRate(Param_Record.Mat_Baud);
    g_Mat_Data_Bits = Param_Record.Mat_Data_Bits;
    g_Mat_Parity = Param_Record.Mat_Parity;
    g_Display_Interval_Sec = Param_Record.Display_Interval_Sec;
    g_Comm_Interval_Sec = Param_Record.Comm_Interval_Sec;
    g_File_Join_Limit = Param_Record.File_Join_Limit;
    g_Alarm1_Off = Param_Record.Alarm1_Off;
}

// A file name is its text before the first NUL, trimmed; it is not checked against the list.
// A name that would reach outside the program folder is dropped: the sound then plays nothing.
void loadSoundFiles() {
    using Sound = common::ParamWindowSettings::SoundFile;
    // The members are references, so the loop reads the record directly and writes straight into
    // the global names.
    const struct {
        const QString& field;
        QString& variable;
        Sound box;
    } files[] = {
        {Param_Record.Alarm1_Sound_File, g_Alarm1_Sound_File, Sound::Alarm1},
        {Param_Record.Alarm2_Sound_File, g_Alarm2_Sound_File, Sound::Alarm2},
        {Param_Record.Pulse_Sound_File, g_Pulse_Sound_File, Sound::Pulse},
    };
    for (const auto& file : files) {
        // A name that is refused becomes empty text, which replaces the earlier name and doesn't
        // leave it in force.
        const QString name = live::parameterSoundFile(file.field).value_or(QString());
        file.variable = name;
        // The name was already assigned above, so it stands if the window fails. Otherwise the
        // variable ends with the text the window returns, which may differ from the one passed in.
        skipOnFailure([&] { file.variable = common::paramWindow().showSoundFile(file.box, name); });
    }
}

void loadLiveTestModes() {
    g_Rest_Timing_Off = Param_Record.Rest_Timing_Off;
    g_Borg_Chest_Mode = Param_Record.Borg_Chest_Mode;
    g_Borg_Legs_Mode = Param_Record.Borg_Legs_Mode;
    g_Lap_Timing_Off = Param_Record.Lap_Timing_Off;
    g_Rx_Maker_Kind = Param_Record.Rx_Maker_Kind;
    g_Walk_Start_Mode = Param_Record.Walk_Start_Mode;
    skipOnFailure(
        [] { common::paramWindow().selectModeGroup(Group::WalkStart, g_Walk_Start_Mode); });
    // A kind without a text leaves the box as it is, although the variable has already taken the
    // stored value.
    if (const std::optional<QString> maker = makerText(g_Rx_Maker_Kind)) {
        skipOnFailure([&] { common::paramWindow().showModeBox(Box::Maker, *maker); });
    }
    g_Auto_Stop_Off = Param_Record.Auto_Stop_Off;
    g_Start_Mat_On = Param_Record.Start_Mat_On;
    g_Continuous_Hours = Param_Record.Continuous_Hours;
    g_Retry_Window_Sec = Param_Record.Retry_Window_Sec;
    g_Borg_Chest_Chime = Param_Record.Borg_Chest_Chime;
    g_Borg_Legs_Chime = Param_Record.Borg_Legs_Chime;
}

// A running live test keeps its run mode; a restore from the backup takes it unless the test
// still waits to start.
void loadRunModeAndWaiting() {
    skipOnFailure([] {
        // The caption is read inside the guarded step, so if that fails the present run mode
        // stays. The settings after this step are taken whether or not a test is running.
        if (!runModeKept(live::startButtonCaption(), store::isRestoreLoad())) {
            g_Run_Mode = Param_Record.Run_Mode;
        }
    });
    g_Walk_Wait_At_Start = Param_Record.Walk_Wait_At_Start;
    skipOnFailure(
        [] { common::paramWindow().selectModeGroup(Group::WalkWaiting, g_Walk_Wait_At_Start); });
    g_Rx_Data_Format = Param_Record.Rx_Data_Format;
    g_Rx_Threshold = Param_Record.Rx_Threshold;
    g_BT_Adapter_Off = Param_Record.BT_Adapter_Off;
}

// The parity shows as its index, not its letter.
void showAdapterAndMatValues() {
    // The texts are made when the table is built, so all six variables must be loaded by then. The
    // error wait alone uses the signed form of the number.
    const struct {
        int label;
        QString text;
    } labels[] = {
        {5, numberText(g_Alarm_Wait_Sec)},       {12, signedNumberText(g_Rx_Error_Wait_Sec)},
        {0, numberText(g_Display_Interval_Sec)}, {6, numberText(g_Mat_Com_Port)},
        {7, numberText(g_Mat_Stop_Bits)},        {8, numberText(g_Comm_Interval_Sec)},
    };
    for (const auto& label : labels) {
        skipOnFailure([&] { common::paramWindow().showReceptionValue(label.label, label.text); });
    }
    // The baud rate goes to a mode box, unlike the other mat values, which go to numbered labels.
    skipOnFailure([] { common::paramWindow().showModeBox(Box::MatBaud, numberText(g_Mat_Baud)); });
    skipOnFailure([] { common::paramWindow().showReceptionValue(9, numberText(g_Mat_Data_Bits)); });
    skipOnFailure([] { common::paramWindow().showReceptionValue(10, numberText(g_Mat_Parity)); });
}

// The table holds references, so each value is read at the moment of its selection. If the handler
// of one selection changes a variable further down, the changed value is what gets selected.
void selectModeGroups() {
    const struct {
        Group group;
        const int& value;
    } groups[] = {
        {Group::FileJoinLimit, g_File_Join_Limit}, {Group::Alarm1Off, g_Alarm1_Off},
        {Group::RestTimingOff, g_Rest_Timing_Off}, {Group::BorgChestMode, g_Borg_Chest_Mode},
        {Group::BorgLegsMode, g_Borg_Legs_Mode},   {Group::LapTimingOff, g_Lap_Timing_Off},
        {Group::AutoStopOff, g_Auto_Stop_Off},
    };
    for (const auto& group : groups) {
        skipOnFailure([&] { common::paramWindow().selectModeGroup(group.group, group.value); });
    }
}

void showStopRetryAndChime() {
    // Stopping after recovery is enabled for 0 and disabled for 1; any other value leaves the
    // control's state alone.
    if (g_Auto_Stop_Off == 0 || g_Auto_Stop_Off == 1) {
        skipOnFailure([] { common::paramWindow().enableStopAfterRecovery(g_Auto_Stop_Off == 0); });
    }
    skipOnFailure([] {
        common::paramWindow().showModeBox(Box::RetryWindow, retryWindowText(g_Retry_Window_Sec));
    });
    // Only the chest chime has a box here; the legs chime was copied to its variable and is not
    // shown by this function. A chime value without a text leaves the box unchanged.
    if (const std::optional<QString> chimes = chimeText(g_Borg_Chest_Chime)) {
        skipOnFailure([&] { common::paramWindow().showModeBox(Box::ChestChime, *chimes); });
    }
}

}  // namespace

// The first four calls fill the variables and the last three display them. Moving a display call
// forward would show values from before this load.
void loadReceptionAndLiveModes() {
    copyAdapterMatAndAlarm();
    loadSoundFiles();
    loadLiveTestModes();
    loadRunModeAndWaiting();
    showAdapterAndMatValues();
    selectModeGroups();
    showStopRetryAndChime();
}

}  // namespace settings
