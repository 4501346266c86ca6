/*
 * Plain lookup rules for the view buttons: which are enabled, which page a view opens, which view
 * is current and which help topic fits.
 */
#include "longrec/ViewButtonRules.h"

#include <utility>

#include "store/TimeText.h"

namespace longrec {

std::optional<std::array<bool, kViewButtonCount>> viewButtonsEnabled(const QString& code) {
    using States = std::array<bool, kViewButtonCount>;
    // The digits are not one flag per button: "0101" enables buttons 0 and 3.
    static const std::pair<const char*, States> kCodes[] = {
        {"0000", {false, false, false, false}}, {"0001", {false, false, false, true}},
        {"0101", {true, false, false, true}},   {"1001", {false, true, true, true}},
        {"1011", {false, true, true, true}},    {"1111", {true, true, true, true}},
    };
    for (const auto& [text, states] : kCodes) {
        if (code == QLatin1String(text)) {
            return states;
        }
    }
    // An unknown code is told apart from "0000", which disables all four.
    return std::nullopt;
}

int pageOfView(int view) {
    static constexpr int kPages[kViewButtonCount] = {0, 1, 0, 2};
    // Views 0 and 2 share page 0. The view is not checked, so callers must pass 0 to 3.
    return kPages[view];
}

int currentView(const std::array<std::uint32_t, kViewButtonCount>& foreColours) {
    // If several are lit, view 1 wins, then 0, then 2; view 3 is the fallback.
    for (const int view : {1, 0, 2}) {
        if (foreColours[view] == kCurrentView) {
            return view;
        }
    }
    return 3;
}

int helpSubTopic(bool graphViewLit, const QString& graphViewCaption, int lastTopic) {
    if (graphViewLit && store::trimBlanks(graphViewCaption) != QStringLiteral("歩行テストグラフ")) {
        return kGraphHelpTopic;
    }
    return lastTopic;
}

}  // namespace longrec
