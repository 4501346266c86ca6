#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/MainWindowPatientRequests.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "patients/Form9.h"
#include "patients/PatientFileDelete.h"
#include "patients/PatientFileKind.h"
#include "patients/PatientFileList.h"
#include "patients/PatientGlobals.h"
#include "platform/Beep.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

constexpr std::uint32_t kListStripe = 0xE0E0E0;
const QString kPreRegisteredTitle = QStringLiteral("［  検査前登録ファイル リスト  ］");

}  // namespace

// Fills the list by the search key and the pre-registered setting. With no patient file in the
// folder the list stays as it was.
void Form9::F9_Patient_kako_Rireki() {
    setMousePointer(Hourglass);
    const patients::PatientListKind kind =
        patients::patientListKind(Prereg_Only == 1, g_Patient_Search_Key);
    const QString search = kind == patients::PatientListKind::IdSearch     ? Text2[0].text()
                           : kind == patients::PatientListKind::NameSearch ? Text2[1].text()
                                                                           : QString();
    const patients::PatientListing listing =
        patients::listPatientFiles(g_Data_Folder, kind, search, &Listed->cache);
    if (listing.filesFound <= 0) {
        setMousePointer(DefaultPointer);
        return;
    }
    platform::VSFlexGrid& grid = *vsFlexGrid3;
    grid.setRedraw(false);
    grid.clearCells();
    grid.setCols(patients::kPatientListColumns);
    grid.setRows(listing.filesFound + 10);
    if (!isMinimized()) {
        grid.setFormatString(patients::patientGridFormat());
    }
    Listed->rows = listing.rows;
    const int count = int(Listed->rows.size());
    const int rowHeight = g_Screen_Mode == 0 ? 800 : 500;
    for (int r = 1; r <= count; ++r) {
        const patients::PatientFileRow& row = Listed->rows[r - 1];
        for (int c = 0; c < patients::kPatientListColumns; ++c) {
            grid.setTextMatrix(r, c, row.cells[c]);
        }
        for (int c = 1; c <= 6; ++c) {
            grid.setCellForeColorAt(r, c, row.colour);
        }
        grid.setRowHeight(r, rowHeight);
    }
    grid.setBackColorAlt(kListStripe);
    Label47[1].setCaption(patients::patientCountCaption(count));
    if (count > 0) {
        grid.setRows(count + 1);
        grid.setRowHeight(0, g_Screen_Mode == 0 ? 600 : 400);
        grid.setRow(1);
        // A message of an earlier list is not true of this one; the chosen file's kind stays.
        if (!patients::chosenFileKind(SSPanel5->caption())) {
            SSPanel5->setCaption(QString());
        }
    } else {
        SSPanel5->setForeColor(platform::colour::kRed);
        platform::Beep();
        SSPanel5->setCaption(
            trimBlanks(Label47[0].caption()) == kPreRegisteredTitle
                ? patients::emptyListMessage(patients::PatientListKind::PreRegistered, QString())
                : patients::emptyListMessage(kind, search));
    }
    grid.setRedraw(true);
    SSCommand4[0].setEnabled(false);
    const common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients();
    const bool hint = main && main->liveEntryShown() &&
                      trimBlanks(Label47[0].caption()) == kPreRegisteredTitle && count > 0;
    Label47[2].setVisible(hint);
    Timer1->setEnabled(hint);
    setMousePointer(DefaultPointer);
}

void Form9::Command16_Click(int Index) {
    if (Index == 4) {
        if (common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients()) {
            main->registrationClosed();
        }
        g_Patient_Search_Key = 0;
        Prereg_Only = 0;
        SSCommand4[0].setForeColor(platform::syscolor::kButtonText);
        hideForm();
        return;
    }
    setMousePointer(Hourglass);
    SSCommand4[0].setForeColor(platform::syscolor::kButtonText);
    g_Patient_Search_Key = 0;
    Prereg_Only = 0;
    Panel_Clear();
    platform::DoEvents();
    switch (Index) {
        case 0:
        case 1: {
            platform::TextBox& box = Text2[Index];
            if (box.text().isEmpty()) {
                SSPanel5->setCaption(Index == 0 ? QStringLiteral(" ID を入力して下さい。 ")
                                                : QStringLiteral(" 名前を入力して下さい。 "));
                SSPanel5->setForeColor(platform::colour::kRed);
                platform::Beep();
                setMousePointer(DefaultPointer);
                return;
            }
            const auto kind = Index == 0 ? patients::PatientListKind::IdSearch
                                         : patients::PatientListKind::NameSearch;
            Label47[0].setCaption(patients::patientListTitle(kind, box.text()));
            platform::TextBox& other = Text2[1 - Index];
            other.setText(QString());
            Command16[Index].setEnabled(false);
            g_Patient_Search_Key = Index;
            F9_Patient_kako_Rireki();
            other.setText(QString());
            Change_Items = QStringLiteral("変更項目：");
            break;
        }
        case 2:
        case 3:
            Timer1->setEnabled(Index == 2);
            Label47[0].setCaption(
                patients::patientListTitle(Index == 2 ? patients::PatientListKind::PreRegistered
                                                      : patients::PatientListKind::All,
                                           QString()));
            Command16[Index].setEnabled(false);
            Text2[0].setText(QString());
            Text2[1].setText(QString());
            if (Index == 2) {
                Prereg_Only = 1;
            } else {
                g_Patient_Search_Key = 2;
            }
            F9_Patient_kako_Rireki();
            Command16[Index].setEnabled(true);
            break;
        case 5:
            List_Delete();
            return;
        default:
            break;
    }
    List_Closing(Index);
}

