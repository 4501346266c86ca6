#include "RoadDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>

#include "../longrec/Form22Screen.h"
#include "ClinicParameters.h"
#include "ComboPress.h"
#include "GridPress.h"
#include "ModalShown.h"
#include "Reachability.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MS_Form4.h"
#include "common/MS_Form5.h"
#include "common/MS_form.h"
#include "live/Form6.h"
#include "platform/EventPumps.h"
#include "platform/Form.h"
#include "shell/Form16.h"

namespace road {

namespace {

// The press waiting for its release. A clinician's finger comes up while the window that the
// press opened is showing; the release is made on the next turn, inside that window's modal
// show, so that no press is left held under it.
struct HeldPress {
    QPointer<QWidget> widget;
    QPoint at;
};
HeldPress held;
// Set by a release: the loop turns once before the next act, so that the window the click
// opened has its activation and its exposure from the window system first, as a clinician
// looks at a window before using it.
bool settling = false;

// The press is let go before its release is made: the click the release makes may run a window's
// modal show, inside which the road goes on and holds presses of its own.
void releaseHeld() {
    const HeldPress press = std::exchange(held, {});
    if (press.widget) {
        settling = true;
        QTest::mouseRelease(press.widget, Qt::LeftButton, Qt::NoModifier, press.at);
    }
}

}  // namespace

Driver::Driver(platform::VirtualClock& clock) : m_clock(clock) {}

Driver::~Driver() {
    m_running = false;
}

void Driver::then(const QString& name, std::function<bool()> ready, std::function<void()> act) {
    m_steps.push_back({name, std::move(ready), std::move(act)});
}

void Driver::then(const QString& name, std::function<void()> act) {
    then(
        name, [] { return true; }, std::move(act));
}

void Driver::pause(qint64 ms) {
    auto until = std::make_shared<qint64>(0);
    then(
        QStringLiteral("pause"), [] { return true; },
        [this, until, ms] { *until = m_clock.monotonicMs() + ms; });
    then(
        QStringLiteral("pause end"), [this, until] { return m_clock.monotonicMs() >= *until; },
        [] {});
}

QString Driver::stuckAt() const {
    return m_next < m_steps.size() ? m_steps[m_next].name : QString();
}

// The box's text as one reads it, and a press on the chosen button.
bool Driver::answerBoxes() {
    if (Forms::MS_Form3_Loaded() && testsupport::showing(Forms::MS_Form3())) {
        MS_Form3& box = Forms::MS_Form3();
        seen.append({QStringLiteral("MS_Form3"), box.caption(), box.Ms_bun->caption()});
        press(*box.はい);
        return true;
    }
    if (Forms::MS_Form2_Loaded() && testsupport::showing(Forms::MS_Form2())) {
        MS_Form2& box = Forms::MS_Form2();
        const Seen s{QStringLiteral("MS_Form2"), box.caption(),
                     box.Ms_bun[0].caption() + u'|' + box.Ms_bun[1].caption()};
        seen.append(s);
        press(answerYes(s) || !box.キャンセル->isVisible() ? *box.はい : *box.キャンセル);
        return true;
    }
    if (Forms::MS_Form4_Loaded() && testsupport::showing(Forms::MS_Form4())) {
        MS_Form4& box = Forms::MS_Form4();
        const Seen s{QStringLiteral("MS_Form4"), box.caption(),
                     box.Label1[0].caption() + u'|' + box.Label1[1].caption()};
        seen.append(s);
        press(answerYes(s) || !box.キャンセル->isVisible() ? *box.はい : *box.キャンセル);
        return true;
    }
    if (Forms::MS_form_Loaded() && testsupport::showing(Forms::MS_form())) {
        MS_form& box = Forms::MS_form();
        const Seen s{QStringLiteral("MS_form"), box.caption(), box.Ms_bun->caption()};
        seen.append(s);
        press(answerYes(s) || !box.キャンセル->isVisible() ? *box.はい : *box.キャンセル);
        return true;
    }
    // The lap count at the end of a walk, with the remainder chosen from its list.
    if (Forms::Form6_Loaded() && testsupport::showing(Forms::Form6())) {
        Form6& box = Forms::Form6();
        seen.append({QStringLiteral("Form6"), box.caption(), box.Label6->caption()});
        platform::ComboBox& list = *box.Combo5;
        for (int i = 0; !remainder.isEmpty() && list.isVisible() && i < list.listCount(); ++i) {
            if (list.itemText(i).trimmed() == remainder && list.text().trimmed() != remainder) {
                testsupport::chooseInCombo(list, list.itemText(i));
            }
        }
        press(box.Command4[0]);
        return true;
    }
    if (Forms::MS_Form5_Loaded() && testsupport::showing(Forms::MS_Form5())) {
        MS_Form5& box = Forms::MS_Form5();
        const Seen s{QStringLiteral("MS_Form5"), box.caption(),
                     box.Ms_bun[0].caption() + u'|' + box.Ms_bun[1].caption() + u'|' +
                         box.Ms_bun[2].caption()};
        seen.append(s);
        press(answerYes(s) ? *box.はい : *box.いいえ);
        return true;
    }
    return false;
}

// The clinician waits while the program is at work: the window in front shows the hourglass, or
// a handler is still pumping events (a save that reopens what it saved sets the arrow back
// between its steps, and a press there would land in the middle of the save).
bool Driver::busy() const {
    const auto* front = qobject_cast<platform::Form*>(QApplication::activeModalWidget());
    return (front != nullptr && front->mousePointer() == platform::Form::Hourglass) ||
           platform::pumps::handlerPumping();
}

// A step's act that waits on the screen (a list to show, a window to come up) lets the loop turn
// meanwhile: the next step waits until the act is done, unless the act opened a window of its
// own, in which the road goes on.
bool Driver::actingHere() const {
    return m_acting && QApplication::activeModalWidget() == m_actingUnder;
}

// Each turn comes from a timer of its own, so that a turn held inside a window's modal show
// does not hold the turns that go on inside it.
void Driver::tick() {
    if (!m_running) {
        return;
    }
    QTimer::singleShot(1, &m_turns, [this] { tick(); });
    if (!m_gaveUp && QDateTime::currentMSecsSinceEpoch() > m_deadline) {
        // A step that waits in vain: the windows are put away so that the test can end.
        m_gaveUp = true;
        ADD_FAILURE() << "the road stopped at: " << stuckAt().toStdString();
        m_next = m_steps.size();
    }
    if (held.widget) {
        releaseHeld();
        return;
    }
    if (std::exchange(settling, false) || m_answering) {
        return;
    }
    m_answering = true;
    const bool answered = answerBoxes();
    m_answering = false;
    if (answered) {
        return;
    }
    if (m_next < m_steps.size()) {
        if (!busy() && !actingHere() && m_steps[m_next].ready()) {
            const std::size_t step = m_next++;
            const QPointer<QWidget> outer = m_actingUnder;
            const bool outerActing = std::exchange(m_acting, true);
            m_actingUnder = QApplication::activeModalWidget();
            m_steps[step].act();
            m_acting = outerActing;
            m_actingUnder = outer;
            return;
        }
    } else {
        // The road is walked: the windows left open are put away so that the test goes on.
        for (platform::Form* form : platform::forms::loaded()) {
            if (form->isModalShown()) {
                form->hideForm();
            }
        }
        return;
    }
    if (holdClock && holdClock()) {
        return;
    }
    m_clock.advance(msPerTick);
}

bool Driver::run(int realMs) {
    m_running = true;
    m_deadline = QDateTime::currentMSecsSinceEpoch() + realMs;
    QTimer::singleShot(0, &m_turns, [this] { tick(); });
    const bool done = QTest::qWaitFor(
        [this] {
            if (m_next < m_steps.size()) {
                return false;
            }
            for (platform::Form* form : platform::forms::loaded()) {
                if (form->isModalShown()) {
                    return false;
                }
            }
            return true;
        },
        realMs + 10000);
    m_running = false;
    return done && !m_gaveUp;
}

platform::VirtualClock& startProgram(const QDateTime& start) {
    platform::VirtualClock& clock = testsupport::useVirtualClock(start);
    testsupport::chooseLargeScreens();
    Forms::Form16();
    // The splash hands over to the launcher after 5 s; the launcher's start-up ends on its
    // navigator 6 s later.
    for (qint64 ms = 0; ms < kStartUpMs; ms += 100) {
        clock.advance(100);
        QApplication::processEvents();
    }
    return clock;
}

void press(QWidget& control) {
    releaseHeld();
    const QPoint centre = control.rect().center();
    if (!testsupport::hover(control)) {
        ADD_FAILURE() << "cannot press " << reach::describe(control).toStdString();
        return;
    }
    QWidget* found = QApplication::widgetAt(control.mapToGlobal(centre));
    const QPoint at = found->mapFromGlobal(control.mapToGlobal(centre));
    held = {found, at};
    QTest::mousePress(found, Qt::LeftButton, Qt::NoModifier, at);
}

void pressInView(QWidget& control) {
    testsupport::dragIntoView(control);
    press(control);
}

bool pointAt(QWidget& control, QPoint local) {
    if (!testsupport::hoverAt(control, local)) {
        return false;
    }
    const QPoint global = control.mapToGlobal(local);
    QWidget* found = QApplication::widgetAt(global);
    QMouseEvent move(QEvent::MouseMove, QPointF(found->mapFromGlobal(global)), QPointF(global),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(found, &move);
    return true;
}

void doubleClickCell(platform::VSFlexGrid& grid, int row, int col) {
    const QPoint at = testsupport::gridCellCentre(grid, row, col);
    QMouseEvent move(QEvent::MouseMove, at, grid.viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
}

}  // namespace road
