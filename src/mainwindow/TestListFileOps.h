#pragma once

#include <QString>

#include "mainwindow/TestListOwner.h"

namespace mainwindow {

// The buttons under a test list and the delete and the copy of its chosen test, which the main
// window's history page and the long-recording window's list page share; each page owns one and
// answers for what differs through TestListOwner.
class TestListFileOps {
public:
    explicit TestListFileOps(TestListOwner& owner);

    // The buttons under the list: delete (1), print the list (3), change the patient (4), and
    // the file-operations panel (5).
    void listButtonPressed(int Index);
    // The panel opens on the data folder, with no row chosen for copying.
    void openPanel();
    // After a folder change: an empty folder leaves the list with its header row alone.
    void folderChangeRule();
    // The chosen test loses its two files after the operator's yes, the shown test only after a
    // question of its own; the list is built again and its first row chosen.
    void deleteChosen();
    // The chosen test's pair goes from the listed folder to the other one, after the checks of
    // the destination and the operator's consent, never over a pair there without asking.
    // kdfExists, kpfExists: the chosen test's files were in the listed folder when the panel's
    // button was pressed.
    void copyChosen(bool kdfExists, bool kpfExists);

private:
    TestListOwner& owner;

    void copyChecked(bool kdfExists, bool kpfExists);
    void copyRefuse(const QString& message, bool disableButtons);
};

}  // namespace mainwindow
