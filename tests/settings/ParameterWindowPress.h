#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QString>
#include <QTest>
#include <algorithm>

#include "ComboPress.h"
#include "ListPress.h"
#include "ScreenPress.h"
#include "TabPress.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "settings/Form10.h"

namespace testsupport {

// The test screen is narrower than the parameter window: before a press the window is dragged
// so that the aimed point lies on the screen, as a clinician drags a window that reaches past a
// small screen. The press itself still lands only where the control shows.
inline void dragPointIntoView(QWidget& control, QPoint local) {
    QWidget& window = *control.window();
    const QRect screen = window.screen()->availableGeometry().adjusted(8, 8, -8, -8);
    const QPoint aim = control.mapToGlobal(local);
    const QPoint inside(std::clamp(aim.x(), screen.left(), screen.right()),
                        std::clamp(aim.y(), screen.top(), screen.bottom()));
    if (inside != aim) {
        window.move(window.pos() + inside - aim);
        QApplication::processEvents();
    }
}

// The parameter window on the screen and active, as a menu shows it.
inline void showParameterWindow(Form10& f) {
    if (!f.isVisible()) {
        f.showForm(false);
    }
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
}

// The parameter window shown on the page of tab: the tab is pressed where it is drawn unless
// its page is already up.
inline void showParameterPage(Form10& f, int tab) {
    ASSERT_NO_FATAL_FAILURE(showParameterWindow(f));
    if (f.SSTab1->tab() != tab) {
        platform::SSTab& tabs = *f.SSTab1;
        int place = 0;
        for (int i = 0; i < tab; ++i) {
            place += tabs.tabVisible(i) ? 1 : 0;
        }
        const int column = place % tabs.tabsPerRow();
        dragPointIntoView(tabs, QPoint((2 * column + 1) * tabs.width() / (2 * tabs.tabsPerRow()),
                                       tabs.height() / 2));
        ASSERT_TRUE(pressTab(tabs, tab));
    }
    ASSERT_EQ(f.SSTab1->tab(), tab);
}

inline bool pressInView(QWidget& control) {
    dragPointIntoView(control, control.rect().center());
    return click(control);
}

inline bool hoverInView(QWidget& control) {
    dragPointIntoView(control, control.rect().center());
    return hover(control);
}

// The Tab key pressed until the control has the keyboard focus, as the clinician moves through
// a page; false when the focus chain never comes to it.
inline bool tabInto(QWidget& control) {
    const auto focused = [&control] {
        QWidget* w = QApplication::focusWidget();
        return w != nullptr && (w == &control || control.isAncestorOf(w));
    };
    for (int step = 0; step < 500 && !focused(); ++step) {
        pressKey(Qt::Key_Tab);
    }
    return focused();
}

// A press on a row of a list, at the centre of the row, the window dragged so that it shows.
inline bool pressListRowInView(platform::ListBox& list, int row) {
    const QPoint at = list.visualItemRect(list.item(row)).center();
    dragPointIntoView(*list.viewport(), at);
    return clickAt(*list.viewport(), at);
}

// A point of the control that shows the control itself, no child of it, and so does the point
// beside it: where the pointer comes onto a frame between the controls it holds.
inline QPoint bareSpotOf(QWidget& control) {
    QApplication::processEvents();
    const auto bare = [&control](QPoint local) {
        return QApplication::widgetAt(control.mapToGlobal(local)) == &control;
    };
    constexpr int kStep = 4;
    for (int y = 1; y < control.height() - 1; y += kStep) {
        for (int x = 1; x < control.width() - 2; x += kStep) {
            if (bare(QPoint(x, y)) && bare(QPoint(x + 1, y))) {
                return QPoint(x, y);
            }
        }
    }
    ADD_FAILURE() << "no bare spot of " << control.metaObject()->className();
    return control.rect().center();
}

// The pointer comes onto a bare part of the control from beside it: a pointer that is already
// there sends no move.
inline bool hoverBare(QWidget& control) {
    dragPointIntoView(control, control.rect().center());
    const QPoint at = bareSpotOf(control);
    return hoverAt(control, at + QPoint(1, 0)) && hoverAt(control, at);
}

// An entry taken from a list as the clinician takes it: the box clicked where the screen shows
// it, then its list opened with F4 and the entry taken with the arrow keys and Enter.
inline void chooseFromList(platform::ComboBox& box, const QString& entry) {
    ASSERT_GE(box.findText(entry), 0) << entry.toStdString();
    ASSERT_TRUE(pressInView(box));
    takeFromOpenedList(box, entry);
}

}  // namespace testsupport
