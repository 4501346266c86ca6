#include "longrec/Form22.h"
#include "mainwindow/ListFileCaption.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/OpenedTestText.h"
#include "platform/Clock.h"
#include "store/TestFileKind.h"
#include "store/TimeText.h"

void Form22::connectList() {
    connect(vsFlexGrid2, &platform::VSFlexGrid::MouseMove, this, &Form22::vsFlexGrid2_MouseMove);
    connect(vsFlexGrid2, &platform::VSFlexGrid::MouseDown, this, &Form22::vsFlexGrid2_MouseDown);
    connect(vsFlexGrid2, &platform::VSFlexGrid::KeyDown, this, &Form22::vsFlexGrid2_KeyDown);
    // A double click on the header band opens nothing: the current row stays the one pressed
    // before, which the clinician did not aim at.
    connect(vsFlexGrid2, &platform::VSFlexGrid::DblClick, this, [this] {
        if (Grid_Mouse_Y >= vsFlexGrid2->rowHeight(0)) {
            vsFlexGrid2_Row_Open();
        }
    });
    // The list marks its chosen row with cell colours of its own.
    vsFlexGrid2->setHighLight(platform::VSFlexGrid::HighlightNever);
}

Module1::HistoryListView Form22::listView() {
    return {*this,
            *vsFlexGrid2,
            Label59[0],
            History_Base_Names,
            History_List_Cache,
            SSCommand1[5].enabled()};
}

// The current cell ends on the last cell the colouring touched: the graph date of the last row
// that has one, else the first column of the last row painted in its kind's colour.
void Form22::List_Current_Cell(bool measuredPainted) {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    int row = 0;
    int col = 0;
    for (int r = 1; r < grid.rows(); ++r) {
        const store::TestFileKind kind =
            store::testFileKind(store::trimBlanks(grid.textMatrix(r, 6)));
        if (measuredPainted || kind != store::TestFileKind::Measured) {
            row = r;
            col = 1;
        }
    }
    for (int r = 1; r < grid.rows(); ++r) {
        if (!store::trimBlanks(grid.textMatrix(r, 10)).isEmpty()) {
            row = r;
            col = 10;
        }
    }
    if (row > 0) {
        grid.setRow(row);
        grid.setCol(col);
    }
}

// Every test file of the listed folder, newest first, after the older file names are renamed.
void Form22::kensa_File_Show22() {
    if (Module1::History_List_Show(listView())) {
        List_Current_Cell(true);
        // A press queued during the build is handled on the finished list.
        platform::DoEvents();
    }
}

// The pressed header's column orders the rows, ascending and descending in turn with the main
// window's list.
void Form22::Kensa_Rireki_Sort() {
    setMousePointer(Hourglass);
    const int marked = Module1::History_Grid_Sort(*vsFlexGrid2, History_Base_Names, Label22[3]);
    // The captions that name a row by its place follow the chosen and the opened test.
    if (!Label46[19].caption().isEmpty() && marked > 0) {
        Label46[19].setCaption(QStringLiteral("検査履歴 ファイル番号 = ") +
                               mainwindow::opening::rowNumberText(marked));
    }
    if (const int opened = Module1::History_Row_Of(History_Base_Names, Label270->caption());
        opened > 0) {
        Label59[7].setCaption(mainwindow::listFileCaptionWithRow(Label59[7].caption(), opened));
    }
    setMousePointer(DefaultPointer);
}
