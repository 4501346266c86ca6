#include "common/SkipOnFailure.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestOpening.h"

namespace mainwindow {

// From the Borg tables of an opened test to its last page: the saved-graph path rebuilds the
// walk-test window, the plain path shows the recording without one.
void TestOpening::Row_Open_Restore() {
    Open_Borg_Restore();
    bool savedGraph = false;
    shell::skipOnFailure([this, &savedGraph] { savedGraph = Open_Summary(); });
    if (savedGraph) {
        shell::skipOnFailure([this] { Open_Saved_Graph_Items(); });
        if (!Open_Walk_Window()) {
            return;
        }
    }
    Open_Pages(savedGraph);
}

}  // namespace mainwindow
