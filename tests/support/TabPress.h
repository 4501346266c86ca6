#pragma once

#include <QRect>

#include "ScreenPress.h"
#include "platform/SSTab.h"
#include "platform/Twips.h"

namespace testsupport {

// A press on a tab of the tab rows where the control draws it (equal-width tabs, tabsPerRow to
// a row, the current tab's row next to the page), as the clinician chooses a page.
inline bool pressTab(platform::SSTab& tabs, int index) {
    if (!tabs.tabVisible(index)) {
        return false;
    }
    const auto placeOf = [&tabs](int tab) {
        int place = 0;
        for (int i = 0; i < tab; ++i) {
            place += tabs.tabVisible(i) ? 1 : 0;
        }
        return place;
    };
    const int perRow = tabs.tabsPerRow();
    const int rows = (placeOf(tabs.tabs()) + perRow - 1) / perRow;
    const int currentRow = tabs.tabVisible(tabs.tab()) ? placeOf(tabs.tab()) / perRow : rows - 1;
    const int place = placeOf(index);
    const int row = (place / perRow + rows - 1 - currentRow) % rows;
    const int column = place % perRow;
    const int left = column * tabs.width() / perRow;
    const int right = (column + 1) * tabs.width() / perRow;
    const int height = platform::twipsToPixels(tabs.tabHeight());
    return clickAt(tabs, QRect(left, row * height, right - left, height).center());
}

}  // namespace testsupport
