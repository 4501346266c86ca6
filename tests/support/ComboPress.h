#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QString>
#include <QTest>

#include "ScreenPress.h"
#include "platform/ComboBox.h"

namespace testsupport {

// The clinician opens the combo's list with a press on the box and presses the entry with the
// text; false when the list does not open or holds no such entry in view.
inline bool chooseEntry(platform::ComboBox& combo, const QString& text) {
    if (!combo.isVisible()) {
        ADD_FAILURE() << "the combo box is not shown";
        return false;
    }
    // The drop-down button at the box's right end opens the list of either style.
    if (!clickAt(combo, QPoint(combo.width() - 4, combo.height() / 2))) {
        return false;
    }
    QAbstractItemView* list = combo.view();
    if (!QTest::qWaitForWindowExposed(list->window())) {
        ADD_FAILURE() << "the list of the combo box does not open";
        return false;
    }
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex entry = list->model()->index(row, 0);
        if (entry.data().toString() == text) {
            list->scrollTo(entry);
            return clickAt(*list->viewport(), list->visualRect(entry).center());
        }
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    return false;
}

}  // namespace testsupport
