/*
 * Registers the typed patient as a file before the test is run. The button handler asks about a
 * duplicate name, checks that a name is there and asks for consent; RT_Patient_jizen_touroku then
 * writes the file, makes it the current patient and refreshes the lists. The button's text colour
 * serves as state between clicks: the normal colour means idle. The main window may not be loaded,
 * so it is looked up and tested before each use.
 */
#include <QString>

#include "common/EventFlags.h"
#include "common/MainWindowLiveRequests.h"
#include "common/ProgramFolders.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "graphs/Module1_ResultLabels.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/form5.h"
#include "patients/PatientFieldRules.h"
#include "patients/PatientFileFields.h"
#include "patients/PatientFileRegister.h"
#include "patients/PatientGlobals.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"

namespace patient = patients::fields;

namespace {

// Counts the boxes reset in both Text10 and Text14, indexes 0 to 74; the main window must have
// that many of each.
constexpr int kPreregBorgMinutes = 75;

// Whether the main window's history list shows a pre-registered file of this name.
bool historyListsPreRegistered(const QString& name) {
    common::MainWindowLiveRequests* main = common::loadedMainWindowForLive();
    // Without a main window there is no list to look in, so no duplicate is reported and
    // registration goes on.
    if (main == nullptr) {
        return false;
    }
    const platform::VSFlexGrid& grid = *main->vsFlexGrid2();
    for (int row = 1; row < grid.rows(); ++row) {
        // A row counts when its time and date cells still hold the placeholders "hh:mm:ss" and
        // "yyyy/mm/dd". A file of the same name with a real date does not match.
        if (grid.textMatrix(row, 2).trimmed() == name &&
            grid.textMatrix(row, 7).trimmed() == QStringLiteral("hh:mm:ss") &&
            grid.textMatrix(row, 6).trimmed() == QStringLiteral("yyyy/mm/dd")) {
            return true;
        }
    }
    return false;
}

}  // namespace

void form5::SSCommand4_Click(int Index) {
    if (Index != 0) {
        return;
    }
    m_Prereg_Dup_Asked = 0;
    const QString name = Text2[patient::Name].text().trimmed();
    if (historyListsPreRegistered(name)) {
        m_Prereg_Dup_Asked = 1;
        g_Ms_Result = 0;
        const int answer = storemessages::ask(
            QStringLiteral(" 検査前登録"),
            QStringLiteral("[ 名前 ") + name +
                QStringLiteral(" はすでに検査前ﾌｧｲﾙ として登録済みです。作成しますか。] "),
            QString());
        // Answer 1 means go on in spite of the duplicate; another answer ends here with nothing
        // written.
        if (answer != 1) {
            preregRefused();
            return;
        }
    }
    // A button not in its normal colour is still marked from an earlier click, so this click just
    // returns it to idle.
    if (SSCommand4[0].foreColor() != platform::syscolor::kButtonText) {
        SSCommand4[0].setForeColor(platform::syscolor::kButtonText);
        return;
    }
    // Marks the registration as under way. The paths below restore the normal colour:
    // preregRefused, the declined question, and the registration itself.
    SSCommand4[0].setForeColor(255);
    if (name.isEmpty()) {
        storemessages::notify(QStringLiteral(" 検査前登録"),
                              QStringLiteral("[　 患者名 を 入力して下さい。  ]      "));
        preregRefused();
        return;
    }
    g_Ms_Result = 0;
    const int answer =
        storemessages::ask(QStringLiteral(" 検査前患者登録"),
                           QStringLiteral("[ 名前 ") + Text2[patient::Name].text() +
                               QStringLiteral(" の 患者情報を検査前ファイルとして保存します。] "),
                           QString());
    // The results and the analysis screen are cleared after registration; skipOnFailure keeps a
    // failure in the first from stopping the second.
    if (answer == 1) {
        RT_Patient_jizen_touroku();
        shell::skipOnFailure(Module1::Result_Labels_Clear);
        shell::skipOnFailure(Module1::Analysis_Screen_Reset);
    } else {
        Label7->setCaption(QString());
        SSCommand4[0].setForeColor(platform::syscolor::kButtonText);
    }
    m_Skip_Text2_GotFocus = 1;
    setMousePointer(DefaultPointer);
}

