#pragma once

#include <QScreen>
#include <QTest>

#include "common/ScreenModeWindow.h"
#include "common/ScreenModes.h"
#include "mainwindow/Form2.h"

namespace testsupport {

// The main window on screen with its graph page in front, by default in the maximum display mode
// as the launcher shows it on a screen smaller than its design size. The page is brought forward
// alone, without the preparation the page change makes for a chosen file. The test screen is
// narrower than the standard mode's design size, which a clinician's screen holds: there the
// window is moved so that its right-hand side, the graphs' Borg column and the graph buttons,
// stands on the screen.
inline bool showGraphPage(Form2& f, int mode = shell::screen::kMaximum) {
    shell::screen::applyScreenMode(f, *f.vsElasticLight1, QStringLiteral("Form2"), mode);
    f.show();
    f.activateWindow();
    if (!QTest::qWaitForWindowExposed(&f)) {
        return false;
    }
    const QRect screen = f.screen()->availableGeometry();
    if (f.frameGeometry().right() > screen.right()) {
        f.move(f.pos() - QPoint(f.frameGeometry().right() - screen.right(), 0));
    }
    f.Tab1_Click_Skip = 1;
    f.SSTab1->setTab(1);
    return true;
}

}  // namespace testsupport
