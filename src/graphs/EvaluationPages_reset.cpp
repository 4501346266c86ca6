#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"

namespace graphs {

namespace {

// The pages get their tables, frames and charts part by part; an element the window does not
// have yet has nothing of a previous test to show.
template <class T, class Action>
void eachMade(const platform::ControlArray<T>& array, int first, int last, Action action) {
    for (int i = first; i <= last; ++i) {
        if (T* control = array.at(i)) {
            action(*control);
        }
    }
}

void emptyCaptions(const platform::ControlArray<platform::Label>& labels, int first, int last) {
    eachMade(labels, first, last, [](platform::Label& label) { label.setCaption(QString()); });
}

}  // namespace

void EvaluationPages::reset() {
    for (const int i : {7, 21, 11, 12}) {
        eachMade(Frame45, i, i, [](platform::Frame& frame) { frame.setEnabled(false); });
    }
    for (const int i : {8, 6}) {
        eachMade(Frame45, i, i, [](platform::Frame& frame) { frame.setEnabled(true); });
    }
    // Label25(82) is the fixed caption of the standard lap time.
    emptyCaptions(f.Label25, 32, 81);
    emptyCaptions(f.Label25, 83, 132);
    emptyCaptions(f.Label76, 0, 89);
    emptyCaptions(f.Label25, 133, 182);
    for (const int i : {3, 0, 2, 1, 4, 5}) {
        eachMade(VSDraw6, i, i, [](platform::VSDraw& graph) { graph.clear(); });
    }
}

}  // namespace graphs
