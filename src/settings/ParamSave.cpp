/*
 * Collects the current settings from globals and loaded windows into a working record, writes that
 * to the parameter file and makes it the record in memory. The working record starts from the
 * file's content, so a field that no step sets, or whose window is not loaded, goes back as it was
 * read. Settings_File_Put runs the steps; those that read the parameter window are left out when
 * it is not loaded. The pairing PIN is set aside early and offered to the credential store after
 * the values are collected, then the file is written and messages come last.
 */
#include "settings/ParamSave.h"

#include <QString>
#include <optional>

#include "common/LongRecWindowSettings.h"
#include "common/MainWindowSettings.h"
#include "common/PairingMaskTexts.h"
#include "common/PairingWindowSettings.h"
#include "common/ParamWindowSettings.h"
#include "common/ProgramFolders.h"
#include "common/ReportChoiceSettings.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/SoundTable.h"
#include "common/StoreMessages.h"
#include "settings/ParamSaveFailure.h"
#include "settings/ParamSaveRules.h"
#include "settings/PinKeptNotice.h"
#include "store/MatBaudField.h"
#include "store/PairingPinStore.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using shell::skipOnFailure;
using Record = store::Param_Record;
using Box = common::ParamWindowSettings::ModeBox;
using Formula = common::ParamWindowSettings::Formula;
using Group = common::ParamWindowSettings::ModeGroup;
using Row = common::ParamWindowSettings::BoxRow;

