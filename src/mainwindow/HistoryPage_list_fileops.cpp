#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/HistoryFrame.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "platform/Form.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace mainwindow {

void HistoryPage::SSCommand1_Click(int Index) {
    File_Ops.listButtonPressed(Index);
}

void HistoryPage::panelFit(bool open) {
    f.History_Grid_Fit(open);
}

// The patient window enables the list's buttons again as it closes.
void HistoryPage::patientChangeClosed() {}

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

void HistoryPage::setListInUse(bool on) {
    f.SSFrame2()->setEnabled(on);
}

void HistoryPage::panelClose() {
    SSCommand25_Click(0);
}

void HistoryPage::rowSelect(int row) {
    History_Row_Reselect(row);
}

}  // namespace mainwindow
