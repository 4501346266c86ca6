#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "ScreenPress.h"
#include "platform/ListBox.h"

namespace testsupport {

// The centre of the part of a list row that the list shows; a row scrolled out of the view
// fails the test, as no press can reach it.
inline QPoint listRowCentre(platform::ListBox& list, int row) {
    const QRect shown = list.visualItemRect(list.item(row)).intersected(list.viewport()->rect());
    if (shown.isEmpty()) {
        ADD_FAILURE() << "row " << row << " lies outside the list's view";
        return {-1, -1};
    }
    return shown.center();
}

// Where a part of the scroll bar (its arrows, the trough above or below the slider) is drawn.
inline QRect scrollBarPart(QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// Whether the row stands wholly in the list's view.
inline bool listRowInView(platform::ListBox& list, int row) {
    const QRect place = list.visualItemRect(list.item(row));
    return place.top() >= 0 && place.bottom() <= list.viewport()->rect().bottom();
}

// Presses on the list's own scroll bar, in the trough beside the slider a page at a time, until
// the row stands wholly in the list's view; false when a press misses the bar or the row does not
// come into view.
inline bool scrollListToRow(platform::ListBox& list, int row) {
    QScrollBar& bar = *list.verticalScrollBar();
    for (int press = 0; press <= list.listCount(); ++press) {
        if (listRowInView(list, row)) {
            return true;
        }
        const bool above = list.visualItemRect(list.item(row)).top() < 0;
        const QRect trough =
            scrollBarPart(bar, above ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage);
        if (trough.isEmpty() || !clickAt(bar, trough.center())) {
            return false;
        }
    }
    return false;
}

// A press on a row, as the clinician chooses it.
inline bool pressListRow(platform::ListBox& list, int row) {
    return clickAt(*list.viewport(), listRowCentre(list, row));
}

// A double click on a row, which opens it.
inline bool openListRow(platform::ListBox& list, int row) {
    return doubleClickAt(*list.viewport(), listRowCentre(list, row));
}

}  // namespace testsupport
