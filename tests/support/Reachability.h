#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace reach {

// One control a clinician cannot use as shown: what it is, where, and why.
struct Finding {
    QString control;
    QString problem;
};

// Walks every shown top-level window's widget tree and checks each shown control a user
// presses, types into or reads: it has a size, lies inside the screen, its window and the
// visible area of every container around it, is the widget under its own centre, and shows its
// caption whole in its font.
std::vector<Finding> checkShownWindows();

// The same for one window.
std::vector<Finding> checkWindow(QWidget& window);

// A readable name of a control: its window, the captions of the containers around it, its kind,
// caption and place.
QString describe(const QWidget& control);

}  // namespace reach
