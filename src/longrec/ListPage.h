#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "common/Page.h"
#include "mainwindow/TestListFileOps.h"
#include "mainwindow/TestListOwner.h"
#include "mainwindow/TestListRowPress.h"
#include "platform/Controls.h"

class Form22;

namespace store {
class TestListCache;
}

namespace Module1 {
struct HistoryListView;
}

namespace longrec {

// The long-recording window's test-list page: the list with its captions, the search, the file
// buttons under the list and the file-operations panel with its folder switch and copy. The
// search and file groups stand in the window's menu groups, which the window hands over.
class ListPage : public QObject, public common::Page, private mainwindow::TestListOwner {
public:
    ListPage(Form22& form, QWidget& page, platform::ControlArray<platform::Frame>& groups);
    ~ListPage() override;

    // The list's rows and marks, the search and the file-operations panel back to empty.
    void reset() override;

private:
    Form22& f;

public:
    // The window's menu groups that stand on this page: the search (0), the file buttons (1),
    // the folders in the file-operations panel (2), whose caption is its status line, and that
    // panel (3).
    platform::ControlArray<platform::Frame>& Frame9;

public:
    platform::SSFrame* SSFrame2 = nullptr;
    platform::Frame* Frame10 = nullptr;
    platform::VSFlexGrid* vsFlexGrid2 = nullptr;
    platform::ControlArray<platform::Label> Label59;
    platform::ControlArray<platform::Label> Label22;
    platform::ControlArray<platform::Label> Label46;
    platform::ControlArray<platform::Label> Label99;
    platform::ControlArray<platform::Frame> Frame1;
    platform::ControlArray<platform::SSPanel> SSPanel17;
    // The search group.
    platform::ComboBox* Combo6 = nullptr;
    platform::TextBox* Text5 = nullptr;
    platform::TextBox* Text6 = nullptr;
    platform::ComboBox* Combo8 = nullptr;
    platform::ControlArray<platform::ComboBox> Combo7;
    platform::ControlArray<platform::SSCommand> SSCommand17;
    // The file buttons, the folder switch and the copy buttons.
    platform::ControlArray<platform::SSCommand> SSCommand1;
    platform::ControlArray<platform::SSOption> SSOption3;
    platform::ControlArray<platform::SSCommand> SSCommand25;
    // The selected folder, which the parameter saver can register.
    platform::Label* Label55 = nullptr;
    // The opened-file caption beside "選択ﾌｧｲﾙ名 ：", made after the search's handlers.
    platform::ControlArray<platform::Label> Label23;
    void makeOpenedCaption();

    void connectList();
    void connectListPage();
    void connectFileOperations();
    void layoutListPage();
    void layoutListPanels();

    // The listing, search and sort, the grid's keys and mouse, and the controls around it.
    void kensa_File_Show22();
    void Kensa_Rireki_Sort();
    void Search_Processing();
    void Combo6_Click();
    void Combo6_KeyPress(int& KeyAscii);
    void Combo7_KeyPress(int Index, int& KeyAscii);
    void Combo7_KeyDown(int Index, int& KeyCode, int Shift);
    void Combo8_KeyDown(int& KeyCode, int Shift);
    void Combo8_LostFocus();
    void SSCommand17_Click(int Index);
    void Label59_Click(int Index);
    void vsFlexGrid2_KeyDown(int& KeyCode, int Shift);
    void vsFlexGrid2_MouseDown(int Button, int Shift, double X, double Y);
    void vsFlexGrid2_MouseMove(int Button, int Shift, double X, double Y);
    void SSOption3_Click(int Index);
    void SSPanel17_Click(int Index);
    void Text5_KeyDown(int& KeyCode, int Shift);
    void Text6_KeyDown(int& KeyCode, int Shift);
    void SSFrame2_MouseMove();
    // Whether the list page is in use: a search over a data folder without test files takes it
    // out of use, all but the file-operations panel.
    void setListPageEnabled(bool on);
    bool listPageEnabled() const;

    // The file buttons under the list and the file-operations panel with its folder switch.
    void SSCommand1_Click(int Index);
    void SSCommand25_Click(int Index);
    void Compare_Flg_Chk();

    // The listed files' own names, one per data row.
    std::vector<QString> History_Base_Names;
    // The pointer's height over the grid at its last move, in twips: a press above the header
    // row's height is a press on the header.
    int Grid_Mouse_Y = 0;
    // 2 while the copy selects the listed folder's option again: the folder switch passes over
    // that one click.
    int Folder_Option_Guard = 0;
    // The rows kept from the last listing, which the next listing reuses.
    store::TestListCache& listCache() { return *History_List_Cache; }

private:
    std::unique_ptr<store::TestListCache> History_List_Cache;

    Module1::HistoryListView listView();
    void List_Current_Cell(bool measuredPainted);
    void Search_Pick_Fill(int column);
    void fileOpsClosePanel();
    void fileOpsFolderDialog();
    void fileOpsRowSelect(int row);

    // The press on a row, the delete and the copy, which the main window's history list shares.
    mainwindow::TestListRowPress Row_Press{*this, true};
    mainwindow::TestListFileOps File_Ops{*this};
    platform::Form& listWindow() override;
    platform::VSFlexGrid& listGrid() override;
    const std::vector<QString>& listBaseNames() override;
    platform::ControlArray<platform::SSCommand>& listButtons() override;
    platform::ControlArray<platform::SSCommand>& panelButtons() override;
    platform::ControlArray<platform::SSOption>& folderOptions() override;
    platform::Frame& statusLine() override;
    platform::Label& listTitle() override;
    platform::Frame& searchGroup() override;
    platform::Label& dataFolderCaption() override;
    platform::Label& selectedFolder() override;
    int pointerHeight() override;
    platform::Label& sortSwitch() override;
    void sortByHeader() override;
    platform::Label& rowCaption() override;
    bool pressRefused() override;
    void rowPressed(int row) override;
    void invalidFileNoticed() override;
    void panelFit(bool open) override;
    void patientChangeClosed() override;
    bool deletableRow(int row) override;
    bool showsTest(const QString& baseName) override;
    void shownTestReset() override;
    void listAgain() override;
    bool listInUse() override;
    void setListInUse(bool on) override;
    void panelClose() override;
    void rowSelect(int row) override;
    std::optional<QString> copyChoice() override;
    std::array<QString, 2> copyTips() override;
    QString copyCheckedFolder(const QString& destination) override;
    int& copyOptionGuard() override;
    void copyFollow(const mainwindow::PairCopyResult& copied) override;
    void copyDoneNotice(bool intoSelected, const QString& text) override;
};

}  // namespace longrec
