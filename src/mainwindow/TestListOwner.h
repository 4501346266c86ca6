#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace mainwindow {

struct PairCopyResult;

// The page that shows a test list with its file buttons and file-operations panel (the main
// window's history page, the long-recording window's list page), as the press on a row, the
// delete and the copy they share see it: its controls, and the steps where the two lists go
// their own ways.
class TestListOwner {
public:
    virtual ~TestListOwner() = default;
    TestListOwner(const TestListOwner&) = delete;
    TestListOwner& operator=(const TestListOwner&) = delete;

    virtual platform::Form& listWindow() = 0;
    virtual platform::VSFlexGrid& listGrid() = 0;
    // The listed files' own names, one per data row.
    virtual const std::vector<QString>& listBaseNames() = 0;
    // The buttons under the list (1 deletes) and the panel's (1 copies).
    virtual platform::ControlArray<platform::SSCommand>& listButtons() = 0;
    virtual platform::ControlArray<platform::SSCommand>& panelButtons() = 0;
    // The folder switch: the data folder (0) or the selected folder (1) listed.
    virtual platform::ControlArray<platform::SSOption>& folderOptions() = 0;
    // The panel's status line.
    virtual platform::Frame& statusLine() = 0;
    // The list's title, which names the listed folder while the panel is open.
    virtual platform::Label& listTitle() = 0;
    // The search's group, and the panel's caption of the program's data folder.
    virtual platform::Frame& searchGroup() = 0;
    virtual platform::Label& dataFolderCaption() = 0;
    // The selected folder, the other side of a copy.
    virtual platform::Label& selectedFolder() = 0;

    // The press: the pointer's height over the grid at its last move, in twips; the sort switch,
    // the sort by the pressed header and the caption that numbers the chosen row; whether a
    // press is refused (it has told the operator why), what a chosen row brings besides the
    // shared steps, and what follows the notice of an invalid file.
    virtual int pointerHeight() = 0;
    virtual platform::Label& sortSwitch() = 0;
    virtual void sortByHeader() = 0;
    virtual platform::Label& rowCaption() = 0;
    virtual bool pressRefused() = 0;
    virtual void rowPressed(int row) = 0;
    virtual void invalidFileNoticed() = 0;

    // The buttons under the list: the grid's height with the panel shown or hidden and the
    // panel's showing, and what follows the patient window's closing.
    virtual void panelFit(bool open) = 0;
    virtual void patientChangeClosed() = 0;

    // The delete: whether the chosen row may lose its files, whether it holds the test the
    // window shows, and the reset that follows the deletion of that one.
    virtual bool deletableRow(int row) = 0;
    virtual bool showsTest(const QString& baseName) = 0;
    virtual void shownTestReset() = 0;
    // The list built again from its folder, whether it is in use after that (a folder without
    // test files takes it out of use) and putting it back in use, the panel's close
    // and the choice of a row, as a press on it chooses it.
    virtual void listAgain() = 0;
    virtual bool listInUse() = 0;
    virtual void setListInUse(bool on) = 0;
    virtual void panelClose() = 0;
    virtual void rowSelect(int row) = 0;

    // The copy: the chosen test's base name (none while no test is chosen), the two lines that
    // name it in the question, the folder whose storage the checks ask, the guard that keeps
    // the folder switch from acting on the copy's own selection of an option, and what follows
    // a copy: the comparison test it names and the notice of the end.
    virtual std::optional<QString> copyChoice() = 0;
    virtual std::array<QString, 2> copyTips() = 0;
    virtual QString copyCheckedFolder(const QString& destination) = 0;
    virtual int& copyOptionGuard() = 0;
    virtual void copyFollow(const PairCopyResult& copied) = 0;
    virtual void copyDoneNotice(bool intoSelected, const QString& text) = 0;

protected:
    TestListOwner() = default;
};

}  // namespace mainwindow
