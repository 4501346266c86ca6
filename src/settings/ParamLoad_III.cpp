/*
 * Carries the third stretch of Param_Record into the global variables and the parameter, main and
 * report selection windows. Window calls are wrapped in skipOnFailure one small step at a time, so
 * that a failing control costs its own step and the load goes on. Most variables are assigned
 * outside the wrapper and so don't depend on a window. Settings_File_Get_III fixes the order,
 * because later captions are built from variables set earlier, and it ends by handing over to
 * settings::loadReceptionAndLiveModes.
 */
#include <span>

#include "analysis/Module1_BorgInput.h"
#include "common/MainWindowSettings.h"
#include "common/ParamWindowSettings.h"
#include "common/ReportChoiceSettings.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "settings/ParamLoadRules.h"
#include "settings/ParamLoadRules_III_IV.h"
#include "settings/ParamLoad_III_IV.h"
#include "settings/ParamLoad_III_IV_Steps.h"
#include "store/ParamGlobals.h"

namespace Module1 {

namespace {

using settings::trimmed;
using shell::skipOnFailure;
using Box = common::ParamWindowSettings::ModeBox;
using Group = common::ParamWindowSettings::ModeGroup;

void loadStandardScales() {
    const struct {
        qint16 field;
        int* variable;
        int label;
    } scales[] = {
        {Param_Record.Std_Scale_Spo2_High, &g_Std_Scale_Spo2_High, 12},
        {Param_Record.Std_Scale_Spo2_Low, &g_Std_Scale_Spo2_Low, 13},
        {Param_Record.Std_Scale_Pulse_High, &g_Std_Scale_Pulse_High, 14},
        {Param_Record.Std_Scale_Pulse_Low, &g_Std_Scale_Pulse_Low, 15},
    };
    for (const auto& scale : scales) {
        *scale.variable = scale.field;
        // Label 12, the upper SpO2 end of the scale, has a caption rule of its own; the other
        // three show the plain number.
        const QString caption = scale.label == 12 ? settings::scaleTopCaption(scale.field)
                                                  : settings::numberText(scale.field);
        skipOnFailure([&] { common::paramWindow().showScaleCaption(scale.label, caption); });
    }
}

// The lap pages carry the lap form of the test the main window holds, not a parameter.
void loadLapForm() {
    // Kept outside the wrapper, so the word is up to date even when the caption can't be shown.
    g_Test_Lap_Form_Word = settings::lapFormWord(g_Test_Lap_Form);
    skipOnFailure([] {
        common::mainWindow().showLapPagesCaption(settings::lapPagesCaption(g_Test_Lap_Form));
    });
}

void loadListThinning() {
    skipOnFailure([] {
        common::paramWindow().showModeBox(Box::ListThinning,
                                          settings::signedNumberText(Param_Record.List_Thinning));
    });
    // Assigned after the box and outside its step: the stored value stands even if the box fails
    // or its handler writes the variable. The box text is therefore built from the record and not
    // from this variable.
    g_List_Thinning = Param_Record.List_Thinning;
}

// Each list takes its stored entries up to the first empty one. The texts pass through the
// scratch label, which keeps the last one.
void loadPickLists() {
    // A row's position is also the list's index in g_Pick_Lists, so the rows must keep this order.
    // The number is the most entries taken from that list.
    const struct {
        std::span<const QString> field;
        int lastRow;
    } lists[7] = {
        {Param_Record.Department_Names, 30}, {Param_Record.Therapist_Names, 30},
        {Param_Record.Doctor_Names, 30},     {Param_Record.Diagnosis_Names, 30},
        {Param_Record.Walk_Comments, 20},    {Param_Record.Walk_Prompts_1, 20},
        {Param_Record.Walk_Prompts_2, 10},
    };
    for (int list = 0; list < 7; ++list) {
        const QStringList rows = settings::storedPickRows(lists[list].field, lists[list].lastRow);
        for (int i = 0; i < rows.size(); ++i) {
            // The global lists count from 1: the first stored entry goes to element 1, and element
            // 0 is not written here.
            g_Pick_Lists[list][i + 1] = rows.at(i);
        }
        // A list that ended early was stopped by an empty entry, so empty text is what passed
        // last. With 12 of 30 entries the label becomes empty; with all 30 it shows the thirtieth.
        // A full list has at least 10 rows, so last() always finds one.
        const QString lastPassed = rows.size() < lists[list].lastRow ? QString() : rows.last();
        skipOnFailure([&] { common::paramWindow().showScratchCaption(lastPassed); });
    }
}

// A test opened with its walk-test graph keeps its own phase lengths; the captions follow the
// lengths in force either way, the boxes always show the stored texts.
void loadPhaseLengths() {
    skipOnFailure([] {
        const bool panelVisible = common::mainWindow().livePanelVisible();
        if (settings::phaseLengthsKept(panelVisible, g_List_Col)) {
            // Leaves only this lambda. The captions and boxes below are still brought up to date,
            // but from the lengths the test brought with it.
            return;
        }
        g_Pre_Rest_Minutes = settings::phaseLength(Param_Record.Pre_Rest_Minutes, "3");
        g_Walk_Minutes = settings::phaseLength(Param_Record.Walk_Minutes, "6");
        g_Post_Rest_Minutes = settings::phaseLength(Param_Record.Post_Rest_Minutes, "3");
    });
    skipOnFailure([] {
        // Built from the variables, so this must follow the step that may replace them. If an
        // opened test walked 10 minutes and 6 are stored, the captions use 10 while the box shows
        // 6.
        common::mainWindow().showPhaseFrameCaption(
            settings::phaseFrameCaption(g_Pre_Rest_Minutes, g_Walk_Minutes, g_Post_Rest_Minutes));
    });
    skipOnFailure([] {
        common::mainWindow().showPhaseLabels(settings::phaseLabelCaption(g_Pre_Rest_Minutes),
                                             settings::phaseLabelCaption(g_Walk_Minutes),
                                             settings::phaseLabelCaption(g_Post_Rest_Minutes));
    });
    skipOnFailure([] {
        common::ParamWindowSettings& window = common::paramWindow();
        window.showModeBox(Box::PreRestMinutes, trimmed(Param_Record.Pre_Rest_Minutes));
        window.showModeBox(Box::WalkMinutes, trimmed(Param_Record.Walk_Minutes));
        window.showModeBox(Box::PostRestMinutes, trimmed(Param_Record.Post_Rest_Minutes));
    });
}

// The code is always taken, but the check variable and the check box change only when the rule
// gives a value for them; otherwise they keep their state. Both int parameters are references to
// the caller's globals.
void loadBorgDisplay(qint16 stored, int& code, int& check, int box) {
    const settings::BorgDisplay display = settings::borgDisplay(stored);
    code = display.code;
    if (display.checkVariable) {
        check = *display.checkVariable;
    }
    if (display.checkBox) {
        skipOnFailure([&] { common::paramWindow().showDisplayCheck(box, *display.checkBox); });
    }
}

void loadWalkStart() {
    g_Walk_Start_Offset = settings::walkStartOffset(Param_Record.Walk_Start_Offset);
    skipOnFailure([] {
        common::paramWindow().showModeBox(Box::WalkStartOffset,
                                          trimmed(Param_Record.Walk_Start_Offset));
    });
    // Only 0 and 1 are acted on. Any other stored value leaves the selection, g_Start_By_Time and
    // the caption as they were.
    switch (Param_Record.Start_By_Time) {
        case 0:
            skipOnFailure([] { common::paramWindow().selectModeGroup(Group::WalkStartByTime, 0); });
            g_Start_By_Time = 0;
            skipOnFailure([] {
                common::mainWindow().showWalkStartCaption(settings::kSensorWalkStartCaption);
            });
            break;
        case 1:
            skipOnFailure([] { common::paramWindow().selectModeGroup(Group::WalkStartByTime, 1); });
            g_Start_By_Time = 1;
            // Cuts the clock text at its first NUL and trims the rest, so "09:30" followed by a
            // NUL and leftovers becomes "09:30". Text without a NUL is only trimmed. The variable
            // itself is tidied; no record field is read.
            g_Walk_Start_Clock = trimmed(g_Walk_Start_Clock.section(QChar(u'\0'), 0, 0));
            break;
        default:
            break;
    }
    g_Sensor_Setting = Param_Record.Sensor_Setting;
    skipOnFailure([] {
        common::paramWindow().showModeBox(Box::Sensor, settings::numberText(g_Sensor_Setting));
    });
}

// The report selection window's own click handling runs for every box that changes.
void loadReportSelection() {
    for (int i = 0; i < 30; ++i) {
        // Each box has its own step, so one that fails doesn't keep the remaining ones from being
        // set.
        skipOnFailure([i] {
            common::reportChoiceWindow().showReportCheck(i, Param_Record.Report_Checks[i]);
        });
    }
    // Set after all thirty boxes, so the stored group is what remains once their click handling
    // has run.
    g_Report_Group = Param_Record.Report_Group;
    skipOnFailure([] { common::reportChoiceWindow().showReportGroup(g_Report_Group); });
}

}  // namespace

void Settings_File_Get_III() {
    loadStandardScales();
    loadLapForm();
    loadListThinning();
    loadPickLists();
    loadPhaseLengths();
    loadBorgDisplay(Param_Record.Borg_Chest_Display, g_Borg_Chest_Display, g_Borg_Chest_Check, 2);
    loadBorgDisplay(Param_Record.Borg_Leg_Display, g_Borg_Leg_Display, g_Borg_Leg_Check, 13);
    // Takes no arguments, so both Borg settings are loaded before it is called.
    Borg_Input_Enable();
    loadWalkStart();
    loadReportSelection();
    settings::loadReceptionAndLiveModes();
}

}  // namespace Module1
