/*
 * Counts running handler pumps, modal loops and yield holds in one shared record and puts work off
 * by those counts. A step given to afterHandlers waits until a queued turn of the event loop finds
 * no pump counted and no modal loop deeper than the step's own. The scope objects change the
 * counts when built and undo that when destroyed, so they must end in reverse order.
 */
#include "platform/EventPumps.h"

#include <QCoreApplication>
#include <QPointer>
#include <exception>
#include <utility>
#include <vector>

#include "platform/Clock.h"

namespace platform::pumps {

namespace {

struct Nesting {
    int pumps = 0;
    int modalLoops = 0;
    int yieldHolds = 0;
    bool yieldAsked = false;
};

Nesting& nesting() {
    static Nesting n;
    return n;
}

struct Waiting {
    QPointer<QObject> context;
    // The depth at queueing: a step queued at 1 runs at depth 1 or 0 and waits while it is 2.
    int modalLoops;
    std::function<void()> step;
};

std::vector<Waiting>& waiting() {
    static std::vector<Waiting> steps;
    return steps;
}

bool settlePosted = false;

void settle() {
    const Nesting& now = nesting();
    if (now.pumps > 0) {
        // Asked again when the pump ends.
        return;
    }
    // Due steps leave the shared list before any runs, since a step may call afterHandlers and
    // grow that list.
    std::vector<Waiting> due;
    auto& all = waiting();
    for (auto it = all.begin(); it != all.end();) {
        if (it->context.isNull()) {
            it = all.erase(it);
        } else if (now.modalLoops <= it->modalLoops) {
            due.push_back(std::move(*it));
            it = all.erase(it);
        } else {
            ++it;
        }
    }
    for (Waiting& w : due) {
        // Checked again because an earlier step may have destroyed this context.
        if (w.context) {
            w.step();
        }
    }
}

// A turn of the loop, not the pump that is ending, runs the steps.
void postSettle() {
    if (settlePosted || waiting().empty() || QCoreApplication::instance() == nullptr) {
        return;
    }
    settlePosted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            // Cleared first, so that a step queued during settle() can post another turn.
            settlePosted = false;
            settle();
        },
        Qt::QueuedConnection);
}

}  // namespace

HandlerPump::HandlerPump() {
    ++nesting().pumps;
}

HandlerPump::~HandlerPump() {
    if (--nesting().pumps == 0) {
        postSettle();
    }
}

ModalLoop::ModalLoop()
    : m_outerPumps(nesting().pumps),
      m_outerHolds(nesting().yieldHolds),
      m_outerYieldAsked(nesting().yieldAsked) {
    // Handlers outside the loop don't hold back steps queued inside it.
    nesting().pumps = 0;
    nesting().yieldHolds = 0;
    nesting().yieldAsked = false;
    ++nesting().modalLoops;
}

ModalLoop::~ModalLoop() {
    --nesting().modalLoops;
    nesting().pumps = m_outerPumps;
    nesting().yieldHolds = m_outerHolds;
    nesting().yieldAsked = m_outerYieldAsked;
    postSettle();
}

YieldsHeld::YieldsHeld() {
    ++nesting().yieldHolds;
}

YieldsHeld::~YieldsHeld() {
    Nesting& n = nesting();
    if (--n.yieldHolds == 0 && n.yieldAsked) {
        n.yieldAsked = false;
        // A step that fails leaves its catching-up to the handler that catches the failure.
        if (std::uncaught_exceptions() == 0) {
            YieldEvents();
        }
    }
}

bool holdYield() {
    Nesting& n = nesting();
    if (n.yieldHolds == 0) {
        return false;
    }
    // However many yields are refused, the last hold's end makes one.
    n.yieldAsked = true;
    return true;
}

bool handlerPumping() {
    return nesting().pumps > 0;
}

void afterHandlers(QObject* context, std::function<void()> step) {
    waiting().push_back({context, nesting().modalLoops, std::move(step)});
    postSettle();
}

}  // namespace platform::pumps