namespace {

// A 16-bit field takes a value; a value outside its range, or none, leaves it as read.
void put(qint16& field, int value) {
    if (const std::optional<qint16> v = settings::narrowed(value)) {
        field = *v;
    }
}

// Takes conversions that may yield nothing, so that an entry without a usable value does not
// overwrite the stored one with a zero.
void put(qint16& field, std::optional<qint16> value) {
    if (value) {
        field = *value;
    }
}

// A text field of width n takes the text without its outer blanks, blank-filled.
void putText(QString& field, const QString& text, int n) {
    field = settings::fixedText(store::trimBlanks(text), n);
}

// Link mode and the pairing slots that the link mode stores: slot 0 for the single connection,
// slots 1 to 4 for both multi-slot modes, which the pairing window registers alike. The PIN of
// slot 0 is handed back for the credential store; its field is made blanks meanwhile.
void savePairing(Record& r, std::optional<QString>& slot0Pin) {
    // Stored ahead of the window check, because the mode comes from a global and is known even
    // when the pairing window is not loaded.
    put(r.BT_Link_Mode, g_BT_Link_Mode);
    if (!common::pairingWindowLoaded()) {
        return;
    }
    common::PairingWindowSettings& pairing = common::pairingWindow();
    if (g_BT_Link_Mode == 0) {
        // The placeholder name means no device is chosen: slot 0 keeps its stored name, address
        // and PIN field, and slot0Pin stays empty, so the credential store is not called either.
        if (pairing.deviceNameBox() == device::kNoDeviceName) {
            return;
        }
        const QString name = store::trimBlanks(pairing.deviceNameBox());
        const QString address = store::trimBlanks(g_BT_Device_Address);
        r.BT_Device_Name[0] = settings::fixedText(name, 60);
        r.BT_Device_Address[0] = settings::fixedText(address, 60);
        skipOnFailure([&] { pairing.showSlot(0, name, address); });
        // The optional is filled even when the box is blank, which tells the caller that slot 0
        // was saved. The box must be read before maskPin changes what it shows.
        slot0Pin = store::trimBlanks(pairing.pinBox());
        // Blank from here on, so the PIN reaches the file only if keepPin puts it back.
        r.BT_Pin[0] = settings::fixedText(QString(), store::kPairingPinLength);
        skipOnFailure([&] { pairing.maskPin(); });
    } else if (g_BT_Link_Mode == 1 || g_BT_Link_Mode == 2) {
        for (int slot = 1; slot <= 4; ++slot) {
            // Name and address are guarded separately; if one cannot be read, that field keeps its
            // stored text and the other is still saved.
            skipOnFailure([&] { putText(r.BT_Device_Name[slot], pairing.slotName(slot), 60); });
            skipOnFailure(
                [&] { putText(r.BT_Device_Address[slot], pairing.slotAddress(slot), 60); });
        }
    }
}

// The PIN goes to the credential store; one that no store took stays in the file's field, which
// makes the file its owner's only. True when it stays in the file.
bool keepPin(Record& r, const QString& pin) {
    // The store is asked first, even for a value that means no PIN, so it gets to see that value
    // too. If it refuses, such a value still counts as settled, because there is nothing to keep
    // in the file.
    if (store::storePairingPin(pin) || store::isNoPairingPin(pin)) {
        return false;
    }
    r.BT_Pin[0] = settings::fixedText(pin.left(store::kPairingPinLength), store::kPairingPinLength);
    return true;
}

// Works from globals alone and so runs whether or not the parameter window is loaded.
void saveLinesAndPrint(Record& r) {
    put(r.Spo2_Upper_Line, g_Spo2_Upper_Line);
    put(r.Spo2_Lower_Line, g_Spo2_Lower_Line);
    put(r.Pulse_Upper_Line, g_Pulse_Upper_Line);
    put(r.Pulse_Lower_Line, g_Pulse_Lower_Line);
    put(r.Show_Spo2_Upper_Line, g_Show_Spo2_Upper_Line);
    put(r.Show_Spo2_Lower_Line, g_Show_Spo2_Lower_Line);
    put(r.Show_Pulse_Upper_Line, g_Show_Pulse_Upper_Line);
    put(r.Show_Pulse_Lower_Line, g_Show_Pulse_Lower_Line);
    put(r.Spare_Flag_2, g_Spare_Flag_2);
    put(r.Spo2_Base_Line, g_Spo2_Base_Line);
    put(r.Std_Line_Offset, g_Base_Line_Offset);
    put(r.Std_Line_Mode, g_Base_Line_Mode);

    // The long-recording analysis divides by it.
    if (g_Sample_Interval == 0) {
        // Changes the global alone; the interval is not put into the record here. Values other
        // than 0 stay as they are.
        g_Sample_Interval = 4;
    }

    put(r.Report_Monochrome, g_Report_Monochrome);
    put(r.Print_Line_Width, g_Print_Line_Width);
    put(r.Print_Line_Width_2, g_Print_Line_Width_2);
    put(r.Print_Line_Width_3, g_Print_Line_Width_3);
    put(r.Print_Line_Width_4, g_Print_Line_Width_4);
    put(r.Print_Display_Choice, g_Print_Display_Choice);
    put(r.Pdf_Confirm, g_Pdf_Auto_Name);
    put(r.Spare_Flag_1, g_Spare_Flag_1);
}

// Text fields that take the text of a report text box of the parameter window.
struct HeaderBox {
    // The number passed to reportText, not a position in this table, so the rows can stand in any
    // order.
    int index;
    QString Record::*field;
    // The fixed length of the field: shorter text is filled with blanks up to it.
    int width;
};
constexpr HeaderBox kHeaderBoxes[] = {
    {1, &Record::Facility_Name, 40},           {0, &Record::Report1_Header, 50},
    {6, &Record::Recovery_Report_Header, 50},  {7, &Record::Lap_Report_Header, 50},
    {8, &Record::Target_HR_Report_Header, 50}, {9, &Record::Trend_Report_Header, 50},
    {27, &Record::Patient_Report_Header, 50},  {26, &Record::Distance_Report_Header, 50},
    {29, &Record::Report2_Header, 50},         {28, &Record::Spare_Report_Header, 50},
};

void saveHeaders(Record& r, common::ParamWindowSettings& paramWin) {
    for (const HeaderBox& box : kHeaderBoxes) {
        skipOnFailure([&] { putText(r.*box.field, paramWin.reportText(box.index), box.width); });
    }
}

// The label decides which window's caption is taken. If that window is not loaded there is no
// fallback to the other one, and both the global and the record keep their folder.
void saveSelectedFolder(Record& r, Module1::FolderLabel folder) {
    std::optional<QString> caption;
    if (folder == Module1::FolderLabel::Form22) {
        if (common::longRecWindowLoaded()) {
            caption = common::longRecWindow().Selected_Folder_Caption();
        }
    } else if (common::mainWindowLoaded()) {
        caption = common::mainWindow().selectedFolderCaption();
    }
    // Tests for a caption having been read, not for it having text: a blank caption clears the
    // stored folder.
    if (caption) {
        // The global keeps the whole trimmed path, while the field below is fitted to 100
        // characters.
        g_Selected_Folder = store::trimBlanks(*caption);
        r.Selected_Folder = settings::fixedText(g_Selected_Folder, 100);
    }
}

void saveFormulasAndFreeItems(Record& r, common::ParamWindowSettings& paramWin) {
    skipOnFailure(
        [&] { putText(r.Ref_Dist_Formula_Male, paramWin.formulaText(Formula::Male), 100); });
    skipOnFailure(
        [&] { putText(r.Ref_Dist_Formula_Female, paramWin.formulaText(Formula::Female), 100); });
    skipOnFailure([&] { putText(r.Free_Item_Name_1, paramWin.reportText(2), 20); });
    skipOnFailure([&] { putText(r.Free_Item_Name_2, paramWin.reportText(3), 20); });
    // Items No3 and No4 sit in boxes 4 and 5, No5 to No20 in boxes 10 to 25.
    for (int item = 3; item <= 20; ++item) {
        const int box = item <= 4 ? item + 1 : item + 5;
        // Items 1 and 2 have fields of their own, so the array begins with item 3: item 4 goes
        // from box 5 to index 1, item 5 from box 10 to index 2, item 20 from box 25 to index 17.
        skipOnFailure([&] { putText(r.Free_Item_Names[item - 3], paramWin.reportText(box), 20); });
    }
}

void saveFreeItemKindsAndSwitches(Record& r) {
    for (int i = 0; i <= 39; ++i) {
        put(r.Free_Item_Kind[i], g_Free_Item_Kind[i]);
    }
    put(r.Baseline_Method, g_Baseline_Method);
    put(r.Lap_Dual_Display, g_Lap_Dual_Display);
    put(r.Lap_Display_Mode, g_Lap_Display_Mode);
    put(r.Walk_Prompt_Text_Mode, g_Walk_Prompt_Text_Mode);
    put(r.Show_Pretest_Guide, g_Show_Pretest_Guide);
    put(r.Show_Comment_Mark, g_Show_Comment_Mark);
    put(r.Show_Recovery_Markers, g_Show_Recovery_Markers);
    put(r.Show_Spo2_Base_Line, g_Show_Spo2_Base_Line);
    put(r.Show_Recovery_Ref_Lines, g_Show_Recovery_Ref_Lines);
}

void saveComboValues(Record& r, common::ParamWindowSettings& paramWin) {
    skipOnFailure(
        [&] { putText(r.Rt_Clock_Correction, paramWin.modeBoxText(Box::RtClockCorrection), 20); });
    // Its entries are a number of seconds followed by " 秒".
    skipOnFailure([&] {
        // One character is read, so "5 秒" gives 5. An entry of 10 seconds would be stored as 1,
        // which means the box's entries have to stay single digits.
        put(r.Rt_Capture_Interval,
            settings::integerOf(
                store::trimBlanks(paramWin.modeBoxText(Box::RtCaptureInterval)).left(1)));
    });
    skipOnFailure([&] { putText(r.Lap_Length, paramWin.boxRowText(Row::LapLength, 0), 10); });
    skipOnFailure(
        [&] { putText(r.Std_Lap_Time_Male, paramWin.boxRowText(Row::StdLapTime, 0), 10); });
    skipOnFailure(
        [&] { putText(r.Std_Lap_Time_Female, paramWin.boxRowText(Row::StdLapTime, 1), 10); });
    skipOnFailure(
        [&] { putText(r.Std_Distance_Male_Upper, paramWin.boxRowText(Row::StdDistance, 0), 10); });
    skipOnFailure(
        [&] { putText(r.Std_Distance_Male_Lower, paramWin.boxRowText(Row::StdDistance, 1), 10); });
    skipOnFailure([&] {
        putText(r.Std_Distance_Female_Upper, paramWin.boxRowText(Row::StdDistance, 2), 10);
    });
    skipOnFailure([&] {
        putText(r.Std_Distance_Female_Lower, paramWin.boxRowText(Row::StdDistance, 3), 10);
    });
    skipOnFailure([&] {
        put(r.Area_Drop_Range_1, settings::integerOf(paramWin.boxRowText(Row::AreaDropRange, 0)));
    });
    skipOnFailure([&] {
        put(r.Area_Drop_Range_2, settings::integerOf(paramWin.boxRowText(Row::AreaDropRange, 1)));
    });
}

void saveScalesAndLaps(Record& r) {
    put(r.Std_Scale_Spo2_High, g_Std_Scale_Spo2_High);
    put(r.Std_Scale_Spo2_Low, g_Std_Scale_Spo2_Low);
    put(r.Std_Scale_Pulse_High, g_Std_Scale_Pulse_High);
    put(r.Std_Scale_Pulse_Low, g_Std_Scale_Pulse_Low);
    put(r.Lap_Measure_Form, g_Lap_Measure_Form);
    put(r.Lap_Auto_Start, g_Lap_Auto_Start);
    put(r.Std_Speed_Unit, g_Std_Speed_Unit);
}

// Saves the boxes of both units for both sexes, whichever unit g_Std_Speed_Unit selects, so
// switching the unit later finds its own values.
void saveSpeeds(Record& r, common::ParamWindowSettings& paramWin) {
    skipOnFailure(
        [&] { putText(r.Std_Speed_Kmh_Male, paramWin.boxRowText(Row::StdSpeed, 0), 10); });
    skipOnFailure(
        [&] { putText(r.Std_Speed_Mmin_Male, paramWin.boxRowText(Row::StdSpeed, 1), 10); });
    skipOnFailure(
        [&] { putText(r.Std_Speed_Kmh_Female, paramWin.boxRowText(Row::StdSpeed, 2), 10); });
    skipOnFailure(
        [&] { putText(r.Std_Speed_Mmin_Female, paramWin.boxRowText(Row::StdSpeed, 3), 10); });
}

void saveModesAndHypoxiaIndex(Record& r) {
    put(r.Borg_Scale_Max, g_Borg_Scale_Max);
    put(r.Walk_Data_Import_Mode, g_Walk_Data_Import_Mode);
    put(r.Walk_Stop_Mode, g_Walk_Stop_Mode);
    put(r.Screen_Mode, g_Screen_Mode);
    put(r.Menu_Screen_Mode, g_Menu_Screen_Mode);
    put(r.Desat_Count1_Limit, g_Desat_Count1_Limit);
    put(r.Desat_Width, g_Desat_Width_Sec);
    put(r.Desat_Count2_Limit, g_Desat_Count2_Limit);
    put(r.Spo2_Drop_1, g_Spo2_Drop_1);
    put(r.Desat_Graph_Scale_Max, g_Desat_Graph_Scale_Max);
    put(r.Spo2_Drop_2, g_Spo2_Drop_2);
    put(r.Spo2_Drop_3, g_Spo2_Drop_3);
    put(r.Pulse_Rise_1, g_Pulse_Rise_1);
    put(r.Pulse_Rise_2, g_Pulse_Rise_2);
    put(r.Pulse_Rise_3, g_Pulse_Rise_3);
    put(r.Spo2_Ref_1, g_Spo2_Ref_1);
    put(r.Pulse_Ref_1, g_Pulse_Ref_1);
    put(r.Spo2_Ref_2, g_Spo2_Ref_2);
    put(r.Pulse_Ref_2, g_Pulse_Ref_2);

    // A recording shown in the long-recording window is analysed again with the new mask; a
    // window not yet loaded analyses its recording when it opens one.
    if (g_Window_Samples != 0 && r.Data_Mask_Minutes != g_Data_Mask_Minutes &&
        common::longRecWindowLoaded()) {
        // Runs before the new minutes are put into the record, and a failure in the analysis does
        // not stop the save.
        skipOnFailure([] { common::longRecWindow().F22_Analysis_Refresh(); });
    }
    // Has to follow the comparison above: once the record holds the new minutes, a change of the
    // mask can no longer be detected.
    put(r.Data_Mask_Minutes, g_Data_Mask_Minutes);
    put(r.Desat_Width_Auto, g_Desat_Width_Auto);
    put(r.Distance_Formula, g_Distance_Formula);
    put(r.Show_Ref_Distance, g_Show_Ref_Distance);
    put(r.Walk_Report_Layout, g_Walk_Report_Layout);
}

// The walk phases. The walk-start offset is the one chosen in its box; only a box left empty
// takes the pre-walk rest length.
void saveWalkProtocol(Record& r, common::ParamWindowSettings& paramWin) {
    // Stores 1 whenever option 0 is not chosen, which includes the case that no option is.
    skipOnFailure(
        [&] { r.Start_By_Time = paramWin.modeOptionChosen(Group::WalkStartByTime, 0) ? 0 : 1; });
    skipOnFailure(
        [&] { putText(r.Pre_Rest_Minutes, paramWin.modeBoxText(Box::PreRestMinutes), 10); });
    skipOnFailure([&] { putText(r.Walk_Minutes, paramWin.modeBoxText(Box::WalkMinutes), 10); });
    skipOnFailure(
        [&] { putText(r.Post_Rest_Minutes, paramWin.modeBoxText(Box::PostRestMinutes), 10); });
    if (store::trimBlanks(paramWin.modeBoxText(Box::WalkStartOffset)).isEmpty()) {
        if (const std::optional<QString> offset =
                settings::walkStartOffsetFor(paramWin.modeBoxText(Box::PreRestMinutes))) {
            // The derived offset goes into the box, and the box is read again at the end of the
            // function, so window and record agree. If no offset can be derived, the box stays
            // empty and the field is filled with blanks.
            paramWin.showModeBox(Box::WalkStartOffset, *offset);
        }
    }
    put(r.Sensor_Setting, settings::integerOf(paramWin.modeBoxText(Box::Sensor)));
    putText(r.Walk_Start_Offset, paramWin.modeBoxText(Box::WalkStartOffset), 10);
}

void saveBorgDisplay(Record& r) {
    put(r.Borg_Chest_Display, settings::borgDisplayCode(g_Borg_Chest_Check));
    put(r.Borg_Leg_Display, settings::borgDisplayCode(g_Borg_Leg_Check));
}

void saveReportChecks(Record& r) {
    // Without the window there are no checks to read, and the 30 stored ones stay as they were.
    if (!common::reportChoiceWindowLoaded()) {
        return;
    }
    common::ReportChoiceSettings& choice = common::reportChoiceWindow();
    for (int item = 0; item < 30; ++item) {
        skipOnFailure([&] { put(r.Report_Checks[item], choice.reportCheck(item)); });
    }
}

void saveRunSettings(Record& r) {
    put(r.Report_Group, g_Report_Group);
    put(r.Alarm_Wait_Sec, g_Alarm_Wait_Sec);
    put(r.Rx_Error_Wait_Sec, g_Rx_Error_Wait_Sec);
    put(r.Mat_Com_Port, g_Mat_Com_Port);
    put(r.Mat_Stop_Bits, g_Mat_Stop_Bits);
    // A rate such as 38400 is above 32767, the most a signed 16-bit field holds, and put would
    // drop it; matBaudField therefore turns it into a value for the field first.
    put(r.Mat_Baud, store::matBaudField(g_Mat_Baud));
    put(r.Comm_Interval_Sec, g_Comm_Interval_Sec);
    put(r.Mat_Data_Bits, g_Mat_Data_Bits);
    put(r.Mat_Parity, g_Mat_Parity);
    put(r.Display_Interval_Sec, g_Display_Interval_Sec);
    put(r.File_Join_Limit, g_File_Join_Limit);
    put(r.Continuous_Hours, g_Continuous_Hours);
    // The load sets g_Pulse_Sound_Off from entry 2 of the sound table, so a changed pulse switch
    // must also be in g_Sound_Off[2] to survive a reload.
    put(r.Pulse_Sound_Off, g_Pulse_Sound_Off);
    putText(r.Alarm1_Sound_File, g_Alarm1_Sound_File, 20);
    putText(r.Alarm2_Sound_File, g_Alarm2_Sound_File, 20);
    putText(r.Pulse_Sound_File, g_Pulse_Sound_File, 20);
    put(r.Alarm1_Off, g_Alarm1_Off);
    put(r.Rest_Timing_Off, g_Rest_Timing_Off);
    put(r.Borg_Chest_Mode, g_Borg_Chest_Mode);
    put(r.Borg_Legs_Mode, g_Borg_Legs_Mode);
    put(r.Lap_Timing_Off, g_Lap_Timing_Off);
    put(r.Rx_Maker_Kind, g_Rx_Maker_Kind);
    put(r.Auto_Stop_Off, g_Auto_Stop_Off);
    put(r.Walk_Start_Mode, g_Walk_Start_Mode);
    if (g_Retry_Window_Sec == 0) {
        // Set in the global before it is put, so the running program and the file both use 30
        // instead of 0.
        g_Retry_Window_Sec = 30;
    }
    put(r.Retry_Window_Sec, g_Retry_Window_Sec);
    put(r.Borg_Chest_Chime, g_Borg_Chest_Chime);
    put(r.Borg_Legs_Chime, g_Borg_Legs_Chime);
    put(r.Start_Mat_On, g_Start_Mat_On);
    put(r.Run_Mode, g_Run_Mode);
    put(r.Walk_Wait_At_Start, g_Walk_Wait_At_Start);
    put(r.Rx_Data_Format, g_Rx_Data_Format);
    put(r.Rx_Threshold, g_Rx_Threshold);
    put(r.BT_Adapter_Off, g_BT_Adapter_Off);
    put(r.Stop_After_Recovery, g_Stop_After_Recovery);

    for (int i = 0; i <= 9; ++i) {
        // The volume is assigned directly; the percentage and the switch go through put and keep
        // their stored value if out of range.
        r.Sound_Volume[i] = g_Sound_Volume[i];
        put(r.Sound_Slider_Pct[i], g_Sound_Slider_Pct[i]);
        put(r.Sound_Off[i], g_Sound_Off[i]);
    }
}

void saveBorgPrompts(Record& r, common::ParamWindowSettings& paramWin) {
    for (int i = 0; i <= 74; ++i) {
        skipOnFailure([&] {
            // The circle stands for 1, and other text, a blank box included, gives 0. If the box
            // cannot be read, the stored mark stays.
            r.Borg_Input_Minutes[i] =
                store::trimBlanks(paramWin.borgPromptMarkText(i)) == QStringLiteral("○") ? 1 : 0;
        });
    }
    for (int i = 0; i <= 11; ++i) {
        skipOnFailure([&] { putText(r.Borg_Words[i], paramWin.borgWordText(i), 20); });
    }
}

}  // namespace

