#include "longrec/ListPage.h"
#include "common/ListFileCaption.h"
#include "common/OpenedTestText.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "mainwindow/Module1_TestList.h"
#include "platform/Clock.h"
#include "store/TestFileKind.h"
#include "store/TestList.h"
#include "store/TimeText.h"

using longrec::ListPage;

// The Label33 title of the list, the first of its index space, is the window's.
ListPage::ListPage(Form22& form, QWidget& page, platform::ControlArray<platform::Frame>& groups)
    : f(form), Frame9(groups), History_List_Cache(std::make_unique<store::TestListCache>()) {
    SSFrame2 = new platform::SSFrame(&page);
    Frame10 = new platform::Frame(SSFrame2);
    vsFlexGrid2 = new platform::VSFlexGrid(SSFrame2);
    Label59 = platform::makeControls<platform::Label>(SSFrame2, {0, 2, 3, 7});
    f.Label33 = platform::makeControls<platform::Label>(SSFrame2, {18});
    Label22 = platform::makeControls<platform::Label>(SSFrame2, {3});
    Label46 = platform::makeControls<platform::Label>(SSFrame2, {14});
    Label99 = platform::makeControls<platform::Label>(SSFrame2, {1});
    Frame1 = platform::makeControls<platform::Frame>(SSFrame2, {14});
    SSPanel17 = platform::makeControls<platform::SSPanel>(&Frame1[14], {0});
    Combo6 = new platform::ComboBox(&groups[0]);
    Text5 = new platform::TextBox(&groups[0]);
    Text6 = new platform::TextBox(&groups[0]);
    Combo8 = new platform::ComboBox(&groups[0]);
    Combo7 = platform::makeControls<platform::ComboBox>(&groups[0], 0, 1);
    SSCommand17 = platform::makeControls<platform::SSCommand>(&groups[0], 0, 1);
    SSCommand1 = platform::makeControls<platform::SSCommand>(&groups[1], {1, 3, 4, 5});
    SSOption3 = platform::makeControls<platform::SSOption>(&groups[3], 0, 1);
    SSCommand25 = platform::makeControls<platform::SSCommand>(&groups[3], 0, 3);
    Label55 = new platform::Label(&groups[2]);
}

ListPage::~ListPage() = default;

platform::Form& ListPage::listWindow() {
    return f;
}

platform::VSFlexGrid& ListPage::listGrid() {
    return *vsFlexGrid2;
}

const std::vector<QString>& ListPage::listBaseNames() {
    return History_Base_Names;
}

platform::ControlArray<platform::SSCommand>& ListPage::listButtons() {
    return SSCommand1;
}

platform::ControlArray<platform::SSCommand>& ListPage::panelButtons() {
    return SSCommand25;
}

platform::ControlArray<platform::SSOption>& ListPage::folderOptions() {
    return SSOption3;
}

platform::Frame& ListPage::statusLine() {
    return Frame9[2];
}

platform::Label& ListPage::listTitle() {
    return f.Label33[18];
}

platform::Frame& ListPage::searchGroup() {
    return Frame9[0];
}

platform::Label& ListPage::dataFolderCaption() {
    return Label59[5];
}

platform::Label& ListPage::selectedFolder() {
    return *Label55;
}

// The list shows the folder, not a test: an operation on a test leaves it as it is.
void ListPage::reset() {}

void ListPage::makeOpenedCaption() {
    Label23 = platform::makeControls<platform::Label>(SSFrame2, {5});
}

void ListPage::connectList() {
    connect(vsFlexGrid2, &platform::VSFlexGrid::MouseMove, this, &ListPage::vsFlexGrid2_MouseMove);
    connect(vsFlexGrid2, &platform::VSFlexGrid::MouseDown, this, &ListPage::vsFlexGrid2_MouseDown);
    connect(vsFlexGrid2, &platform::VSFlexGrid::KeyDown, this, &ListPage::vsFlexGrid2_KeyDown);
    // A double click on the header band opens nothing: the current row stays the one pressed
    // before, which the clinician did not aim at.
    connect(vsFlexGrid2, &platform::VSFlexGrid::DblClick, this, [this] {
        if (Grid_Mouse_Y >= vsFlexGrid2->rowHeight(0)) {
            f.vsFlexGrid2_Row_Open();
        }
    });
    // The list marks its chosen row with cell colours of its own.
    vsFlexGrid2->setHighLight(platform::VSFlexGrid::HighlightNever);
}

Module1::HistoryListView ListPage::listView() {
    return {f,
            *vsFlexGrid2,
            Label59[0],
            History_Base_Names,
            *History_List_Cache,
            SSCommand1[5].enabled()};
}

// The current cell ends on the last cell the colouring touched: the graph date of the last row
// that has one, else the first column of the last row painted in its kind's colour.
void ListPage::List_Current_Cell(bool measuredPainted) {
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
void ListPage::kensa_File_Show22() {
    if (Module1::History_List_Show(listView())) {
        List_Current_Cell(true);
        // A press queued during the build is handled on the finished list.
        platform::DoEvents();
    }
}

// The pressed header's column orders the rows, ascending and descending in turn with the main
// window's list.
void ListPage::Kensa_Rireki_Sort() {
    f.setMousePointer(f.Hourglass);
    const int marked = Module1::History_Grid_Sort(*vsFlexGrid2, History_Base_Names, Label22[3]);
    // The captions that name a row by its place follow the chosen and the opened test.
    if (!Label46[19].caption().isEmpty() && marked > 0) {
        Label46[19].setCaption(QStringLiteral("検査履歴 ファイル番号 = ") +
                               mainwindow::opening::rowNumberText(marked));
    }
    if (const int opened =
            Module1::History_Row_Of(History_Base_Names, f.dataPage().Label270->caption());
        opened > 0) {
        Label59[7].setCaption(mainwindow::listFileCaptionWithRow(Label59[7].caption(), opened));
    }
    f.setMousePointer(f.DefaultPointer);
}
