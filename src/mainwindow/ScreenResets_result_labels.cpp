#include "graphs/Module1_ResultLabels.h"

#include <vector>

#include "common/LauncherRequests.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ScreenResets.h"

namespace {

using ResultLabelArray = platform::ControlArray<platform::Label>;

std::vector<int> resultIndices(int first, int last) {
    std::vector<int> indices;
    for (int i = first; i <= last; ++i) {
        indices.push_back(i);
    }
    return indices;
}

// The evaluation tab gets its result captions page by page; one it does not have yet has
// nothing to reset.
template <class Action>
void forEachResult(const ResultLabelArray& labels, const std::vector<int>& indices, Action action) {
    for (const int i : indices) {
        if (platform::Label* label = labels.at(i)) {
            action(*label);
        }
    }
}

void hideResults(const ResultLabelArray& labels, const std::vector<int>& indices) {
    forEachResult(labels, indices, [](platform::Label& label) { label.setVisible(false); });
}

void captionResults(const ResultLabelArray& labels, const std::vector<int>& indices,
                    const QString& text) {
    forEachResult(labels, indices, [&text](platform::Label& label) { label.setCaption(text); });
}

}  // namespace

namespace mainwindow {

void ScreenResets::Result_Labels_Clear() {
    hideResults(f.Label17, resultIndices(49, 84));
    hideResults(f.Label17, resultIndices(101, 108));
    hideResults(f.Label17, {113, 114, 116, 118, 120, 122});
    hideResults(f.Label17, resultIndices(129, 134));
    // The launcher lives as long as the program; without it there is no panel to reset.
    if (launcher::Loaded()) {
        launcher::Result_Labels_Hide();
    }
    const QString dashes = QStringLiteral("---");
    // SpO2 and pulse-rate values before, during and after the walk, then their times.
    captionResults(f.Label17, {0, 4, 25, 1, 5, 27, 13, 9, 29, 12, 14, 37}, dashes);
    captionResults(f.Label17, {2, 7, 26, 3, 8, 28, 11, 15, 36, 10, 16, 38},
                   QStringLiteral("---  "));
    // Chest and leg Borg values and their times; the chest minimum's time before the walk is
    // the wider.
    captionResults(f.Label17, {33, 17, 31, 32, 18, 30, 111, 115, 119, 112, 117, 121}, dashes);
    captionResults(f.Label17, {95, 97, 99, 98, 100, 123, 125, 127, 124, 126, 128}, dashes);
    captionResults(f.Label17, {96}, QStringLiteral("---   "));
    // Recovery times and their rest-reference pairs.
    captionResults(f.Label17, {19, 20, 21, 110, 34, 35, 39, 109}, dashes);
    if (launcher::Loaded()) {
        launcher::Result_Labels_Dash();
    }
}

}  // namespace mainwindow

void Module1::Result_Labels_Clear() {
    Forms::Form2().resets().Result_Labels_Clear();
}
