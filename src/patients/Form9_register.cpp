#include "common/EventFlags.h"
#include "common/MainWindowPatientRequests.h"
#include "common/ProgramFolders.h"
#include "common/StoreMessages.h"
#include "patients/Form9.h"
#include "patients/PatientFileKind.h"
#include "patients/PatientFileList.h"
#include "patients/PatientFileRegister.h"
#include "platform/Clock.h"
#include "store/ShownTest.h"
#include "store/TestSave.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

// Asks with "はい" and "いいえ"; only a press of はい in this box answers yes.
bool registrationAgreed(const QString& caption, const QString& line0, const QString& line1) {
    g_Ms_Result = 0;
    return storemessages::ask(caption, line0, line1) == 1;
}

}  // namespace

patients::PatientEntry Form9::Panel_Entry() const {
    patients::PatientEntry e;
    e.id = Text2[0].text();
    e.name = Text2[1].text();
    e.department = Combo2->text();
    e.doctor = Combo4->text();
    e.therapist = Combo3->text();
    e.weight = Combo1[4].text();
    e.height = Combo1[3].text();
    e.birthYear = Combo1[0].text();
    e.birthMonth = Combo1[1].text();
    e.birthDay = Combo1[2].text();
    e.age = Text3->text();
    e.sex = Sex_Index;
    e.era = Era_Index;
    return e;
}

void Form9::Kanjiya_data_Put() {
    const platform::ComboBox* combos[] = {&Combo1[5], &Combo1[0], &Combo1[1],
                                          &Combo1[2], &Combo1[3], &Combo1[4],
                                          Combo2,     Combo4,     Combo3};
    Patient_Snapshot[0] = trimBlanks(Text2[0].text());
    Patient_Snapshot[1] = trimBlanks(Text2[1].text());
    for (int i = 0; i < 9; ++i) {
        Patient_Snapshot[2 + i] = trimBlanks(combos[i]->text());
    }
    Patient_Snapshot[11] = trimBlanks(Text3->text());
    Patient_Snapshot[12] = trimBlanks(Label58->caption());
    Patient_Snapshot[14] = QString::number(Sex_Index);
    Patient_Snapshot[15] = QString::number(Era_Index);
}

void Form9::Kanjiya_data_Get() {
    platform::ComboBox* combos[] = {&Combo1[5], &Combo1[0], &Combo1[1], &Combo1[2], &Combo1[3],
                                    &Combo1[4], Combo2,     Combo4,     Combo3};
    Text2[0].setText(Patient_Snapshot[0]);
    Text2[1].setText(Patient_Snapshot[1]);
    for (int i = 0; i < 9; ++i) {
        combos[i]->setText(Patient_Snapshot[2 + i]);
    }
    Text3->setText(Patient_Snapshot[11]);
    Label58->setCaption(Patient_Snapshot[12]);
    Sex_Index = Patient_Snapshot[14].toInt();
    Era_Index = Patient_Snapshot[15].toInt();
}

// The registration button: overwrites the chosen file when the operator changed its patient,
// else registers a new patient before the test, asking first each time.
void Form9::SSCommand4_Click(int Index) {
    if (Index != 0) {
        return;
    }
    setMousePointer(Hourglass);
    SSCommand4[0].setForeColor(platform::colour::kRed);
    Register_Busy = 1;
    Change_Items = QStringLiteral("変更項目： ");
    Text2[1].setText(trimBlanks(Text2[1].text()));
    const QString name = Text2[1].text();
    const std::optional<store::TestFileKind> kind = patients::chosenFileKind(SSPanel5->caption());
    // The change check compares with the chosen file as it is now.
    std::optional<store::Test_Record> chosen;
    if (kind && !Chosen_File.isEmpty()) {
        chosen = patients::readPatientFile(g_Data_Folder, Chosen_File);
    }
    // What was typed is written, with the blanks the staff fields keep; the snapshot that the
    // questions put back holds the texts trimmed.
    const patients::PatientEntry entry = Panel_Entry();
    Change_Items = patients::changedItems(chosen ? &*chosen : nullptr, entry);
    Kanjiya_data_Put();

    if (patients::anyItemChanged(Change_Items) && !name.isEmpty() &&
        name == trimBlanks(Chosen_Name)) {
        const QString kindText = trimBlanks(SSPanel5->caption());
        const bool yes = registrationAgreed(
            QStringLiteral(" 検査前患情報上書き"),
            kindText + QStringLiteral("名前  [    ") + name + QStringLiteral("　 ] の "),
            QStringLiteral("患者情報 が変更されています。上書きしますか？    "));
        Kanjiya_data_Get();
        if (!yes) {
            if (kind == store::TestFileKind::PreRegistered) {
                Command16_Click(2);
            } else if (kind == store::TestFileKind::Measured) {
                Command16_Click(3);
            }
            Register_End(true);
            return;
        }
        if (kind == store::TestFileKind::PreRegistered || kind == store::TestFileKind::Measured) {
            Overwrite_Chosen(*kind, entry);
            Register_End(true);
            return;
        }
    }

    if (patients::listsPreRegisteredName(Listed->rows, name)) {
        const bool yes =
            registrationAgreed(QStringLiteral(" 検査前登録"),
                               QStringLiteral("名前  [  ") + name +
                                   QStringLiteral(" ]  は  すでに検査前ﾌｧｲﾙ として存在します。"),
                               QStringLiteral("別ファイルとして作成しますか？　 　 "));
        Kanjiya_data_Get();
        if (!yes) {
            Register_End(false);
            return;
        }
    }
    if (Register_Busy != 1) {
        Register_End(false);
        return;
    }
    if (name.isEmpty()) {
        storemessages::notify(QStringLiteral(" 検査前登録"),
                              QStringLiteral("[　 名前 を 入力して下さい。  ]      "));
        Register_End(false);
        return;
    }
    const bool yes =
        registrationAgreed(QStringLiteral(" 検査前患者登録"),
                           QStringLiteral("名前  [ ") + name + QStringLiteral(" ] の 患者情報を "),
                           QStringLiteral("検査前ファイル として新規に登録します。 "));
    Kanjiya_data_Get();
    if (yes) {
        F9_Patient_jizen_touroku(entry);
    }
    Register_End(true);
}

