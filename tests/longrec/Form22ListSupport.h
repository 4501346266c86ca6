#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include "LongRecList.h"
#include "longrec/Form22.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"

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
    for (int r = 1; r < f.vsFlexGrid2->rows(); ++r) {
        texts << f.vsFlexGrid2->textMatrix(r, c);
    }
    return texts;
}

// A press on a data row, the pointer last moved below the header band.
inline void pressF22Row(Form22& f, int row) {
    f.Grid_Mouse_Y = f.vsFlexGrid2->rowHeight(0) + 1;
    f.vsFlexGrid2->setRow(row);
    f.vsFlexGrid2_MouseDown(1, 0, 0, 0);
}

// A press on the header cell of column c.
inline void pressF22Header(Form22& f, int c) {
    f.Grid_Mouse_Y = 10;
    f.vsFlexGrid2->setRow(0);
    f.vsFlexGrid2->setCol(c);
    f.vsFlexGrid2_MouseDown(1, 0, 0, 0);
}

}  // namespace testsupport
