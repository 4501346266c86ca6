/*
 * Sends real-time records over the link, either singly or from a source function that a repeating
 * timer calls.
 */
#include "Oximeter.h"

#include <QTimer>

#include "PtyPair.h"

namespace oxisim {

Oximeter::Oximeter(PtyPair& link, QObject* parent)
    : QObject(parent), m_link(link), m_timer(new QTimer(this)) {
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &Oximeter::tick);
}

bool Oximeter::send(const QByteArray& record) {
    return m_link.deliver(record);
}

void Oximeter::play(int intervalMs, std::function<QByteArray()> nextRecord) {
    // Playing again replaces both the source and the interval.
    m_nextRecord = std::move(nextRecord);
    m_timer->start(intervalMs);
}

void Oximeter::stop() {
    m_timer->stop();
}

bool Oximeter::isPlaying() const {
    return m_timer->isActive();
}

void Oximeter::tick() {
    if (!m_link.isOpen()) {
        stop();
        return;
    }
    // With a timeout of 0 a full link never holds up the event loop.
    m_link.write(m_nextRecord(), 0);
}

}  // namespace oxisim
