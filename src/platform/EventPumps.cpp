#include "platform/EventPumps.h"

#include <QCoreApplication>
#include <QPointer>
#include <utility>
#include <vector>

namespace platform::pumps {

namespace {

struct Nesting {
    int pumps = 0;
    int modalLoops = 0;
};

Nesting& nesting() {
    static Nesting n;
    return n;
}

struct Waiting {
    QPointer<QObject> context;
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

ModalLoop::ModalLoop() : m_outerPumps(nesting().pumps) {
    nesting().pumps = 0;
    ++nesting().modalLoops;
}

ModalLoop::~ModalLoop() {
    --nesting().modalLoops;
    nesting().pumps = m_outerPumps;
    postSettle();
}

bool handlerPumping() {
    return nesting().pumps > 0;
}

void afterHandlers(QObject* context, std::function<void()> step) {
    waiting().push_back({context, nesting().modalLoops, std::move(step)});
    postSettle();
}

}  // namespace platform::pumps
