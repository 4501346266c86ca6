#include <QString>
#include <optional>

#include "common/LongRecWindowSettings.h"
#include "common/MainWindowSettings.h"
#include "common/PairingWindowSettings.h"
#include "common/ParamWindowSettings.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "settings/ParamLoadRules.h"
#include "settings/ParamLoad_I_II.h"
#include "settings/PinKeptNotice.h"
#include "store/PairingPinStore.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"
#include "store/ParamRestoreLoad.h"

namespace settings {

void showFreeItemName(const QString& name, int boxIndex, int frameIndex) {
    common::ParamWindowSettings& window = common::paramWindow();
    window.showReportText(boxIndex, name);
    const QString caption = trimmed(window.reportText(boxIndex));
    common::mainWindow().showItemFrameCaption(frameIndex, caption);
    // The long-recording window's item frames carry the same names.
    if (common::longRecWindowLoaded()) {
        common::longRecWindow().showItemFrameCaption(frameIndex, caption);
    }
}

}  // namespace settings

namespace Module1 {

namespace {

using settings::trimmed;

// A PIN that an older file still holds moves into the credential store, and its field becomes
// blanks in System_data.FIL, so that neither the file nor a backup copied from it keeps it. A
// restore leaves the backup it reads as it is. Until a store takes it the PIN stays in the file,
// which becomes its owner's only; the store is asked only when askStore.
void movePinOutOfFile(bool askStore) {
    const QString pin = trimmed(Param_Record.BT_Pin[0]);
    if (pin.isEmpty()) {
        return;
    }
    if (!askStore || !store::adoptPinFromFile(pin)) {
        if (!store::isRestoreLoad()) {
            store::keepPinFieldPrivate(g_Program_Folder + store::kParamFileName);
        }
        if (askStore) {
            settings::tellPinKeptInFile();
        }
        return;
    }
    if (store::isRestoreLoad()) {
        return;
    }
    if (store::blankPinFieldInFile(g_Program_Folder + store::kParamFileName)) {
        Param_Record.BT_Pin[0] = QString(store::kPairingPinLength, QLatin1Char(' '));
    }
}

void applyPairingSlots() {
    common::PairingWindowSettings& pairing = common::pairingWindow();
    pairing.hideLinkOffButton();
    g_BT_Link_Mode = Param_Record.BT_Link_Mode;
    if (const auto texts = settings::linkModeTexts(g_BT_Link_Mode)) {
        pairing.showLinkMode(texts->comboText, texts->labelCaption, texts->showOffButton);
    }

    const QString name = trimmed(Param_Record.BT_Device_Name[0]);
    const QString address = trimmed(Param_Record.BT_Device_Address[0]);
    g_BT_Device_Address = address;
    const settings::SlotCaptions slot0 = settings::slotCaptions(name, address);
    pairing.showSlot(0, slot0.name, slot0.address);
    // A keyring may keep its caller waiting on an unlock prompt, up to a minute: it is asked
    // only while the pairing window, the one user of the PIN, is on screen, never at the start.
    // The file's PIN is taken before the wait: a load run by the events the wait lets through
    // (the pairing window's activation loads too) may move it out of the record meanwhile.
    const QString filePin = Param_Record.BT_Pin[0];
    const bool askStore = pairing.onScreen();
    g_BT_Pin[0] = settings::slot0Pin(askStore ? store::readPairingPin() : std::nullopt, filePin);
    movePinOutOfFile(askStore);
    pairing.maskPin();

    // The multi slots 1..4.
    for (int slot = 1; slot <= 4; ++slot) {
        const settings::SlotCaptions captions =
            settings::slotCaptions(trimmed(Param_Record.BT_Device_Name[slot]),
                                   trimmed(Param_Record.BT_Device_Address[slot]));
        pairing.showSlot(slot, captions.name, captions.address);
    }
}

void applyLimitLines() {
    g_Spo2_Upper_Line = Param_Record.Spo2_Upper_Line;
    g_Pulse_Upper_Line = Param_Record.Pulse_Upper_Line;
    g_Spo2_Lower_Line = Param_Record.Spo2_Lower_Line;
    g_Pulse_Lower_Line = Param_Record.Pulse_Lower_Line;
    const QString captions[4] = {settings::spo2UpperLineCaption(g_Spo2_Upper_Line),
                                 settings::numberText(g_Spo2_Lower_Line),
                                 settings::pulseUpperLineCaption(g_Pulse_Upper_Line),
                                 settings::numberText(g_Pulse_Lower_Line)};
    // Form10.Label4(1..4) and Form2.SSPanel5(0..3) show the same four levels.
    for (int i = 0; i < 4; ++i) {
        common::paramWindow().showAlarmLineCaption(i, captions[i]);
        common::mainWindow().showAlarmLineCaption(i, captions[i]);
    }

    common::ParamWindowSettings& window = common::paramWindow();
    g_Show_Spo2_Upper_Line = Param_Record.Show_Spo2_Upper_Line;
    window.showDisplayCheck(10, g_Show_Spo2_Upper_Line);
    g_Show_Spo2_Lower_Line = Param_Record.Show_Spo2_Lower_Line;
    window.showDisplayCheck(9, g_Show_Spo2_Lower_Line);
    g_Show_Pulse_Upper_Line = Param_Record.Show_Pulse_Upper_Line;
    window.showDisplayCheck(8, g_Show_Pulse_Upper_Line);
    g_Show_Pulse_Lower_Line = Param_Record.Show_Pulse_Lower_Line;
    window.showDisplayCheck(7, g_Show_Pulse_Lower_Line);
}

void applyBaseLineAndPrint() {
    using Row = common::ParamWindowSettings::BoxRow;
    common::ParamWindowSettings& window = common::paramWindow();
    g_Spare_Flag_2 = Param_Record.Spare_Flag_2;
    g_Spo2_Base_Line = Param_Record.Spo2_Base_Line;
    window.showScaleCaption(0, settings::numberText(g_Spo2_Base_Line));
    g_Base_Line_Mode = Param_Record.Std_Line_Mode;
    g_Report_Monochrome = Param_Record.Report_Monochrome;
    window.selectModeGroup(common::ParamWindowSettings::ModeGroup::ReportMonochrome,
                           g_Report_Monochrome);
    g_Print_Line_Width = Param_Record.Print_Line_Width;
    window.showBoxRow(Row::PrintLineWidth, 1, settings::numberText(g_Print_Line_Width));
    g_Print_Line_Width_2 = Param_Record.Print_Line_Width_2;
    window.showBoxRow(Row::PrintLineWidth, 3, settings::numberText(g_Print_Line_Width_2));
    g_Print_Line_Width_3 = Param_Record.Print_Line_Width_3;
    window.showBoxRow(Row::PrintLineWidth, 2, settings::numberText(g_Print_Line_Width_3));
    g_Print_Line_Width_4 = Param_Record.Print_Line_Width_4;
    window.showBoxRow(Row::PrintLineWidth, 4, settings::numberText(g_Print_Line_Width_4));
    g_Print_Display_Choice = Param_Record.Print_Display_Choice;
    g_Pdf_Auto_Name = Param_Record.Pdf_Confirm;
    g_Spare_Flag_1 = Param_Record.Spare_Flag_1;
}

void applyReportHeaders() {
    common::ParamWindowSettings& window = common::paramWindow();
    window.showReportText(1, Param_Record.Facility_Name);
    window.showReportText(0, Param_Record.Report1_Header);
    window.showReportText(6, Param_Record.Recovery_Report_Header);
    window.showReportText(7, Param_Record.Lap_Report_Header);
    window.showReportText(8, Param_Record.Target_HR_Report_Header);
    // A restore shows the backup's headers exactly as it holds them.
    const bool restoring = store::isRestoreLoad();
    window.showReportText(9, restoring
                                 ? Param_Record.Trend_Report_Header
                                 : settings::trendReportHeader(Param_Record.Trend_Report_Header));
    window.showReportText(
        27, restoring ? Param_Record.Patient_Report_Header
                      : settings::patientReportHeader(Param_Record.Patient_Report_Header));
    window.showReportText(26, Param_Record.Distance_Report_Header);
    window.showReportText(29, Param_Record.Report2_Header);
    window.showReportText(28, Param_Record.Spare_Report_Header);
}

// Once the operator has switched the history list to another folder, a reload leaves it there.
// A stored path the list must not follow registers no folder.
void applySelectedFolder() {
    common::MainWindowSettings& window = common::mainWindow();
    if (!settings::historyListUntouched(window.historyFolderMarker())) {
        return;
    }
    g_Selected_Folder = settings::registeredFolder(Param_Record.Selected_Folder);
    window.showSelectedFolder(
        g_Selected_Folder.isEmpty() ? QString() : Param_Record.Selected_Folder, g_Selected_Folder);
}

void applyFormulas() {
    using Formula = common::ParamWindowSettings::Formula;
    common::ParamWindowSettings& window = common::paramWindow();
    g_Ref_Dist_Formula_Male =
        trimmed(window.showFormula(Formula::Male, trimmed(Param_Record.Ref_Dist_Formula_Male)));
    g_Ref_Dist_Formula_Female =
        trimmed(window.showFormula(Formula::Female, trimmed(Param_Record.Ref_Dist_Formula_Female)));
}

}  // namespace

void Settings_File_Get_I() {
    applyPairingSlots();
    applyLimitLines();
    applyBaseLineAndPrint();
    applyReportHeaders();
    applySelectedFolder();
    applyFormulas();
    settings::showFreeItemName(Param_Record.Free_Item_Name_1, 2, 3);
    settings::showFreeItemName(Param_Record.Free_Item_Name_2, 3, 4);
    settings::showFreeItemName(Param_Record.Free_Item_Names[0], 4, 0);
    settings::showFreeItemName(Param_Record.Free_Item_Names[1], 5, 1);
    for (int item = 5; item <= 12; ++item) {
        settings::showFreeItemName(Param_Record.Free_Item_Names[item - 3], item + 5, item + 2);
    }
}

}  // namespace Module1
