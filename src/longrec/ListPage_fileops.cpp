#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "graphs/Module1_TrendGraph.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Module1_TestList.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

using longrec::ListPage;

using store::trimBlanks;

namespace {

constexpr std::uint32_t kFileOpsChosenRow = 0xC0E0FF;
constexpr std::uint32_t kFileOpsChosenList = 0xC0FFFF;
constexpr std::uint32_t kFileOpsHover = 0xE0E0E0;

}  // namespace

void ListPage::connectFileOperations() {
    SSCommand1.connectEach(&platform::SSCommand::Click, [this](int i) { SSCommand1_Click(i); });
    SSCommand1.connectEach(&platform::SSCommand::MouseEnter,
                           [this](int i) { SSCommand1[i].setBackColor(kFileOpsHover); });
    SSCommand25.connectEach(&platform::SSCommand::Click, [this](int i) { SSCommand25_Click(i); });
    SSCommand25.connectEach(&platform::SSCommand::MouseEnter,
                            [this](int i) { SSCommand25[i].setBackColor(kFileOpsHover); });
    SSCommand25.connectEach(&platform::SSCommand::MouseLeave, [this](int i) {
        SSCommand25[i].setBackColor(platform::syscolor::kButtonFace);
    });
    f.dataPage().Label14->setGeometryTwips(6000, 1500, 2400, 300);
    Label23[5].setVisible(false);
}

void ListPage::SSCommand1_Click(int Index) {
    File_Ops.listButtonPressed(Index);
}

void ListPage::panelFit(bool open) {
    vsFlexGrid2->setHeightTwips(qRound(SSFrame2->heightTwips() * (open ? 0.565 : 0.823)));
    Frame9[3].setVisible(open);
}

// The list's buttons come back as the patient window leaves them, the panel's opener only while
// the panel is closed.
void ListPage::patientChangeClosed() {
    SSCommand1[1].setEnabled(true);
    SSCommand1[3].setEnabled(true);
    SSCommand1[5].setEnabled(!Frame9[3].visible());
}

// The recording shown in the graphs is the current file when the data page names it.
bool ListPage::showsTest(const QString& /*baseName*/) {
    return trimBlanks(f.dataPage().Label270->caption()) ==
           trimBlanks(g_File_Patient_Name) + u'-' + store::fileKeyDigits(g_File_Key);
}

bool ListPage::deletableRow(int /*row*/) {
    return true;
}

// The emptied fields become the copies the change check compares with: a deleted recording has
// nothing left to save, so leaving its pages asks nothing.
void ListPage::shownTestReset() {
    Module1::Analysis_Screen_Reset();
    Module1::Patient_Header_Reset(Module1::HeaderWindow::LongRecording);
    f.dataPage().Check_Set();
}

void ListPage::listAgain() {
    kensa_File_Show22();
}

bool ListPage::listInUse() {
    return listPageEnabled();
}

void ListPage::setListInUse(bool on) {
    setListPageEnabled(on);
}

void ListPage::panelClose() {
    SSCommand25_Click(0);
}

void ListPage::rowSelect(int row) {
    fileOpsRowSelect(row);
}

// Makes `row` the chosen row: the highlight leaves the other rows and marks this one.
void ListPage::fileOpsRowSelect(int row) {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    if (row < 1 || row >= grid.rows()) {
        return;
    }
    grid.setRow(row);
    g_List_Col = grid.col();
    g_List_Row = row;
    bool numbered = false;
    const int number = trimBlanks(grid.textMatrix(row, 0)).toInt(&numbered);
    if (numbered) {
        g_List_Number = number;
    }
    const std::uint32_t plain =
        trimBlanks(f.Label33[18].caption()) != QStringLiteral("[  検査履歴 リスト  ]")
            ? kFileOpsChosenList
            : platform::syscolor::kWindowBackground;
    for (int r = 1; r < grid.rows(); ++r) {
        if (trimBlanks(grid.textMatrix(r, 0)).isEmpty()) {
            break;
        }
        if (grid.cellBackColorAt(r, 1) == kFileOpsChosenRow) {
            for (int c = 10; c >= 1; --c) {
                grid.setCellBackColorAt(r, c, plain);
            }
        }
    }
    for (int c = 11; c >= 1; --c) {
        grid.setCellBackColorAt(row, c, kFileOpsChosenRow);
    }
}
