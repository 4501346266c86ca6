#pragma once

#include <QTest>

#include "common/ScreenModeWindow.h"
#include "mainwindow/Form2.h"

namespace testsupport {

// The main window on screen in the maximum display mode, as the launcher shows it on a screen
// smaller than its design size, with its graph page in front. The page is brought forward alone,
// without the preparation the page change makes for a chosen file.
inline bool showGraphPage(Form2& f) {
    shell::screen::applyScreenMode(f, *f.vsElasticLight1, QStringLiteral("Form2"), 0);
    f.show();
    f.activateWindow();
    if (!QTest::qWaitForWindowExposed(&f)) {
        return false;
    }
    f.Tab1_Click_Skip = 1;
    f.SSTab1->setTab(1);
    return true;
}

}  // namespace testsupport
