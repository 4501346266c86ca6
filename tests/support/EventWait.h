#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace testsupport {

// Runs events until `ready` holds or timeoutMs of real time has passed; true when it holds.
// Unlike QTest::qWaitFor it does not sleep 10 ms between its turns, so a wait for bytes that are
// already on their way (a frame just sent on a pseudo-terminal) ends as soon as they are taken.
template <typename Ready>
bool waitUntil(Ready ready, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // Wakes the wait when nothing else comes, so that the deadline is seen.
    QTimer wake;
    wake.start(1);
    while (!ready()) {
        if (deadline.hasExpired()) {
            return ready();
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

}  // namespace testsupport
