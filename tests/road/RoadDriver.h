#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/Clock.h"
#include "platform/MsgBox.h"

class QWidget;

namespace platform {
class VSFlexGrid;
}

namespace road {

// A message box the road met, as the clinician read it.
struct Seen {
    QString window;
    QString caption;
    QString text;
};

// Walks a clinic's road through the program's own windows. The program's windows open
// modally inside one another, so every step is taken from the event loop of whatever window is
// showing: a step waits until its condition holds and no window shows the hourglass, then acts
// as the clinician does (presses on the screen). Meanwhile the virtual clock runs on, and every
// message box is read and answered by a press on its button.
class Driver {
public:
    explicit Driver(platform::VirtualClock& clock);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // A step: once `ready` holds, `act` runs; a step without a condition runs at once.
    void then(const QString& name, std::function<bool()> ready, std::function<void()> act);
    void then(const QString& name, std::function<void()> act);
    // The clinician looks at the screen for `ms` of program time before the next step.
    void pause(qint64 ms);

    // Runs the steps; true when they all ran within `realMs` of real time. The name of the
    // step that waited in vain is kept for the failure.
    bool run(int realMs = 60000);
    QString stuckAt() const;

    // How a question box is answered: true presses はい (yes), false the other button. By
    // default every question is answered はい.
    std::function<bool(const Seen&)> answerYes = [](const Seen&) { return true; };
    // The walking-distance remainder the clinician takes from the list of the remainder
    // question before answering it; empty: the list's text as it stands.
    QString remainder;
    // Virtual time the clock moves on per real millisecond.
    qint64 msPerTick = 20;
    // While it holds, the clock stays where it is: a device's bytes wait for the program to read
    // them, as a real port's do not wait on a loaded machine.
    std::function<bool()> holdClock;

    QList<Seen> seen;
    // The system message boxes shown (platform::MsgBox), questions answered yes, notices OK.
    std::vector<platform::MsgBoxRequest> systemBoxes() const { return m_boxes.requests(); }

private:
    struct Step {
        QString name;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void tick();
    bool answerBoxes();
    bool busy() const;
    bool actingHere() const;

    platform::VirtualClock& m_clock;
    // A question is answered yes, a notice OK.
    platform::MsgBoxResponder m_boxes{[](const platform::MsgBoxRequest& request) {
        return (request.buttons & 7) == platform::vbYesNo ? platform::vbYes : platform::vbOK;
    }};
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    bool m_running = false;
    bool m_gaveUp = false;
    qint64 m_deadline = 0;
    bool m_answering = false;
    // While a step acts: the modal window it acts in.
    bool m_acting = false;
    QPointer<QWidget> m_actingUnder;
    // The context of the pending turns: they end with the driver.
    QObject m_turns;
};

// The program's own start-up in the current folder as the program folder, on a virtual clock
// started at `start`: the splash, the launcher's start-up, its navigator, `kStartUpMs` of the
// clock in all. The clinic has chosen the large screens; the other parameters are those already
// written, else a fresh folder's.
constexpr qint64 kStartUpMs = 11500;
platform::VirtualClock& startProgram(const QDateTime& start);

// A press at the control's visible centre, failing the test when the control cannot be pressed.
void press(QWidget& control);
// The same press on a control of a window larger than the test screen, the window dragged first
// so that the control's centre lies on the screen.
void pressInView(QWidget& control);
// The pointer comes onto the widget the screen shows at the control's point. The move goes to
// that widget itself: the test platform hands a pointer move to the window it thinks lies on top,
// which with the launcher under a modal window is not always the one shown there.
bool pointAt(QWidget& control, QPoint local);

// A double click on a cell of a list shown modally over another window. The offscreen screen
// stacks windows by their first showing, not by raise(), so such a list is found under the
// window it covers: the pointer's move and the clicks go to the list itself.
void doubleClickCell(platform::VSFlexGrid& grid, int row, int col);

}  // namespace road
