#pragma once

#include <QTest>

#include "ScreenPress.h"
#include "TabPress.h"
#include "common/ScreenModeWindow.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"

namespace testsupport {

// The main window on screen with an evaluation page chosen as the clinician reaches it: the
// window's main tab opens the pages when they are not shown, then the page's tab is pressed
// unless it is the page already shown.
inline bool showEvaluationPage(Form2& form, int page) {
    if (!form.isVisible()) {
        // Scaled to the screen as the launcher shows it on one smaller than its design size.
        shell::screen::applyScreenMode(form, *form.vsElasticLight1, QStringLiteral("Form2"), 0);
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) {
            return false;
        }
    }
    if (!form.evaluation().SSTab2->isVisible()) {
        // The main tabs send a window without a shown patient to the history list.
        if (form.Label59[7].caption().trimmed().isEmpty()) {
            form.Label59[7].setCaption(QStringLiteral("患者"));
        }
        if (!click(form.SSPanel10[0])) {
            return false;
        }
    }
    return form.evaluation().SSTab2->tab() == page || pressTab(*form.evaluation().SSTab2, page);
}

// A press on a control of an evaluation page, its page chosen first.
inline bool pressOnEvaluationPage(Form2& form, QWidget& control) {
    for (int page = 0; page < form.evaluation().SSTab2->tabs(); ++page) {
        if (form.evaluation().SSTab2->page(page)->isAncestorOf(&control)) {
            return showEvaluationPage(form, page) && click(control);
        }
    }
    return false;
}

}  // namespace testsupport