void Form9::List_Closing(int Index) {
    vsFlexGrid3->setBackColorAlt(kListStripe);
    Command16[Index].setEnabled(true);
    SSCommand4[0].setForeColor(platform::syscolor::kButtonText);
    setMousePointer(DefaultPointer);
}

// The list buttons empty the panel; the sex and the calendar go back to their first state
// together with the values they stand for, so a registration stores what the window shows. The
// ID, the name and the oxygen stay.
void Form9::Panel_Clear() {
    for (platform::ComboBox* field :
         {Combo4, Combo2, Combo3, &Combo1[3], &Combo1[4], &Combo1[1], &Combo1[2]}) {
        field->setText(QString());
    }
    Text3->setText(QString());
    Label58->setCaption(QString());
    Frame7->Sex_Calendar_Clear();
}

void Form9::New_Name_Check() {
    const QString chosen = trimBlanks(g_RT_Patient_File);
    if (chosen.isEmpty()) {
        return;
    }
    // The key after the last "-" never holds one; a name may.
    const qsizetype dash = chosen.lastIndexOf(u'-');
    const QString chosenName = dash < 0 ? QString() : chosen.left(dash);
    if (trimBlanks(Text2[1].text()) == chosenName) {
        return;
    }
    if (patients::chosenFileKind(SSPanel5->caption()) == store::TestFileKind::PreRegistered) {
        New_Name_Reset();
        return;
    }
    g_RT_Patient_File.clear();
}

// Every panel field but the name emptied; the chosen file dropped.
void Form9::New_Name_Reset() {
    Panel_Clear();
    g_RT_Patient_File.clear();
    Chosen_Drop();
    Text2[0].setText(QString());
}

// No file of the list is chosen any more: its name, its kind and its oxygen go.
void Form9::Chosen_Drop() {
    Chosen_Name.clear();
    Chosen_Key = 0.0;
    Chosen_File.clear();
    SSPanel5->setCaption(QString());
    Text11[1].setText(QString());
    Option7[0].setValue(true);
}

// Deletes the files of the current row, by the row's own file name, once the operator agrees.
void Form9::List_Delete() {
    platform::VSFlexGrid& grid = *vsFlexGrid3;
    const int r = grid.row();
    const QString name = trimBlanks(grid.textMatrix(r, 2));
    if (name.isEmpty() || r < 1 || r > int(Listed->rows.size())) {
        setMousePointer(DefaultPointer);
        platform::Beep();
        return;
    }
    const QString baseName = Listed->rows[r - 1].baseName;
    g_Ms_Result = 0;
    const int answer = storemessages::ask(
        QStringLiteral(" 削除"), QStringLiteral("番号 ") + trimBlanks(grid.textMatrix(r, 0)),
        QStringLiteral("名前　[　") + name + QStringLiteral("　] を削除します。 "));
    if (answer != 1) {
        List_Closing(5);
        return;
    }
    // A record that cannot be removed stays listed, with its samples, and the operator hears so.
    if (!patients::deletePatientFiles(g_Data_Folder, baseName).recordGone) {
        platform::Beep();
    }
    // The main window's history list no longer lists what has gone.
    History_Refresh();
    // Only a main window that shows the deleted patient's test is emptied, every page of it;
    // another patient's results stay.
    if (common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients()) {
        main->deletedPatientFollow(baseName);
    }
    // The deleted patient's values go from the panel, the BMI and the sex with the rest.
    Panel_Clear();
    Chosen_Drop();
    Text2[0].setText(QString());
    Text2[1].setText(QString());
    if (Label47[0].caption() == kPreRegisteredTitle) {
        Prereg_Only = 1;
    } else {
        g_Patient_Search_Key = 2;
    }
    F9_Patient_kako_Rireki();
    platform::DoEvents();
    grid.update();
}
