#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "../longrec/Form22Screen.h"
#include "TestFolder.h"
#include "help/Form3.h"
#include "help/HelpPageLayout.h"
#include "platform/Clock.h"
#include "platform/ScrollPort.h"

namespace helptest {

// The help window on a virtual clock whose time moves only when the test moves it, until the
// help window has closed.
inline platform::VirtualClock& helpClock() {
    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
    clock.setAdvanceOnDoEvents(false);
    return clock;
}

// Lets the requested help window open: its opening timer shows it modally; once it is shown and
// active, the dispatch writes the page (twice, as after every first show) and `body` runs on the
// shown window, which the close
// button then closes (unless the body has closed it). False when the window never showed.
inline bool whileHelpShown(platform::VirtualClock& clock, const std::function<void(Form3&)>& body) {
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (shown || !Forms::Form3_Loaded() || !Forms::Form3().isModalShown()) {
            return;
        }
        shown = true;
        poll.stop();
        Form3& help = Forms::Form3();
        if (!help.Timer4->enabled()) {
            QEvent activation(QEvent::WindowActivate);
            QApplication::sendEvent(&help, &activation);
        }
        // The dispatch, then its repeat after the resize of the first show.
        clock.advance(700);
        body(help);
        if (Forms::Form3_Loaded()) {
            testsupport::pressInView(Forms::Form3().SSPanel2[0]);
        }
    });
    poll.start(5);
    clock.advance(100);
    // The other windows' wait loops (a launcher's unload, say) move time on again.
    clock.setAdvanceOnDoEvents(true);
    return shown;
}

// A press on an index entry, the mouse wheel turned over the index first until the entry stands
// wholly in its height, as the clinician scrolls down to the last entries.
inline bool pressIndexEntry(Form3& help, int entry) {
    platform::ScrollPort& port = *help.VSViewPort2;
    QWidget& view = *port.viewport();
    QWidget& label = help.Label2[entry];
    testsupport::dragIntoView(view);
    constexpr int kNotch = 120;
    for (int turn = 0; turn < 50; ++turn) {
        const QRect shown(label.mapTo(&view, QPoint(0, 0)), label.size());
        if (shown.top() >= 0 && shown.bottom() <= view.rect().bottom()) {
            break;
        }
        if (!testsupport::hover(view)) {
            return false;
        }
        const QPoint local = view.rect().center();
        QWheelEvent wheel(QPointF(local), QPointF(view.mapToGlobal(local)), QPoint(),
                          QPoint(0, shown.top() < 0 ? kNotch : -kNotch), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &wheel);
        QApplication::processEvents();
    }
    return testsupport::pressInView(label);
}

// What the window shows of its lines and heading, against a layout the test expects.
inline void expectShows(const Form3& help, const help::HelpPageLook& look) {
    EXPECT_EQ(help.SSPanel1->caption(), look.heading);
    EXPECT_EQ(help.VSViewPort1->isVisibleTo(&help), !look.lines.empty());
    for (int n = 0; n < help::kHelpLineCount; ++n) {
        const QString expected = look.lines.empty() ? QString() : look.lines[n].caption;
        EXPECT_EQ(help.Label1[n].caption(), expected) << "line " << n;
    }
}

}  // namespace helptest
