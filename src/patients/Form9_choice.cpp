/*
 * Turns a double click on a pre-registered row into the patient of the live test. The double-click
 * handler checks the pointer, the main window and the list's title, then Patient_Choose reads the
 * file last pressed, asks the operator and hands the record to the main window. Chosen_File must
 * already be set by the press on the row. The answer comes back through the global g_Ms_Result.
 */
#include "common/EventFlags.h"
#include "common/MainWindowPatientRequests.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "common/WindowRequests.h"
#include "patients/Form9.h"
#include "patients/PatientChoice.h"
#include "patients/PatientFileList.h"
#include "patients/PatientFileRegister.h"
#include "patients/PatientGlobals.h"
#include "platform/Beep.h"
#include "settings/Form10.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

// The box that confirms the choice; true for OK.
bool choiceConfirmed(const patients::ChoiceLines& lines) {
    storemessages::showFourLines(
        QStringLiteral("患者情報確認"),
        {QStringLiteral("選択患者情報"), lines.id, lines.name, lines.length}, true);
    platform::DoEvents();
    platform::DoEvents();
    // Any result but 1 counts as a refusal.
    return g_Ms_Result == 1;
}

}  // namespace

// A double click in the pre-registered list, while the main window prepares a live test,
// chooses that patient for it. The file stays until the live test is saved.
void Form9::vsFlexGrid3_DblClick() {
    const common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients();
    // A pointer above the bottom of row 0 is on the heading, so a double click there does nothing.
    // The main window may not be loaded, so the pointer is tested before it is used.
    if (Grid_Pointer_Y < vsFlexGrid3->rowHeight(0) || !main || !main->liveEntryShown()) {
        return;
    }
    if (SSPanel5->caption() ==
        patients::emptyListMessage(patients::PatientListKind::PreRegistered, QString())) {
        platform::Beep();
        return;
    }
    setMousePointer(Hourglass);
    // The list's kind is known only by its title, so the text set by the list buttons must stay
    // equal to patientListTitle.
    if (trimBlanks(Label47[0].caption()) !=
        patients::patientListTitle(patients::PatientListKind::PreRegistered, QString())) {
        platform::Beep();
        setMousePointer(DefaultPointer);
        return;
    }
    Patient_Choose();
    setMousePointer(DefaultPointer);
}

void Form9::Patient_Choose() {
    // A file gone since its row was pressed is said so, and nothing of the main window changes.
    const std::optional<store::Test_Record> record =
        Chosen_File.isEmpty() ? std::nullopt
                              : patients::readPatientFile(g_Data_Folder, Chosen_File);
    if (!record) {
        SSPanel5->setCaption(QStringLiteral(" 選択したファイルが見つかりません。"));
        SSPanel5->setForeColor(platform::colour::kRed);
        platform::Beep();
        return;
    }
    Form10& settings = Forms::Form10();
    const int pre = patients::protocolMinutes(settings.Combo22->text());
    const int walk = patients::protocolMinutes(settings.Combo23->text());
    const int post = patients::protocolMinutes(settings.Combo24->text());
    g_Connecting = 0;
    common::MainWindowPatientRequests& main = common::mainWindowForPatients();
    main.preregChoiceStart();
    Timer1->setEnabled(false);
    Label47[2].setVisible(false);
    // The stored setting may have no option button of that index; the box then gets an empty text.
    const QString continuous = settings.Option105.contains(g_Continuous_Hours)
                                   ? settings.Option105[g_Continuous_Hours].caption()
                                   : QString();
    // A refusal brings back the blinking hint and leaves g_Prereg_File and the protocol total as
    // they were. The window stays open with its list.
    if (!choiceConfirmed(patients::choiceLines(Text2[0].text(), Text2[1].text(), g_Run_Mode, pre,
                                               walk, post, continuous))) {
        Timer1->setEnabled(true);
        Label47[2].setVisible(true);
        return;
    }
    main.preregGraphsClear();

    g_Prereg_File = Chosen_File;
    g_Tab_Index_Arg = 0;
    main.protocolPhasesShow(patients::phaseCaption(pre), patients::phaseCaption(walk),
                            patients::phaseCaption(post));
    // Phases of 3, 6 and 5 minutes give a total of 14.
    g_Protocol_Total_Min = pre + walk + post;
    // Era_Index refers to the panel's own field, so this sets the panel's calendar era too.
    Era_Index = record->Birth_Era;
    main.preregPatientShow(*record);
    setMousePointer(DefaultPointer);
    platform::DoEvents();
    hideForm();
}
