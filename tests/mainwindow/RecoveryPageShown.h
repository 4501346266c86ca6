#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "common/EventFlags.h"
#include "mainwindow/Form2.h"

namespace testsupport {

// The window on the recovery page beside the walk-test graph, reached without the page
// switches' own handling.
inline void showRecoveryPage(Form2& form) {
    form.Tab1_Click_Skip = 1;
    form.SSTab1->setTab(1);
    form.Tab1_Click_Skip = 0;
    g_Tab_Click_Skip = 1;
    form.SSTab3->setTab(3);
    g_Tab_Click_Skip = 0;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

}  // namespace testsupport
