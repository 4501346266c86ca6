#pragma once

#include <gtest/gtest.h>

#include <QRect>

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

// A press on a row, as the clinician chooses it.
inline bool pressListRow(platform::ListBox& list, int row) {
    return clickAt(*list.viewport(), listRowCentre(list, row));
}

// A double click on a row, which opens it.
inline bool openListRow(platform::ListBox& list, int row) {
    return doubleClickAt(*list.viewport(), listRowCentre(list, row));
}

}  // namespace testsupport
