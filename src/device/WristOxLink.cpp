/*
 * Runs each exchange as a send, a pause for the two queries, and a polling loop that gathers bytes
 * until a test accepts them or the time-out ends. The enabled flag of each timer is what links its
 * Tick handler to the waiting loop, and both waits pump events so that ticks can arrive. The
 * exchanges share these two timers and the port, so one must end before the next starts.
 */
#include "device/WristOxLink.h"

#include <functional>

#include "platform/Clock.h"
#include "platform/PDQComm.h"
#include "platform/Timer.h"

namespace device::wristox {

// The handlers capture the timers and not the Link, so a tick after the Link is gone touches no
// dead object.
Link::Link(platform::PDQComm& port, platform::Timer& pause, platform::Timer& timeout)
    : m_port(port), m_pause(pause), m_timeout(timeout) {
    // Both are one-shots.
    QObject::connect(&pause, &platform::Timer::Tick, &pause, [&pause] { pause.setEnabled(false); });
    QObject::connect(&timeout, &platform::Timer::Tick, &timeout,
                     [&timeout] { timeout.setEnabled(false); });
}

void Link::prepare() {
    m_port.setInBufferSize(3000);
    m_port.setOutBufferSize(3000);
    m_port.setInputLen(0);
    m_port.setRThreshold(0);
    m_port.setInputMode(platform::PDQComm::Binary);
    m_port.setInBufferCount(0);
}

void Link::open(int comPort) {
    m_port.setCommPort(comPort);
    m_port.setSettings(QStringLiteral("9600,N,8,1"));
    m_port.setPortOpen(true);
}

void Link::close() {
    if (m_port.portOpen()) {
        m_port.setInBufferCount(0);
        m_port.setOutBufferCount(0);
        m_port.setPortOpen(false);
    }
}

void Link::pause(int ms) {
    m_pause.restart(ms);
    while (m_pause.enabled()) {
        platform::DoEvents();
    }
}

void Link::collect(QByteArray& into, const std::function<bool()>& complete) {
    m_timeout.restart(kTimeoutMs);
    for (;;) {
        // Reading and testing come before the timer check, so bytes that arrived while the
        // time-out ran down still count.
        into += m_port.inputBytes();
        if (complete()) {
            m_timeout.setEnabled(false);
            return;
        }
        if (!m_timeout.enabled()) {
            return;
        }
        platform::DoEvents();
    }
}

Reply Link::readClock() {
    m_port.output(clockQuery());
    pause(kPauseMs);
    Reply reply;
    collect(reply.bytes, [&] { return reply.bytes.size() >= kClockReplyBytes; });
    reply.timedOut = reply.bytes.size() < kClockReplyBytes;
    return reply;
}

ConfigReply Link::readConfig() {
    m_port.output(configQuery());
    pause(kPauseMs);
    ConfigReply reply;
    collect(reply.bytes,
            [&] { return recogniseConfig(reply.bytes, false) != ConfigState::Collecting; });
    // Judged again as final: a full 3150 reply keeps its state, a shorter one gets its verdict, so
    // Collecting is not returned.
    reply.state = recogniseConfig(reply.bytes, true);
    if (reply.state == ConfigState::Model3100 || reply.state == ConfigState::Model3150) {
        pause(kPauseMs);
    }
    return reply;
}

Reply Link::exchange(const QList<QByteArray>& pieces, qsizetype replyBytes) {
    for (const QByteArray& piece : pieces) {
        m_port.output(piece);
    }
    Reply reply;
    collect(reply.bytes, [&] { return reply.bytes.size() >= replyBytes; });
    // The size decides, not the timer: a reply completed by the last read is no time-out.
    reply.timedOut = reply.bytes.size() < replyBytes;
    return reply;
}

}  // namespace device::wristox
