#include "common/EventFlags.h"
#include "common/LongRecRequests.h"
#include "common/MainWindowPatientRequests.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/WindowRequests.h"
#include "patients/Form15.h"
#include "patients/PatientFileChange.h"
#include "store/ShownTest.h"
#include "store/TestSave.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

// The captions of a renamed test opened from a list name its new patient.
void openedCaptionsFollow(const QString& newBase, const QString& patientName) {
    if (common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients()) {
        main->openedCaptionsFollow(newBase, patientName);
    }
    longrec::Opened_Caption_Follow(newBase, patientName);
}

}  // namespace

void Form15::SSCommand12_Click(int Index) {
    switch (Index) {
        case 0:
            Patient_Change();
            break;
        case 1:
            List_Buttons_Set('A');
            Frame3->setVisible(false);
            setMousePointer(DefaultPointer);
            hideForm();
            break;
        case 2:
            Frame3->setVisible(!Frame3->visible());
            if (Frame3->visible()) {
                Frame3->raise();
            }
            break;
        default:
            break;
    }
}

// Rewrites the chosen test's patient and, with a new name, gives its files that name with the
// same key. A name another test's files already carry is refused, and the files stay as they
// were.
void Form15::Patient_Change() {
    Kanjiya_data_Put2();
    const QString name = trimBlanks(Text2[1].text());
    if (name.isEmpty()) {
        setMousePointer(DefaultPointer);
        storemessages::notify(QStringLiteral(" 名前変更"),
                              QStringLiteral("[　名前を入力して下さい 　]     "));
        return;
    }
    const bool renamed = name != trimBlanks(g_File_Patient_Name);
    // What is shown is written, with the blanks the staff fields keep; the snapshot that the
    // question puts back holds the texts trimmed.
    patients::PatientChange change;
    change.entry = {Text2[0].text(),  Text2[1].text(),  Combo2->text(),   Combo4->text(),
                    Combo3->text(),   Combo1[4].text(), Combo1[3].text(), Combo1[0].text(),
                    Combo1[1].text(), Combo1[2].text(), Text3->text(),    Sex_Index,
                    Era_Index};
    change.comment = Text1->text();
    change.distanceFormula = g_Distance_Formula;
    Skip_Activate = 1;
    g_Ms_Result = 0;
    const int answer =
        renamed ? storemessages::ask(QStringLiteral(" 名前変更"),
                                     QStringLiteral("名前  ｢") + g_File_Patient_Name +
                                         QStringLiteral("｣ を ｢") + name + QStringLiteral("｣ に"),
                                     QStringLiteral("その他患者情報 を変更します。"))
                : storemessages::ask(QStringLiteral(" 患者情報変更"),
                                     QStringLiteral("患者情報 を変更します。　"), QString());
    Kanjiya_data_Get2();
    // The question's return has been let through; a window hidden meanwhile reloads when shown.
    Skip_Activate = 0;
    if (answer != 1) {
        List_Buttons_Set('B');
        setMousePointer(DefaultPointer);
        hideForm();
        return;
    }
    if (longrec::Window_Shown()) {
        g_Form22_List_Refresh = 1;
    }
    List_Buttons_Set('C');

    const QString oldBase =
        patients::chosenTestBaseName(g_File_Patient_Name, g_File_Key, g_File_Base_Name);
    const patients::PatientChanged changed =
        patients::changePatientFile(g_Data_Folder, oldBase, change);
    switch (changed.outcome) {
        case patients::ChangeOutcome::Changed:
            break;
        case patients::ChangeOutcome::NameTaken:
            Skip_Activate = 1;
            storemessages::notify(
                QStringLiteral(" 名前変更"),
                QStringLiteral("名前  ｢") + name +
                    QStringLiteral("｣ のファイルがすでにあります。変更しません。"));
            Skip_Activate = 0;
            setMousePointer(DefaultPointer);
            return;
        case patients::ChangeOutcome::Failed:
            // The window stays on what was entered, for the next press to write.
            Skip_Activate = 1;
            storemessages::notify(QStringLiteral(" 患者情報変更"),
                                  QStringLiteral("患者情報を変更できませんでした。　保存先 ") +
                                      g_Data_Folder +
                                      QStringLiteral(" を確認し、変更し直して下さい。"));
            Skip_Activate = 0;
            setMousePointer(DefaultPointer);
            return;
        case patients::ChangeOutcome::Missing:
        case patients::ChangeOutcome::EmptyName:
            Notice_Hide(QStringLiteral(" 患者情報変更"),
                        changed.outcome == patients::ChangeOutcome::Missing
                            ? QStringLiteral("選択したファイルが見つかりません。 ")
                            : QStringLiteral("患者情報を変更できませんでした。 "));
            setMousePointer(DefaultPointer);
            return;
    }
    patients::followChangedFile(oldBase, changed);
    Shown_Tests_Follow(oldBase, changed);
    List_Buttons_Set('D');
    History_Mark_Again();
    openedCaptionsFollow(changed.baseName, changed.patientName);
    shell::skipOnFailure([this] { Henko_data(); });
    Frame3->setVisible(false);
    setMousePointer(DefaultPointer);
    hideForm();
}

void Form15::Shown_Tests_Follow(const QString& oldBase, const patients::PatientChanged& changed) {
    if (common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients()) {
        main->shownPatientFollow(oldBase, changed.baseName, changed.record);
    }
    longrec::Shown_Patient_Follow(oldBase, changed.baseName, changed.record);
}

// The main window's history list shows the change, its marked row marked again.
void Form15::History_Mark_Again() {
    if (common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients()) {
        main->historyMarkAgain();
    }
}

// The history list's delete, print and file-operation buttons after the window, by the way it
// was left and the list title's colour.
void Form15::List_Buttons_Set(char row) {
    if (common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients()) {
        main->historyButtonsSet(row);
    }
}

// The main window's patient header from the window's fields.
void Form15::Henko_data() {
    common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients();
    if (!main) {
        return;
    }
    const auto header = [main](int index, const QString& text) {
        main->patientHeaderLine(index, text);
    };
    header(1, QStringLiteral("名前 ：  ") + trimBlanks(Text2[1].text()));
    header(2, QStringLiteral("ID    ：  ") + trimBlanks(Text2[0].text()));
    header(3, QStringLiteral("担当 医師 ：  ") + trimBlanks(Combo4->text()));
    header(15, QStringLiteral("理学療法士：  ") + trimBlanks(Combo3->text()));
    header(12, QStringLiteral("診察科名  ：  ") + trimBlanks(Combo2->text()));
    header(8, QStringLiteral("体重 ：  ") + trimBlanks(Combo1[4].text()));
    header(7, QStringLiteral("身長 ：  ") + trimBlanks(Combo1[3].text()));
    header(9, SSOption2[0].value() ? QStringLiteral("性別 ：  男性")
                                   : QStringLiteral("性別 ：  女性"));
    header(0, QStringLiteral("生年月日 ：  ") + trimBlanks(Combo1[0].text()) + u'年' +
                  trimBlanks(Combo1[1].text()) + u'月' + trimBlanks(Combo1[2].text()) + u'日');
    header(10, QStringLiteral("年齢 ：  ") + trimBlanks(Text3->text()) + QStringLiteral(" 歳"));
}
