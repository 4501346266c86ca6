#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/Page.h"
#include "mainwindow/TestListFileOps.h"
#include "mainwindow/TestListOwner.h"
#include "mainwindow/TestListRowPress.h"
#include "platform/Controls.h"

namespace store {
class TestListCache;
struct TestListRow;
}  // namespace store

namespace mainwindow {

class HistoryFrame;

// The history page of the main window: the stored test list's presses, its sort, the search
// frame and the file-operation frame (delete, print, patient change, folder and copy).
class HistoryPage : public QObject, public common::Page, private TestListOwner {
public:
    explicit HistoryPage(HistoryFrame& frame);
    ~HistoryPage() override;

    // Puts the search's field list back; the list itself shows the folder, not a test.
    void reset() override;

    // Empties the captions that name the opened test by its row. Left naming the test shown
    // before, they would tell the tab switch, the reports and the list's row updates that a
    // test is open; the live start keeps them.
    void openedTestCaptionsReset();

    // The history grid and the file-operation button under it, made among the frame's first
    // controls.
    void makeGridControls();
    // The search's year and month and its field, made with the frame's tab controls.
    void makeSearchFieldControls();
    // The switch that opens the search, and the frame under the grid, made among the menu bar's
    // controls.
    void makeSearchSwitchControls();
    void makeBottomFrameControls();
    // The search's two text boxes in the search frame Frame9(0), made with the page switch's
    // controls.
    void makeSearchBoxControls();

    // The history grid, its file-operation buttons (5 opens the frame; 0..4 the operations),
    // the search's switch, fields and boxes, the frame under the grid and the file-operation
    // frame's folder options, which the import of a compared test reads.
    platform::VSFlexGrid* vsFlexGrid2 = nullptr;
    platform::ControlArray<platform::SSCommand> SSCommand1;
    platform::ControlArray<platform::ComboBox> Combo7;
    platform::ComboBox* Combo6 = nullptr;
    platform::ControlArray<platform::SSPanel> SSPanel17;
    platform::Frame* Frame10 = nullptr;
    platform::TextBox* Text5 = nullptr;
    platform::TextBox* Text6 = nullptr;
    platform::ControlArray<platform::SSOption> SSOption3;
    // Rows kept from the last rebuild of the history list, so a rebuild reads only new files.
    std::unique_ptr<store::TestListCache> History_List_Cache;
    // The own file (base name) of each history row, in the grid's order.
    std::vector<QString> History_Base_Names;

    // The search's start and close buttons, made as the last of the test items' controls.
    void makeSearchControls();
    // Places the search frame's fields; runs among the test items' layouts.
    void layoutSearch();
    void connectSearch();
    // The search's value list, then the file-operation frame's controls and the search boxes'
    // handlers.
    void makeListOpsControls();
    void listOpsMakeControls();
    // The history grid's press, key and double click, and the header lines an opening fills.
    void wireHistoryOpen();

    // The search: the start and close buttons, the value list of the staff and diagnosis
    // criteria, and the handlers of the criterion and the boxes its choice shows.
    platform::ControlArray<platform::SSCommand> SSCommand17;
    platform::ComboBox* Combo8 = nullptr;
    void Text5_GotFocus();
    void Text5_KeyDown(int& KeyCode, int Shift);
    void Text5_LostFocus();
    void Text6_GotFocus();
    void Text6_KeyDown(int& KeyCode, int Shift);
    void Text6_LostFocus();
    void Combo6_Click();
    void Combo6_KeyPress(int& KeyAscii);
    void Combo7_KeyPress(int Index, int& KeyAscii);
    void Combo7_KeyDown(int Index, int& KeyCode, int Shift);
    void Combo8_KeyDown(int& KeyCode, int Shift);
    void Combo8_LostFocus();
    void SSPanel17_Click(int Index);
    void SSCommand17_Click(int Index);
    void Search_Processing();

    // The list: the sort switch and the sort by the pressed header, the press on a row and the
    // arrow keys, and the reselection of row n after a rebuild (row 1 when n is past the list,
    // none for 0).
    void Label59_Click(int Index);
    void Kensa_Rireki_Sort();
    void vsFlexGrid2_MouseMove(int Button, int Shift, double X, double Y);
    void vsFlexGrid2_Row_Press(int Button, int Shift, double X, double Y);
    void vsFlexGrid2_KeyDown(int& KeyCode, int Shift);
    void History_Row_Reselect(int n);
    // The history grid's part of the listing: its fill, its rebuild with the file-count and
    // free-space captions, the shading of its fixed cells, the reselection of the shown test's
    // row and the chosen-row marks (see Module1_TestList.h).
    void History_Grid_Fill(const std::vector<store::TestListRow>& rows, int formatCount);
    void kensa_File_Show();
    void History_Fixed_Cells_Shade(std::uint32_t colour);
    void History_Row_Keep();
    void History_Marks_Clear();
    void History_Row_Mark(int row);

    // The file operations: the delete, print and patient-change buttons, and the folder and copy
    // frame's buttons and options.
    platform::ControlArray<platform::SSCommand> SSCommand25;
    // 0 or 1: the folder option selected when a confirmed copy started; 2 while the copy
    // selects it again.
    int Copy_Option_State = 0;
    void SSCommand1_Click(int Index);
    void SSCommand25_Click(int Index);
    void SSOption3_Click(int Index);

private:
    HistoryFrame& f;

    void Search_Box_Show(platform::TextBox* box);
    void Search_Grid_Fill(const std::vector<store::TestListRow>& rows);
    void listOpsFillCombo8(int column);
    void listOpsCloseFrame();
    void listOpsFolderDialog();
    void listOpsSortOffLook();

    // The press on a row, the delete and the copy, which the long-recording window's list
    // shares.
    TestListRowPress Row_Press{*this, false};
    TestListFileOps File_Ops{*this};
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
    void copyFollow(const PairCopyResult& copied) override;
    void copyDoneNotice(bool intoSelected, const QString& text) override;
};

}  // namespace mainwindow
