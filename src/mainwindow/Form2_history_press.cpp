#include "mainwindow/Form2.h"
#include "store/Globals.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

// A press on a history row chooses its test for the windows that work on the chosen file, while
// no live test runs.
void Form2::vsFlexGrid2_Click() {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    if (store::trimBlanks(SSCommand2->caption()) != QStringLiteral("開 始") || grid.rows() <= 1) {
        return;
    }
    const int row = grid.row();
    g_List_Row = row;
    g_List_Saved_Row = row;
    // A chosen row may be copied or deleted again after a refused copy or a folder change.
    SSCommand1[1].setEnabled(true);
    SSCommand25[1].setEnabled(true);
    g_File_Key = store::fileKeyNumber(store::trimBlanks(grid.textMatrix(row, 11)));
    g_File_Patient_Name = grid.textMatrix(row, 2);
    g_File_Base_Name =
        row >= 1 && row <= int(History_Base_Names.size()) ? History_Base_Names[row - 1] : QString();
    Label46[19].setCaption(QStringLiteral("検査履歴 ファイル番号 = ") + u' ' +
                           QString::number(row));
}
