#include "common/SkipOnFailure.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"

// From the Borg tables of an opened test to its last page: the saved-graph path rebuilds the
// walk-test window, the plain path shows the recording without one.
void Form2::Row_Open_Restore() {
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

// The captions of the opening that no other part of the window made.
void Form2::addOpenRestoreControls() {
    auto add = [](platform::ControlArray<platform::Label>& labels, int index, QWidget* parent) {
        if (!labels.contains(index)) {
            labels.add(index, new platform::Label(parent));
        }
    };
    add(Label59, 8, this);
    add(Label65, 5, this);
    evaluation().addOpenRestoreCaptions();
}
