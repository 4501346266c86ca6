#include "common/EventFlags.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/WindowRequests.h"
#include "graphs/Module2_GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form9.h"
#include "patients/PatientChoice.h"
#include "patients/PatientFieldRules.h"
#include "patients/PatientFileList.h"
#include "patients/PatientFileRegister.h"
#include "patients/PatientGlobals.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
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
    return g_Ms_Result == 1;
}

// The main window's patient fields from the chosen file.
void choicePatientShow(Form2& f, const store::Test_Record& r) {
    using namespace patients::fields;
    const QString id = trimBlanks(r.Patient_ID);
    f.testData().Text2[Id].setText(id);
    f.testData().Text2[Name].setText(trimBlanks(r.Patient_Name));
    f.Label4[0].setCaption(QStringLiteral("名前：") + trimBlanks(f.testData().Text2[Name].text()));
    f.Label4[1].setCaption(QStringLiteral("ID  ：") + trimBlanks(f.testData().Text2[Id].text()));
    f.live().Timer6->setEnabled(true);
    f.testData().Combo4->setText(trimBlanks(r.Doctor));
    f.testData().Combo1->setText(trimBlanks(r.Department));
    f.testData().Combo10->setText(trimBlanks(r.Therapist));
    f.testData().Text2[Weight].setText(trimBlanks(r.Weight));
    f.testData().Text2[Height].setText(trimBlanks(r.Height));
    f.testData().Label58->setCaption(
        bmiCaption(f.testData().Text2[Height].text(), f.testData().Text2[Weight].text())
            .value_or(QString()));
    g_Sex = r.Sex;
    if (f.testData().SSOption2.contains(g_Sex)) {
        f.testData().SSOption2[g_Sex].setValue(true);
    }
    g_Birth_Era = r.Birth_Era;
    if (f.testData().SSOption1.contains(g_Birth_Era)) {
        f.testData().SSOption1[g_Birth_Era].setValue(true);
    }
    f.testData().Label14->setCaption(trimBlanks(r.Device_Model));
    f.testData().Text2[Serial].setText(r.Device_Serial);
    f.testData().Text2[Year].setText(trimBlanks(r.Birth_Year));
    f.testData().Text2[Month].setText(trimBlanks(r.Birth_Month));
    f.testData().Text2[Day].setText(trimBlanks(r.Birth_Day));
    f.testData().Text8->setText(trimBlanks(r.Age));
    f.testData().Label24[0].setCaption(trimBlanks(r.Reception_Date));
    const QString today = platform::clock().today().toString(QStringLiteral("yyyy/MM/dd"));
    f.testData().Combo3->setText(today);
    f.testData().Label24[1].setCaption(today);
}

}  // namespace

// A double click in the pre-registered list, while the main window prepares a live test,
// chooses that patient for it. The file stays until the live test is saved.
void Form9::vsFlexGrid3_DblClick() {
    if (Grid_Pointer_Y < vsFlexGrid3->rowHeight(0) || !Forms::Form2_Loaded() ||
        !Forms::Form2().Frame4->visible()) {
        return;
    }
    if (SSPanel5->caption() ==
        patients::emptyListMessage(patients::PatientListKind::PreRegistered, QString())) {
        platform::Beep();
        return;
    }
    setMousePointer(Hourglass);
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
    Form2& f = Forms::Form2();
    f.VSDraw7[0].clear();
    f.VSDraw7[1].clear();
    Timer1->setEnabled(false);
    Label47[2].setVisible(false);
    const QString continuous = settings.Option105.contains(g_Continuous_Hours)
                                   ? settings.Option105[g_Continuous_Hours].caption()
                                   : QString();
    if (!choiceConfirmed(patients::choiceLines(Text2[0].text(), Text2[1].text(), g_Run_Mode, pre,
                                               walk, post, continuous))) {
        Timer1->setEnabled(true);
        Label47[2].setVisible(true);
        return;
    }
    f.VSDraw7[3].clear();
    f.VSDraw7[4].clear();
    f.SSCommand6[0].setEnabled(false);
    shell::skipOnFailure(Module2::Graph_Panel_Clear);

    g_Prereg_File = Chosen_File;
    g_Tab_Index_Arg = 0;
    f.Label15[0].setCaption(patients::phaseCaption(pre));
    f.Label15[1].setCaption(patients::phaseCaption(walk));
    f.Label15[3].setCaption(patients::phaseCaption(post));
    g_Protocol_Total_Min = pre + walk + post;
    Era_Index = record->Birth_Era;
    choicePatientShow(f, *record);
    setMousePointer(DefaultPointer);
    platform::DoEvents();
    hideForm();
}
