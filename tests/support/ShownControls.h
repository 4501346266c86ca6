#pragma once

#include <QString>
#include <vector>

#include "Reachability.h"

class QWidget;

namespace reach {

// A control of the main window by its name in the program.
struct NamedControl {
    QString name;
    QWidget* control;
};

// The controls of the main window that the state (a page of tools/windowshot/pages.txt) shows:
// the opened test's header wherever a test is opened, the device model on the test-data sheet,
// the phase lengths over the result table, the walk-start method in the graph-creation frame,
// the lap page's title, averages and standard speeds, and during a live test the cursor
// read-out with its step and scale buttons or, while the test waits for data, the count beside
// the status line. Empty while the main window is not loaded.
std::vector<NamedControl> shownControlsOf(const QString& state);

// Each control of the state's table that is not shown.
std::vector<Finding> checkShownControls(const QString& state);

}  // namespace reach
