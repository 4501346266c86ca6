#include <QFile>

#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ReportRequests.h"
#include "common/StoreMessages.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/HistoryFrame.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "patients/Form15.h"
#include "platform/Beep.h"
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
            listOpsDelete();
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

// The test of the row pressed last loses both its files, after questions that name that test
// wherever a sort or a search has moved its row; the one shown in the graphs only after a
// question of its own.
void HistoryPage::listOpsDelete() {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    const int row = Module1::History_Chosen_Row(grid, History_Base_Names);
    if (row == 0 || trimBlanks(grid.textMatrix(row, 2)).isEmpty()) {
        platform::Beep();
        return;
    }
    const QString baseName = History_Base_Names[std::size_t(row - 1)];
    const QString shown = trimBlanks(f.Label27()->caption());
    const bool shownTest = shown == baseName || shown == trimBlanks(g_File_Patient_Name) + u'-' +
                                                             store::fileKeyDigits(g_File_Key);
    if (!storemessages::askDeleteTest(shownTest, trimBlanks(grid.textMatrix(row, 0)),
                                      trimBlanks(grid.textMatrix(row, 2)))) {
        return;
    }
    if (shownTest) {
        f.Pages_Reset();
    }
    const QString folder = trimBlanks(g_Data_Folder);
    QFile::remove(store::recordFilePath(folder, baseName));
    QFile::remove(store::sampleFilePath(folder, baseName));
    Module1::kensa_File_Show();
    platform::DoEvents();
    if (!f.SSFrame2()->enabled()) {
        if (g_Selected_Folder_Listed == 1) {
            SSCommand25_Click(0);
        } else {
            grid.clearCells();
            grid.setRows(25);
        }
        return;
    }
    History_Row_Reselect(1);
}

}  // namespace mainwindow
