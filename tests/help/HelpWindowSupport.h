#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <functional>

#include "TestFolder.h"
#include "help/Form3.h"
#include "help/HelpPageLayout.h"
#include "platform/Clock.h"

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
            Forms::Form3().SSPanel2_Click(0);
        }
    });
    poll.start(5);
    clock.advance(100);
    // The other windows' wait loops (a launcher's unload, say) move time on again.
    clock.setAdvanceOnDoEvents(true);
    return shown;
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
