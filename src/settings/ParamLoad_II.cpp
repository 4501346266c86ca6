/*
 * Copies the second stretch of Param_Record into the program's global variables and shows the
 * values in the parameter window, with some captions in the main window. Settings_File_Get_II runs
 * the groups one after another, and a group mostly goes from record field to variable to control.
 * The record must already be filled, and g_Sex must be that of the current patient, because the
 * standard lap time, distance and speed captions depend on it. Since changing a control can run
 * its handler, several groups raise a flag around the change, and a restore from the backup is
 * treated differently for the screen sizes and the hypoxia boxes.
 */
#include <QString>

#include "common/EventFlags.h"
#include "common/MainWindowSettings.h"
#include "common/ParamWindowSettings.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "settings/ParamLoadRules.h"
#include "settings/ParamLoad_I_II.h"
#include "store/ParamGlobals.h"
#include "store/ParamRestoreLoad.h"
#include "store/ShownTest.h"
#include "store/TestSave.h"

namespace Module1 {

namespace {

using settings::numberText;
using settings::trimmed;
using Box = common::ParamWindowSettings::ModeBox;
using Group = common::ParamWindowSettings::ModeGroup;
using LapCheck = common::ParamWindowSettings::LapCheck;
using Row = common::ParamWindowSettings::BoxRow;

// Names of items No13..No20 and the input kind of all twenty items. The two buttons of an item
// share a frame, so setting them in index order leaves "文字" on when both elements are 1.
void applyFreeItems() {
    // Goes on where Settings_File_Get_I stops at item 12, with the same index arithmetic. Item 13
    // reads name 10 and goes to box 18 and frame 15; item 20 reads name 17 and goes to box 25 and
    // frame 22.
    for (int item = 13; item <= 20; ++item) {
        settings::showFreeItemName(Param_Record.Free_Item_Names[item - 3], item + 5, item + 2);
    }
    common::ParamWindowSettings& window = common::paramWindow();
    // Stays at 1 across all forty button changes, two for each of the twenty items. Nothing lowers
    // it but the line after the loop, so an early return added in between would leave it raised.
    g_Filling_Free_Items = 1;
    for (int i = 0; i < 40; ++i) {
        g_Free_Item_Kind[i] = Param_Record.Free_Item_Kind[i];
        window.showFreeItemButton(i, settings::freeItemButtonOn(g_Free_Item_Kind[i]));
    }
    g_Filling_Free_Items = 0;
}

void applyDisplaySwitches() {
    common::ParamWindowSettings& window = common::paramWindow();
    g_Baseline_Method = Param_Record.Baseline_Method;
    window.selectModeGroup(Group::BaselineMethod, g_Baseline_Method);
    // A method without a caption of its own leaves the main window's text as it stands; the
    // variable and the selection have already taken the stored value.
    if (const auto caption = settings::restReferenceCaption(g_Baseline_Method)) {
        common::mainWindow().showRestReferenceCaption(*caption);
    }
    g_Lap_Dual_Display = Param_Record.Lap_Dual_Display;
    window.showLapCheck(LapCheck::DualDisplay, g_Lap_Dual_Display);
    g_Lap_Display_Mode = Param_Record.Lap_Display_Mode;
    window.selectModeGroup(Group::LapDisplayMode, g_Lap_Display_Mode);
    g_Walk_Prompt_Text_Mode = Param_Record.Walk_Prompt_Text_Mode;
    window.selectModeGroup(Group::WalkPromptTextMode, g_Walk_Prompt_Text_Mode);
    g_Show_Pretest_Guide = Param_Record.Show_Pretest_Guide;
    // The number picks one check box of a row shared by the whole load. Box 5 is set in
    // applyReferenceDistance, 7 to 10 in the first stretch, and 2 and 13 in the third, so a new
    // switch needs a number not yet taken.
    window.showDisplayCheck(11, g_Show_Pretest_Guide);
    g_Show_Comment_Mark = Param_Record.Show_Comment_Mark;
    window.showDisplayCheck(12, g_Show_Comment_Mark);
    g_Show_Recovery_Markers = Param_Record.Show_Recovery_Markers;
    window.showDisplayCheck(3, g_Show_Recovery_Markers);
    g_Show_Spo2_Base_Line = Param_Record.Show_Spo2_Base_Line;
    window.showDisplayCheck(6, g_Show_Spo2_Base_Line);
    g_Show_Recovery_Ref_Lines = Param_Record.Show_Recovery_Ref_Lines;
    window.showDisplayCheck(0, g_Show_Recovery_Ref_Lines);
}

void applyRtCaptureAndWalkOptions() {
    common::ParamWindowSettings& window = common::paramWindow();
    window.showModeBox(Box::RtClockCorrection, trimmed(Param_Record.Rt_Clock_Correction));
    // The box shows the interval the operator chose, so that a save keeps it.
    g_RT_Capture_Interval = Param_Record.Rt_Capture_Interval;
    // The variable keeps the stored interval as it is; only the box text is worked out together
    // with g_Device_Interval_Sec, which is read here and not set.
    window.showModeBox(Box::RtCaptureInterval,
                       settings::rtIntervalText(settings::shownRtCaptureInterval(
                           g_RT_Capture_Interval, g_Device_Interval_Sec)));
    g_Borg_Scale_Max = Param_Record.Borg_Scale_Max;
    window.selectModeGroup(Group::BorgScaleMax, g_Borg_Scale_Max);
    g_Walk_Data_Import_Mode = Param_Record.Walk_Data_Import_Mode;
    window.selectModeGroup(Group::WalkDataImport, g_Walk_Data_Import_Mode);
    g_Walk_Stop_Mode = Param_Record.Walk_Stop_Mode;
    window.selectModeGroup(Group::WalkStopMode, g_Walk_Stop_Mode);
}

// The screen-size handlers clear the loading flag when they find it raised, so it is raised
// around each selection; from here to the end of the load it stays down. A restore leaves the
// flag to the handlers: it falls only where a selection changes.
void applyScreenSizes() {
    common::ParamWindowSettings& window = common::paramWindow();
    const bool restoring = store::isRestoreLoad();
    if (!restoring) {
        g_Loading_Settings = 1;
    }
    g_Screen_Mode = Param_Record.Screen_Mode;
    window.selectModeGroup(Group::ScreenSize, g_Screen_Mode);
    g_RT_Screen_Size = g_Screen_Mode;
    if (!restoring) {
        // The first selection may have lowered the flag through its handler, or left it up because
        // nothing changed. Either way it stands at 1 again before the second selection.
        g_Loading_Settings = 0;
        g_Loading_Settings = 1;
    }
    g_Menu_Screen_Mode = Param_Record.Menu_Screen_Mode;
    window.selectModeGroup(Group::MenuScreenSize, g_Menu_Screen_Mode);
    // Lowered by hand as well, because a selection that stays the same runs no handler that would
    // do it.
    if (!restoring) {
        g_Loading_Settings = 0;
    }
}

// The table copies all fifteen fields before the first box is filled, so a handler run by one box
// can't alter the values still to come. The box numbers don't follow the order of the rows: the
// first row fills box 2 and the fourth box 0.
void applyHypoxiaIndex() {
    common::ParamWindowSettings& window = common::paramWindow();
    const struct {
        qint16 field;
        int* variable;
        int box;
    } steps[] = {
        {Param_Record.Desat_Count1_Limit, &g_Desat_Count1_Limit, 2},
        {Param_Record.Desat_Width, &g_Desat_Width_Sec, 1},
        {Param_Record.Desat_Count2_Limit, &g_Desat_Count2_Limit, 3},
        {Param_Record.Spo2_Drop_1, &g_Spo2_Drop_1, 0},
        {Param_Record.Desat_Graph_Scale_Max, &g_Desat_Graph_Scale_Max, 4},
        {Param_Record.Spo2_Drop_2, &g_Spo2_Drop_2, 5},
        {Param_Record.Spo2_Drop_3, &g_Spo2_Drop_3, 6},
        {Param_Record.Pulse_Rise_1, &g_Pulse_Rise_1, 7},
        {Param_Record.Pulse_Rise_2, &g_Pulse_Rise_2, 8},
        {Param_Record.Pulse_Rise_3, &g_Pulse_Rise_3, 9},
        {Param_Record.Spo2_Ref_1, &g_Spo2_Ref_1, 10},
        {Param_Record.Pulse_Ref_1, &g_Pulse_Ref_1, 11},
        {Param_Record.Data_Mask_Minutes, &g_Data_Mask_Minutes, 12},
        {Param_Record.Spo2_Ref_2, &g_Spo2_Ref_2, 13},
        {Param_Record.Pulse_Ref_2, &g_Pulse_Ref_2, 14},
    };
    const bool restoring = store::isRestoreLoad();
    for (const auto& step : steps) {
        *step.variable = step.field;
        // A restore keeps the box text of a reference value II of 0.
        if (restoring && (step.box == 13 || step.box == 14) && *step.variable == 0) {
            // Only the box is passed over; the variable has already become 0. In an ordinary load
            // the same 0 goes on to the box.
            continue;
        }
        window.showBoxRow(Row::HypoxiaIndex, step.box, numberText(*step.variable));
    }
    g_Desat_Width_Auto = Param_Record.Desat_Width_Auto;
    window.selectModeGroup(Group::DesatWidthAuto, g_Desat_Width_Auto);
    // Box 1 is the desaturation width filled in the loop above. It takes input only when the
    // stored mode is 0; with 1, or any other value, it is closed.
    window.enableBoxRow(Row::HypoxiaIndex, 1, g_Desat_Width_Auto == 0);
    // The selection raises no click when it stays, so the sentences are brought up to date here.
    if (g_Desat_Width_Auto == 0 || g_Desat_Width_Auto == 1) {
        window.showDesaturationWidth();
    }
}

// The switches whose own handling would warn or refuse are held off while they are set.
void applyReferenceDistance() {
    common::ParamWindowSettings& window = common::paramWindow();
    g_Distance_Formula = Param_Record.Distance_Formula;
    // The flag is set to 1 and back to 0 around each control by itself, without remembering its
    // earlier value. A caller that held it raised would find it down afterwards, so this function
    // must not run inside such a stretch.
    g_Suppress_Events = 1;
    window.selectModeGroup(Group::DistanceFormula, g_Distance_Formula);
    g_Suppress_Events = 0;
    g_Walk_Report_Layout = Param_Record.Walk_Report_Layout;
    g_Suppress_Events = 1;
    window.selectModeGroup(Group::WalkReportLayout, g_Walk_Report_Layout);
    g_Suppress_Events = 0;
    g_Show_Ref_Distance = Param_Record.Show_Ref_Distance;
    g_Suppress_Events = 1;
    window.showDisplayCheck(5, g_Show_Ref_Distance);
    g_Suppress_Events = 0;
}

// A stored test shown off the live panel was walked on its own course: its lap captions hold
// it (an edit of the box changes the setting alone) and keep it, and so do its laps, its
// reports and its next save. The box always shows the setting.
bool keepsShownTestLaps(const common::MainWindowSettings& window) {
    // All three conditions must hold. The last one makes sure there is a length to keep: when none
    // can be read from the caption, the stored setting is used instead.
    return store::shownKind(window.shownTestKindCaption()) == store::ShownKind::Stored &&
           !window.livePanelVisible() &&
           !settings::lapLengthFromCaption(window.lapLengthCaption()).isEmpty();
}

// The setting is always put in the box first, and only then is it decided which length is in
// force. With 50 stored and a shown test whose caption holds 30, the box shows 50, g_Lap_Length
// ends at 30 and the caption stays untouched.
void applyLapLength() {
    g_Lap_Length = trimmed(Param_Record.Lap_Length);
    common::paramWindow().showBoxRow(Row::LapLength, 0, g_Lap_Length);
    common::MainWindowSettings& window = common::mainWindow();
    if (keepsShownTestLaps(window)) {
        g_Lap_Length = settings::lapLengthFromCaption(window.lapLengthCaption());
        return;
    }
    window.showLapLengthCaption(settings::lapLengthCaption(g_Lap_Length));
}

// The boxes show the stored values of both sexes; the variables and the main window's
// captions take those of the current patient's sex.
void applyStandardLapTime() {
    common::ParamWindowSettings& window = common::paramWindow();
    const bool male = g_Sex == 0;
    // A reference to the global of the patient's sex, so the assignment below changes that one
    // only. Sex 0 is male and any other value takes the female side; the variable of the other sex
    // keeps what it held.
    QString& bySex = male ? g_Std_Lap_Time_Male : g_Std_Lap_Time_Female;
    bySex = trimmed(male ? Param_Record.Std_Lap_Time_Male : Param_Record.Std_Lap_Time_Female);
    window.showBoxRow(Row::StdLapTime, male ? 0 : 1, bySex);
    common::mainWindow().showStdLapTimeCaption(settings::stdLapTimeCaption(bySex));
    // Both boxes are filled from the record, which gives the other sex its text and writes the
    // first box a second time.
    window.showBoxRow(Row::StdLapTime, 0, trimmed(Param_Record.Std_Lap_Time_Male));
    window.showBoxRow(Row::StdLapTime, 1, trimmed(Param_Record.Std_Lap_Time_Female));
    // Taken from the record again and not from bySex, so a change made to that variable while the
    // boxes were being filled would not carry over.
    g_Std_Lap_Time =
        trimmed(male ? Param_Record.Std_Lap_Time_Male : Param_Record.Std_Lap_Time_Female);
}

// Boxes 0 and 1 hold the male upper and lower limits, 2 and 3 the female ones. The female limits
// have variables of their own that are set for either sex, while the male limits reach a variable
// here only when the patient is male.
void applyStandardDistance() {
    common::ParamWindowSettings& window = common::paramWindow();
    const bool male = g_Sex == 0;
    window.showBoxRow(Row::StdDistance, 0, trimmed(Param_Record.Std_Distance_Male_Upper));
    window.showBoxRow(Row::StdDistance, 1, trimmed(Param_Record.Std_Distance_Male_Lower));
    g_Std_Distance_Female_Upper = trimmed(Param_Record.Std_Distance_Female_Upper);
    window.showBoxRow(Row::StdDistance, 2, g_Std_Distance_Female_Upper);
    g_Std_Distance_Female_Lower = trimmed(Param_Record.Std_Distance_Female_Lower);
    window.showBoxRow(Row::StdDistance, 3, g_Std_Distance_Female_Lower);
    g_Std_Distance_Upper = trimmed(male ? Param_Record.Std_Distance_Male_Upper
                                        : Param_Record.Std_Distance_Female_Upper);
    g_Std_Distance_Lower = trimmed(male ? Param_Record.Std_Distance_Male_Lower
                                        : Param_Record.Std_Distance_Female_Lower);
    // Read back from the boxes of the patient's sex, not from the variables.
    const QString caption =
        settings::stdDistanceCaption(window.boxRowText(Row::StdDistance, male ? 1 : 3),
                                     window.boxRowText(Row::StdDistance, male ? 0 : 2));
    // The lower limit goes into the caption first: boxes 1 and 0 for a male patient, 3 and 2 for a
    // female one. All four boxes must therefore be filled before the caption is built.
    common::mainWindow().showStdDistanceCaption(caption);
}

void applyAreaRangesAndLapForm() {
    common::ParamWindowSettings& window = common::paramWindow();
    g_Suppress_Events = 1;
    g_Area_Drop_Range_1 = Param_Record.Area_Drop_Range_1;
    window.showBoxRow(Row::AreaDropRange, 0, numberText(g_Area_Drop_Range_1));
    g_Area_Drop_Range_2 = Param_Record.Area_Drop_Range_2;
    window.showBoxRow(Row::AreaDropRange, 1, numberText(g_Area_Drop_Range_2));
    g_Suppress_Events = 0;

    g_Lap_Measure_Form = Param_Record.Lap_Measure_Form;
    // Any other stored value still reaches the variable, but leaves the selection and the state of
    // the automatic start check as they were.
    if (g_Lap_Measure_Form == 0 || g_Lap_Measure_Form == 1) {
        window.selectModeGroup(Group::LapMeasureForm, g_Lap_Measure_Form);
        // Automatic start can be changed only with form 0. Its stored state is shown below for
        // form 1 too, in a check that is then disabled.
        window.enableLapCheck(LapCheck::AutoStart, g_Lap_Measure_Form == 0);
    }
    g_Lap_Auto_Start = Param_Record.Lap_Auto_Start;
    window.showLapCheck(LapCheck::AutoStart, g_Lap_Auto_Start);
    g_Std_Speed_Unit = Param_Record.Std_Speed_Unit;
    // One stored field feeds both units, so after a load the lap speed and the standard speed
    // share the same unit.
    g_Lap_Speed_Unit = Param_Record.Std_Speed_Unit;
    window.selectModeGroup(Group::SpeedUnit, g_Std_Speed_Unit);
}

// Even boxes hold km/h and odd ones m/min, with 0 and 1 for male and 2 and 3 for female. The two
// units are stored as separate texts, and neither is calculated from the other here.
void applyStandardSpeeds() {
    common::ParamWindowSettings& window = common::paramWindow();
    const bool male = g_Sex == 0;
    QString& kmh = male ? g_Std_Speed_Kmh_Male : g_Std_Speed_Kmh_Female;
    kmh = trimmed(male ? Param_Record.Std_Speed_Kmh_Male : Param_Record.Std_Speed_Kmh_Female);
    window.showBoxRow(Row::StdSpeed, male ? 0 : 2, kmh);
    common::mainWindow().showStdSpeedKmhCaption(settings::stdSpeedKmhCaption(kmh));
    QString& mmin = male ? g_Std_Speed_Mmin_Male : g_Std_Speed_Mmin_Female;
    mmin = trimmed(male ? Param_Record.Std_Speed_Mmin_Male : Param_Record.Std_Speed_Mmin_Female);
    window.showBoxRow(Row::StdSpeed, male ? 1 : 3, mmin);
    common::mainWindow().showStdSpeedMminCaption(settings::stdSpeedMminCaption(mmin));

    // Now all four boxes are filled from the record whatever the sex, including the two of the
    // other sex that the steps above left out.
    window.showBoxRow(Row::StdSpeed, 0, trimmed(Param_Record.Std_Speed_Kmh_Male));
    window.showBoxRow(Row::StdSpeed, 1, trimmed(Param_Record.Std_Speed_Mmin_Male));
    window.showBoxRow(Row::StdSpeed, 2, trimmed(Param_Record.Std_Speed_Kmh_Female));
    window.showBoxRow(Row::StdSpeed, 3, trimmed(Param_Record.Std_Speed_Mmin_Female));
    // The speeds in force come from the record and not from the boxes or the by-sex variables, in
    // the same way as the standard lap time.
    g_Std_Speed_Kmh =
        trimmed(male ? Param_Record.Std_Speed_Kmh_Male : Param_Record.Std_Speed_Kmh_Female);
    g_Std_Speed_Mmin =
        trimmed(male ? Param_Record.Std_Speed_Mmin_Male : Param_Record.Std_Speed_Mmin_Female);
}

}  // namespace

// The place of applyScreenSizes matters: in an ordinary load it leaves g_Loading_Settings at 0, so
// the groups after it run with the flag down, while those before it run with the value the caller
// left.
void Settings_File_Get_II() {
    applyFreeItems();
    applyDisplaySwitches();
    applyRtCaptureAndWalkOptions();
    applyScreenSizes();
    applyHypoxiaIndex();
    applyReferenceDistance();
    applyLapLength();
    applyStandardLapTime();
    applyStandardDistance();
    applyAreaRangesAndLapForm();
    applyStandardSpeeds();
}

}  // namespace Module1
