#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>
#include <QWidget>

#include "ScreenPress.h"
#include "platform/ComboBox.h"

namespace testsupport {

// The list of the box that has the focus opened with F4, the entry reached with the arrow keys
// and taken with Enter.
inline void takeFromOpenedList(platform::ComboBox& box, const QString& entry) {
    const int wanted = box.findText(entry);
    ASSERT_GE(wanted, 0) << entry.toStdString();
    pressKey(Qt::Key_F4);
    QAbstractItemView& list = *box.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
    for (int step = 0; step <= box.listCount() && list.currentIndex().row() != wanted; ++step) {
        pressKey(list.currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }
    pressKey(Qt::Key_Return);
    ASSERT_EQ(box.text(), entry);
}

// An entry taken from a combo box's list: the box clicked, then its list as above.
inline void chooseInCombo(platform::ComboBox& box, const QString& entry) {
    ASSERT_GE(box.findText(entry), 0) << entry.toStdString();
    ASSERT_TRUE(click(box));
    // An answered box may leave the window inactive; the clinician's click takes it back.
    if (!box.window()->isActiveWindow()) {
        box.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.window()));
        ASSERT_TRUE(click(box));
    }
    takeFromOpenedList(box, entry);
}

}  // namespace testsupport
