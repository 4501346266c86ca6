#include "graphs/Module1_ResultLabels.h"

#include <vector>

#include "mainwindow/Form2.h"
#include "shell/Form11.h"

namespace Module1 {

namespace {

using Labels = platform::ControlArray<platform::Label>;

std::vector<int> range(int first, int last) {
    std::vector<int> indices;
    for (int i = first; i <= last; ++i) {
        indices.push_back(i);
    }
    return indices;
}

// The evaluation tab gets its result captions page by page; one it does not have yet has
// nothing to reset.
template <class Action>
void each(const Labels& labels, const std::vector<int>& indices, Action action) {
    for (const int i : indices) {
        if (platform::Label* label = labels.at(i)) {
            action(*label);
        }
    }
}

void hide(const Labels& labels, const std::vector<int>& indices) {
    each(labels, indices, [](platform::Label& label) { label.setVisible(false); });
}

void caption(const Labels& labels, const std::vector<int>& indices, const QString& text) {
    each(labels, indices, [&text](platform::Label& label) { label.setCaption(text); });
}

}  // namespace

void Result_Labels_Clear() {
    const Labels& results = Forms::Form2().Label17;
    hide(results, range(49, 84));
    hide(results, range(101, 108));
    hide(results, {113, 114, 116, 118, 120, 122});
    hide(results, range(129, 134));
    // The launcher lives as long as the program; without it there is no panel to reset.
    if (Forms::Form11_Loaded()) {
        hide(Forms::Form11().Label15, {10});
        hide(Forms::Form11().Label17, {46});
    }
    const QString dashes = QStringLiteral("---");
    // SpO2 and pulse-rate values before, during and after the walk, then their times.
    caption(results, {0, 4, 25, 1, 5, 27, 13, 9, 29, 12, 14, 37}, dashes);
    caption(results, {2, 7, 26, 3, 8, 28, 11, 15, 36, 10, 16, 38}, QStringLiteral("---  "));
    // Chest and leg Borg values and their times; the chest minimum's time before the walk is
    // the wider.
    caption(results, {33, 17, 31, 32, 18, 30, 111, 115, 119, 112, 117, 121}, dashes);
    caption(results, {95, 97, 99, 98, 100, 123, 125, 127, 124, 126, 128}, dashes);
    caption(results, {96}, QStringLiteral("---   "));
    // Recovery times and their rest-reference pairs.
    caption(results, {19, 20, 21, 110, 34, 35, 39, 109}, dashes);
    if (Forms::Form11_Loaded()) {
        caption(Forms::Form11().Label17, {40, 85, 86, 22}, dashes);
    }
}

}  // namespace Module1
