#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/HistoryPage.h"

namespace mainwindow {

// The history grid fills the history page, or leaves room for the file-operation panel.
void FrameLayout::History_Grid_Fit(bool fileOperations) {
    const double share = fileOperations ? 0.565 : 0.823;
    f.history().vsFlexGrid2->setHeightTwips(qRound(f.SSFrame2->heightTwips() * share));
    f.Frame9[3].setVisible(fileOperations);
}

}  // namespace mainwindow