namespace Module1 {

// Returns whether the file was written. The collected values take effect in memory in either case,
// so a false result means that the file and the running program may differ.
bool Settings_File_Put(FolderLabel folder) {
    const QString path = g_Program_Folder + store::kParamFileName;
    // The record is made apart from Param_Record and takes its place at the end: a keyring that
    // waits on its prompt, or the notice box, lets windows reload Param_Record meanwhile.
    Record r = Param_Record;
    // Reads over the copy of the record in memory. If this fails, the values are still collected
    // below, but writeParamFile is not called and the existing file is left alone.
    const bool readable = store::readParamFile(path, r);
    // A null pointer stands for a window that is not loaded; each step that reads its boxes is
    // checked against it.
    common::ParamWindowSettings* paramWin =
        common::paramWindowLoaded() ? &common::paramWindow() : nullptr;

    std::optional<QString> slot0Pin;
    // Leaves the PIN in slot0Pin rather than handing it to the store at once, since the store may
    // wait on a prompt.
    savePairing(r, slot0Pin);
    saveLinesAndPrint(r);
    if (paramWin) {
        saveHeaders(r, *paramWin);
    }
    saveSelectedFolder(r, folder);
    if (paramWin) {
        saveFormulasAndFreeItems(r, *paramWin);
    }
    saveFreeItemKindsAndSwitches(r);
    if (paramWin) {
        saveComboValues(r, *paramWin);
    }
    saveScalesAndLaps(r);
    if (paramWin) {
        saveSpeeds(r, *paramWin);
    }
    saveModesAndHypoxiaIndex(r);
    if (paramWin) {
        saveWalkProtocol(r, *paramWin);
    }
    saveBorgDisplay(r);
    if (paramWin) {
        put(r.List_Thinning, settings::integerOf(paramWin->modeBoxText(Box::ListThinning)));
    }
    // Taken from the record rather than from the box, so the global gets the stored value when the
    // window is not loaded or its text gives no number.
    g_List_Thinning = r.List_Thinning;
    saveReportChecks(r);
    saveRunSettings(r);
    if (paramWin) {
        saveBorgPrompts(r, *paramWin);
    }
    put(r.Borg_Auto_Popup, g_Borg_Auto_Popup);

    // Asked once every value is taken, so that what the windows do while it waits changes
    // nothing of the record.
    const bool pinInFile = slot0Pin && keepPin(r, *slot0Pin);

    // Once written, the record in memory is what the file holds, and the main window takes it
    // over on its next tab switch.
    const bool written = readable && store::writeParamFile(path, r);
    if (written) {
        // Passing the record through the file's own encoding gives memory the same values that a
        // fresh read would, including what the encoding changes.
        r = store::decodeParamRecord(store::encodeParamRecord(r));
        g_Param_Changed = 1;
    }
    // Done before any message is shown: a window that reloads Param_Record while the box is open
    // is then not overwritten afterwards by this copy.
    Param_Record = r;
    // The failure message comes first, because the PIN notice is true only once the file has been
    // written.
    if (!written) {
        storemessages::notify(settings::kParamSaveFailedCaption, settings::paramSaveFailedText());
    } else if (pinInFile) {
        settings::tellPinKeptInFile();
    }
    return written;
}

}  // namespace Module1
