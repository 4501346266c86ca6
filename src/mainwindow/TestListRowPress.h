#pragma once

#include "mainwindow/TestListOwner.h"

namespace mainwindow {

// The press on a test list's grid and the highlight of its chosen row, which the main window's
// history page and the long-recording window's list page share; each page owns one.
class TestListRowPress {
public:
    // scanToFirstColumn: the highlight's scan leaves the current cell in the first column, as
    // the long-recording list's does.
    TestListRowPress(TestListOwner& owner, bool scanToFirstColumn);

    // A press on a data row chooses its test and tells what kind of file it is; a press on the
    // header band sorts the list while the sort switch is on. A press never deletes: a test that
    // lacks a file is reported and marked, and its files are left to the delete button.
    void press();
    // Takes the highlight off the rows above the first one without a number; the grid's current
    // row is left where the scan stopped, which bounds the arrow keys. Returns that row.
    int highlightClear();

private:
    TestListOwner& owner;
    bool scanToFirstColumn;
};

}  // namespace mainwindow