// Shared by the declined duplicate and the missing name: the button goes back to idle and the
// cursor to the birth year.
void form5::preregRefused() {
    SSCommand4[0].setForeColor(platform::syscolor::kButtonText);
    setMousePointer(DefaultPointer);
    Text2[patient::Year].setFocus();
}

// The file is named from the name made safe for a file name, so a typed name cannot lead it
// out of the data folder; a file that cannot be written is said so rather than marked done.
void form5::RT_Patient_jizen_touroku() {
    // Leaves the hourglass on; SSCommand4_Click restores the pointer after this returns.
    setMousePointer(Hourglass);
    // Collects the boxes as typed, with sex and era as option numbers from the members instead of
    // captions.
    patients::PatientEntry entry;
    entry.id = Text2[patient::Id].text();
    entry.name = Text2[patient::Name].text();
    entry.department = Combo2->text();
    entry.doctor = Combo4->text();
    entry.therapist = Combo3->text();
    entry.weight = Text2[patient::Weight].text();
    entry.height = Text2[patient::Height].text();
    entry.birthYear = Text2[patient::Year].text();
    entry.birthMonth = Text2[patient::Month].text();
    entry.birthDay = Text2[patient::Day].text();
    entry.age = Text3->text();
    entry.sex = m_Sex;
    entry.era = m_Birth_Era;
    const patients::RegisteredPatient registered =
        patients::registerPatient(g_Data_Folder, entry, platform::clock().now(), m_O2_Use);
    m_List_Count = 0;
    SSCommand4[0].setForeColor(platform::syscolor::kButtonText);
    // Leaves before the current patient, the lists or the main window are touched, so a failed
    // write keeps the earlier patient chosen.
    if (!registered.written) {
        Label7->setCaption(QString());
        storemessages::notify(QStringLiteral(" 検査前患者登録"),
                              QStringLiteral("名前  [  ") + entry.name.trimmed() +
                                  QStringLiteral(" ] の 検査前ファイル を作成できませんでした。"));
        return;
    }
    // Reached after a successful write, so the names set below refer to a file that exists.
    patients::makeRegisteredCurrent(registered);
    Label7->setCaption(QStringLiteral("検査前登録File"));
    // The patient registered here is the patient of the next run: its save writes the run into
    // this file, and the list counts it, so the window never asks for a patient it has.
    g_RT_Patient_File = registered.baseName;
    m_Chosen_Patient_File = registered.baseName;
    // Switches the list to pre-test files before it is refilled, the group the new file belongs
    // to.
    m_List_Pretest_Only = 1;
    Patient_kako_Rireki();
    // Puts the main window's per-index boxes back to their starting texts, "02" and "0", so
    // entries of the patient before do not remain.
    if (common::MainWindowLiveRequests* main = common::loadedMainWindowForLive()) {
        for (int m = 0; m < kPreregBorgMinutes; ++m) {
            main->Text10()[m].setText(QStringLiteral("02"));
            main->Text14()[m].setText(QStringLiteral("0"));
        }
        main->Text9()[3].setText(QString());
    }
    Text11[1].setText(QString());
    Label40[2].setCaption(QString());
    Label40[3].setCaption(QString());
    refreshHistoryList();
    // The sample count goes to zero along with the graphs below, so no old samples are counted for
    // the new patient.
    g_Window_Samples = 0;
    // Looked up again after the history refresh instead of reusing the earlier pointer.
    if (common::MainWindowLiveRequests* main = common::loadedMainWindowForLive()) {
        for (platform::VSDraw* graph : {main->VSDraw1(), main->VSDraw2(), main->VSDraw3()}) {
            graph->clear();
        }
    }
}
