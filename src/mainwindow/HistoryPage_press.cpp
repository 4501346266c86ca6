#include <QFile>

#include "common/HistoryGlobals.h"
#include "common/OpenedTestText.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "live/LivePanel.h"
#include "mainwindow/HistoryFrame.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/SearchKeys.h"
#include "patients/PatientFileChange.h"
#include "platform/Beep.h"
#include "platform/KeyCodes.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace mainwindow {

void HistoryPage::wireHistoryOpen() {
    // The header lines of an opened test and the read-out captions it empties.
    for (const int i : {4, 5, 6, 13, 14}) {
        if (!f.Label11().contains(i)) {
            f.Label11().add(i, new platform::Label(&f.window()));
        }
    }
    for (const int i : {12, 13}) {
        if (!f.Label46().contains(i)) {
            f.Label46().add(i, new platform::Label(&f.window()));
        }
    }
    connect(vsFlexGrid2, &platform::VSFlexGrid::MouseMove, this,
            &HistoryPage::vsFlexGrid2_MouseMove);
    connect(vsFlexGrid2, &platform::VSFlexGrid::MouseDown, this,
            &HistoryPage::vsFlexGrid2_Row_Press);
    connect(vsFlexGrid2, &platform::VSFlexGrid::KeyDown, this, &HistoryPage::vsFlexGrid2_KeyDown);
    connect(vsFlexGrid2, &platform::VSFlexGrid::DblClick, &f.window(),
            [this] { f.vsFlexGrid2_Row_Open(); });
}

void HistoryPage::vsFlexGrid2_MouseMove(int /*Button*/, int /*Shift*/, double /*X*/, double Y) {
    f.Grid_Mouse_Y() = mainwindow::gridPointerMoved(Y, f.Label59()[2]);
}

void HistoryPage::vsFlexGrid2_Row_Press(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {
    Row_Press.press();
}

int HistoryPage::pointerHeight() {
    return f.Grid_Mouse_Y();
}

platform::Label& HistoryPage::sortSwitch() {
    return f.Label59()[2];
}

void HistoryPage::sortByHeader() {
    Kensa_Rireki_Sort();
}

platform::Label& HistoryPage::rowCaption() {
    return f.Label46()[19];
}

// No test is chosen while a live test runs.
bool HistoryPage::pressRefused() {
    if (trimBlanks(f.live().SSCommand2->caption()) != QStringLiteral("開 始")) {
        platform::Beep();
        return true;
    }
    return false;
}

// A chosen row may be copied or deleted again after a refused copy or a folder change.
void HistoryPage::rowPressed(int row) {
    g_List_Saved_Row = row;
    SSCommand1[1].setEnabled(true);
    SSCommand25[1].setEnabled(true);
}

void HistoryPage::invalidFileNoticed() {}

// Enter opens the current row; the arrow keys move the highlight with the row the grid moves to.
void HistoryPage::vsFlexGrid2_KeyDown(int& KeyCode, int /*Shift*/) {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    if (KeyCode == platform::keys::kEnter) {
        g_List_Col = grid.col();
        f.vsFlexGrid2_Row_Open();
        return;
    }
    if (KeyCode != platform::keys::kUp && KeyCode != platform::keys::kDown) {
        return;
    }
    const int current = grid.row();
    const int lastRow = Row_Press.highlightClear();
    const int step = KeyCode == platform::keys::kUp ? -1 : 1;
    mainwindow::paintListRow(grid, mainwindow::opening::arrowTarget(current, step, lastRow),
                             mainwindow::opening::kPressedRowColour);
    grid.setRow(current);
}

}  // namespace mainwindow
