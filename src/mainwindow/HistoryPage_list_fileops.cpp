#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ReportRequests.h"
#include "common/StoreMessages.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/HistoryFrame.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "patients/Form15.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace mainwindow {

// The button row under the history list: delete, print the list, change the patient, and the
// folder and copy frame.
void HistoryPage::SSCommand1_Click(int Index) {
    f.window().setMousePointer(platform::Form::Hourglass);
    if (SSCommand25.contains(1)) {
        SSCommand25[1].setForeColor(platform::colour::kBlack);
    }
    switch (Index) {
        case 1:
            File_Ops.deleteChosen();
            break;
        case 3:
            reports::printHistoryList(*vsFlexGrid2, g_List_File_Count);
            break;
        case 4:
            if (trimBlanks(g_File_Patient_Name).isEmpty()) {
                storemessages::notify(
                    QStringLiteral(" 患者情報変更"),
                    QStringLiteral("患者情報を変更するファイルを選択して下さい。 "));
                break;
            }
            for (int i : {1, 3, 5}) {
                SSCommand1[i].setEnabled(false);
            }
            f.window().setMousePointer(platform::Form::DefaultPointer);
            Forms::Form15().showForm(true);
            break;
        case 5:
            listOpsOpenFrame();
            break;
        default:
            break;
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// A row without a name names no test to delete.
bool HistoryPage::deletableRow(int row) {
    return !trimBlanks(vsFlexGrid2->textMatrix(row, 2)).isEmpty();
}

// The shown test is the row's when the caption under the graphs names it by its own name or by
// its patient and key.
bool HistoryPage::showsTest(const QString& baseName) {
    const QString shown = trimBlanks(f.Label27()->caption());
    return shown == baseName ||
           shown == trimBlanks(g_File_Patient_Name) + u'-' + store::fileKeyDigits(g_File_Key);
}

void HistoryPage::shownTestReset() {
    f.Pages_Reset();
}

void HistoryPage::listAgain() {
    Module1::kensa_File_Show();
}

bool HistoryPage::listInUse() {
    return f.SSFrame2()->enabled();
}

void HistoryPage::panelClose() {
    SSCommand25_Click(0);
}

void HistoryPage::rowSelect(int row) {
    History_Row_Reselect(row);
}

}  // namespace mainwindow
