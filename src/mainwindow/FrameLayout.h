#pragma once

#include "platform/Controls.h"

class Form2;

namespace mainwindow {

// The main window's frame at its design size: where the frame's controls and the pages built on
// it stand, the screen modes scaling it from here.
class FrameLayout {
public:
    explicit FrameLayout(Form2& form);

    void layoutFrame();
    void layoutMenuBar();
    void layoutPanelToggles();
    void layoutSubTabs();
    // The history grid's height with the file-operation frame open under it, or without.
    void History_Grid_Fit(bool fileOperations);

    // A box or frame moves into the container it belongs to, keeping whether it is shown.
    static void moveInto(QWidget& control, QWidget* container);

private:
    void layoutHeader();
    void layoutPages();
    void layoutGraphPage();
    void layoutHistoryPage();
    void layoutUnbuiltPages();
    void layoutResultTable();

    Form2& f;
};

}  // namespace mainwindow
