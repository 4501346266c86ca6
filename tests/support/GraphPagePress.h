#pragma once

#include <QTest>

#include "ScreenPress.h"
#include "common/ScreenModeWindow.h"
#include "mainwindow/Form2.h"

namespace testsupport {

// The main window on the screen with its graph page, chosen by its main tab as the clinician
// chooses it.
inline bool showGraphPage(Form2& form) {
    constexpr int kGraphPage = 1;
    if (!form.isVisible()) {
        // Scaled to the screen as the launcher shows it on one smaller than its design size.
        shell::screen::applyScreenMode(form, *form.vsElasticLight1, QStringLiteral("Form2"), 0);
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) {
            return false;
        }
    }
    if (form.SSTab1->tab() != kGraphPage) {
        // The main tabs send a window without a shown test to the history list.
        if (form.Label59[7].caption().trimmed().isEmpty()) {
            form.Label59[7].setCaption(QStringLiteral("患者"));
        }
        if (!click(form.SSPanel10[kGraphPage])) {
            return false;
        }
    }
    return form.SSTab1->tab() == kGraphPage;
}

}  // namespace testsupport