// Writes the new patient file and shows the pre-registered list; a file that cannot be written
// is said so, and the panel keeps the entered values.
void Form9::F9_Patient_jizen_touroku(const patients::PatientEntry& entry) {
    setMousePointer(Hourglass);
    const patients::RegisteredPatient registered =
        patients::registerPatient(g_Data_Folder, entry, platform::clock().now(), g_O2_Use);
    Text11[1].setText(QString());
    if (registered.written) {
        patients::makeRegisteredCurrent(registered);
        History_Refresh();
        common::mainWindowForPatients().registeredResultsClear();
        Main_Save_Release();
    } else {
        // The panel keeps what was entered, so that the next press registers it.
        storemessages::notify(QStringLiteral(" 検査前患者登録"),
                              QStringLiteral("名前  [  ") + trimBlanks(Text2[1].text()) +
                                  QStringLiteral(" ] の 検査前ファイル を作成できませんでした。"));
        setMousePointer(DefaultPointer);
        return;
    }
    SSPanel5->setCaption(QString());
    Command16_Click(2);
}

// The new patient's file is the current one now: a test the main window still shows, its
// entries and dates reset, is no longer one to write over its own file. A download stays to be
// saved, as a save of it makes a new pair.
void Form9::Main_Save_Release() {
    if (common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients()) {
        main->registeredSaveRelease();
    }
}

// The overwrite of the chosen file; the confirmation follows only what was written.
void Form9::Overwrite_Chosen(store::TestFileKind kind, const patients::PatientEntry& entry) {
    setMousePointer(Hourglass);
    if (Register_Busy != 1) {
        return;
    }
    const patients::PatientOverwrite done =
        patients::overwritePatientFile(g_Data_Folder, Chosen_File, entry);
    if (done.outcome == patients::OverwriteOutcome::Written) {
        History_Refresh();
    }
    SSCommand4[0].setForeColor(platform::syscolor::kButtonText);
    // A list filled anew drops the chosen row and the registration with it: after a failed
    // write the entries stay on the chosen file, for the next press to write.
    if (done.outcome != patients::OverwriteOutcome::Failed) {
        F9_Patient_kako_Rireki();
    }
    const QString name = trimBlanks(Text2[1].text());
    switch (done.outcome) {
        case patients::OverwriteOutcome::Written:
            storemessages::notify(
                QStringLiteral(" 検査前患者登録"),
                QStringLiteral("名前  [  ") + name +
                    (kind == store::TestFileKind::PreRegistered
                         ? QStringLiteral(" ] の 患者情報を 検査前ファイル に上書きしました。    ")
                         : QStringLiteral(" ] の 患者情報を 検査前ファイル に上書きしました。  ")));
            break;
        case patients::OverwriteOutcome::Missing:
            storemessages::notify(QStringLiteral(" 検査前患者登録"),
                                  QStringLiteral("名前  [  ") + name +
                                      QStringLiteral(" ] の ファイルが見つかりません。"));
            break;
        case patients::OverwriteOutcome::Failed:
            storemessages::notify(QStringLiteral(" 検査前患者登録"),
                                  QStringLiteral("名前  [  ") + name +
                                      QStringLiteral(" ] の ファイルに書き込めませんでした。"));
            break;
    }
}

// The main window's history list shows the written file, the row it had kept marked again.
void Form9::History_Refresh() {
    if (common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients()) {
        main->historyRefresh();
    }
}

void Form9::Register_End(bool skipFocus) {
    SSCommand4[0].setForeColor(platform::syscolor::kButtonText);
    Register_Busy = 0;
    if (skipFocus) {
        Skip_Text2_Focus = 1;
    }
    setMousePointer(DefaultPointer);
}
