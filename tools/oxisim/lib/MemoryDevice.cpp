/*
 * Collects what the program sends until the trigger is found in it, then lets a timer push the
 * dump out chunk by chunk. The notifier drives the receiving side and the timer the sending side;
 * m_triggered joins them and lets the dump start only once.
 */
#include "MemoryDevice.h"

#include <QSocketNotifier>
#include <QTimer>

#include "PtyPair.h"

namespace oxisim {

MemoryDevice::MemoryDevice(PtyPair& link, QByteArray dump, Trigger trigger, QObject* parent)
    : QObject(parent),
      m_link(link),
      m_dump(std::move(dump)),
      m_trigger(trigger),
      m_notifier(new QSocketNotifier(link.masterFd(), QSocketNotifier::Read, this)),
      m_timer(new QTimer(this)) {
    m_timer->setInterval(5);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readProgram(); });
    connect(m_timer, &QTimer::timeout, this, [this] { sendChunk(); });
}

void MemoryDevice::setChunks(int bytes, int pauseMs) {
    m_chunkBytes = bytes;
    m_timer->setInterval(pauseMs);
}

bool MemoryDevice::sendNow(const QByteArray& bytes) {
    return m_link.write(bytes);
}

// The Nonin answers only the reset followed by the memory request, in this order.
bool MemoryDevice::triggerComplete() const {
    if (m_trigger == Trigger::Ubix) {
        return m_received.contains('\x01');
    }
    const qsizetype reset = m_received.indexOf("ATZ\r\n");
    // The search for the request begins behind the five bytes of the reset, so a request that came
    // before it does not count.
    return reset >= 0 && m_received.indexOf("MPB?\r\n", reset + 5) >= 0;
}

void MemoryDevice::readProgram() {
    const QByteArray bytes = m_link.readWaiting(*m_notifier);
    if (bytes.isEmpty()) {
        return;
    }
    // All input is kept, so a trigger split over several reads is still found.
    m_received += bytes;
    if (!m_triggered && triggerComplete()) {
        m_triggered = true;
        if (!m_silent) {
            m_timer->start();
        }
    }
}

void MemoryDevice::sendChunk() {
    // An empty dump counts as sent, so the first tick just stops the timer.
    if (dumpSent() || !m_link.isOpen()) {
        m_timer->stop();
        return;
    }
    const QByteArray chunk = m_dump.mid(m_sent, m_chunkBytes);
    if (m_link.write(chunk)) {
        m_sent += chunk.size();
    }
}

}  // namespace oxisim
