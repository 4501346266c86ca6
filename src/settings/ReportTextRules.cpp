/*
 * Maps a box index to its byte limit and to the box Enter goes to, and cuts a text to that limit
 * when it is confirmed.
 */
#include "settings/ReportTextRules.h"

#include <array>

#include "store/Cp932.h"

namespace settings {

namespace {

// Indexes 2 to 5 and 10 to 25 are the item names No1 to No20.
bool itemNameBox(int index) {
    return (index >= 2 && index <= 5) || (index >= 10 && index <= 25);
}

}  // namespace

int reportTextLimit(int index) {
    if (index == 1) {
        return 40;
    }
    if (itemNameBox(index)) {
        return 20;
    }
    if (index == 0 || (index >= 6 && index <= 9) || (index >= 26 && index <= 29)) {
        return 50;
    }
    return 0;
}

int reportTextNext(int index) {
    // Each entry leads to the next and the last wraps round, so 27 goes to 0. Index 28 is absent
    // and ends up returning itself.
    static constexpr std::array<int, 9> kHeaderCycle = {0, 29, 7, 26, 6, 8, 9, 1, 27};
    for (std::size_t i = 0; i < kHeaderCycle.size(); ++i) {
        if (kHeaderCycle[i] == index) {
            return kHeaderCycle[(i + 1) % kHeaderCycle.size()];
        }
    }
    // The jumps over the gap come before the itemNameBox test, which also accepts 5 and 25 and
    // would lead to 6 and 26.
    if (index == 5) {
        return 10;
    }
    if (index == 25) {
        return 2;
    }
    if (itemNameBox(index)) {
        return index + 1;
    }
    return index;
}

QString confirmedReportText(int index, const QString& text) {
    return store::cp932::fitText(text, reportTextLimit(index));
}

}  // namespace settings
