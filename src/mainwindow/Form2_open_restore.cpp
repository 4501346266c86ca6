#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"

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
