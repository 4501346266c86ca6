#include <QFile>

#include "common/HistoryGlobals.h"
#include "common/OpenedTestText.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/SearchKeys.h"
#include "patients/PatientFileChange.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

using longrec::ListPage;

using store::trimBlanks;

void ListPage::vsFlexGrid2_MouseMove(int /*Button*/, int /*Shift*/, double /*X*/, double Y) {
    Grid_Mouse_Y = mainwindow::gridPointerMoved(Y, Label59[2]);
}

// Enter opens the current row; the arrow keys move the highlight along with the row the grid
// moves to.
void ListPage::vsFlexGrid2_KeyDown(int& KeyCode, int /*Shift*/) {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    if (KeyCode == platform::keys::kEnter) {
        g_List_Col = grid.col();
        f.vsFlexGrid2_Row_Open();
        return;
    }
    if ((KeyCode != platform::keys::kUp && KeyCode != platform::keys::kDown) || grid.rows() <= 1) {
        return;
    }
    const int current = grid.row();
    const int lastRow = Row_Press.highlightClear();
    const int step = KeyCode == platform::keys::kUp ? -1 : 1;
    mainwindow::paintListRow(grid, mainwindow::opening::arrowTarget(current, step, lastRow),
                             mainwindow::opening::kPressedRowColour);
    grid.setRow(current);
}

void ListPage::vsFlexGrid2_MouseDown(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {
    Row_Press.press();
}

int ListPage::pointerHeight() {
    return Grid_Mouse_Y;
}

platform::Label& ListPage::sortSwitch() {
    return Label59[2];
}

void ListPage::sortByHeader() {
    Kensa_Rireki_Sort();
}

platform::Label& ListPage::rowCaption() {
    return Label46[19];
}

bool ListPage::pressRefused() {
    return false;
}

void ListPage::rowPressed(int /*row*/) {
    vsFlexGrid2->setCol(1);
}

// The notice's box is gone from the screen before the row shows its mark.
void ListPage::invalidFileNoticed() {
    platform::DoEvents();
}
