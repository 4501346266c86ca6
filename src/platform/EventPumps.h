#pragma once

#include <QObject>
#include <functional>

namespace platform::pumps {

// A handler that calls DoEvents() is still running while the events it pumps are handled, and
// so is a handler that shows a modal window while that window's loop runs. What must not happen
// under a running handler (a window closed by its frame) waits here until its loop turns again
// with no handler running.

// One DoEvents()/YieldEvents() pump, counted while it runs.
class HandlerPump {
public:
    HandlerPump();
    ~HandlerPump();
    HandlerPump(const HandlerPump&) = delete;
    HandlerPump& operator=(const HandlerPump&) = delete;
};

// The loop of a modal window or box, counted while it runs. It is a loop of its own: the pumps
// of the handler that showed it do not count inside it.
class ModalLoop {
public:
    ModalLoop();
    ~ModalLoop();
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;

private:
    int m_outerPumps;
    int m_outerHolds;
    bool m_outerYieldAsked;
};

// A step the clinician waits for as a whole, such as an opening: the YieldEvents() calls inside
// it let no events run, so that the window is not painted half made, and the outermost one lets
// them run once as it ends, when any was asked. A modal loop inside it yields as ever.
class YieldsHeld {
public:
    YieldsHeld();
    ~YieldsHeld();
    YieldsHeld(const YieldsHeld&) = delete;
    YieldsHeld& operator=(const YieldsHeld&) = delete;
};

// Whether a YieldsHeld holds the yield asked now; it then runs as the step ends.
bool holdYield();

// Whether a handler is pumping events inside the innermost modal loop now.
bool handlerPumping();

// Runs `step` on a turn of the current loop, or of a loop outside it, at which no handler is
// running. Dropped when `context` goes first.
void afterHandlers(QObject* context, std::function<void()> step);

}  // namespace platform::pumps
