#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStringList>
#include <algorithm>

#include "Form22Screen.h"
#include "GridPress.h"
#include "LongRecList.h"
#include "common/EventFlags.h"
#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "store/ShownTest.h"

namespace testsupport {

// Stores the test into folder, failing the running test when it cannot.
inline void f22Put(const QString& folder, const F22StoredTest& t) {
    ASSERT_TRUE(writeF22Test(folder, t));
}

// The long-recording window on its list page over g_Data_Folder, the program's data folder, as a
// fresh run finds it.
inline Form22& f22ListWindow() {
    g_Loading_Settings = 0;
    g_Screen_Mode = 1;
    g_Start_Dir = QDir::currentPath();
    g_Data_Folder = g_Start_Dir + "/data/";
    g_Selected_Folder.clear();
    g_Selected_Folder_Listed = 0;
    g_No_List_Refresh = 0;
    g_Hist_Sort_Toggle = 0;
    g_Search_Item_Chosen = 0;
    g_List_Saved_Row = 0;
    g_File_Is_Pretest = 0;
    g_File_Is_Rt_Capture = 0;
    g_File_Base_Name.clear();
    Form22& f = Forms::Form22();
    g_Suppress_Events = 1;
    f.SSTab1->setTab(2);
    return f;
}

// The texts of column c of the data rows.
inline QStringList f22Column(const Form22& f, int c) {
    QStringList texts;
    for (int r = 1; r < f.listPage().vsFlexGrid2->rows(); ++r) {
        texts << f.listPage().vsFlexGrid2->textMatrix(r, c);
    }
    return texts;
}

// The window shown as the launcher leaves it and dragged so that the aimed point of the list lies
// on the test screen, which is smaller than the window.
inline void f22ListInView(QWidget& part, QPoint local) {
    QWidget& window = *part.window();
    EXPECT_TRUE(showOnScreen(window));
    const QRect screen = window.screen()->availableGeometry().adjusted(8, 8, -8, -8);
    const QPoint aim = part.mapToGlobal(local);
    const QPoint inside(std::clamp(aim.x(), screen.left(), screen.right()),
                        std::clamp(aim.y(), screen.top(), screen.bottom()));
    if (inside != aim) {
        window.move(window.pos() + inside - aim);
        QApplication::processEvents();
    }
}

// A press on a data row at its name, as the clinician chooses a test.
inline bool pressF22Row(Form22& f, int row) {
    platform::VSFlexGrid& grid = *f.listPage().vsFlexGrid2;
    f22ListInView(*grid.viewport(), gridCellCentre(grid, row, 2));
    return pressGridRow(grid, row);
}

// A double click on a data row at its name, which opens the test.
inline bool openF22Row(Form22& f, int row) {
    platform::VSFlexGrid& grid = *f.listPage().vsFlexGrid2;
    f22ListInView(*grid.viewport(), gridCellCentre(grid, row, 2));
    return openGridRow(grid, row);
}

// The header cell of column c on the screen.
inline void f22HeaderInView(Form22& f, int c) {
    QHeaderView& header = *f.listPage().vsFlexGrid2->horizontalHeader();
    const QRect section(header.sectionViewportPosition(c), 0, header.sectionSize(c),
                        header.viewport()->height());
    f22ListInView(*header.viewport(), section.intersected(header.viewport()->rect()).center());
}

// A press on the header cell of column c.
inline bool pressF22Header(Form22& f, int c) {
    f22HeaderInView(f, c);
    return pressGridHeader(*f.listPage().vsFlexGrid2, c);
}

// A double click on the header cell of column c.
inline bool openF22Header(Form22& f, int c) {
    f22HeaderInView(f, c);
    return openGridHeader(*f.listPage().vsFlexGrid2, c);
}

}  // namespace testsupport
