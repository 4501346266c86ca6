#pragma once

#include <QByteArray>
#include <QList>

#include "device/WristOxProtocol.h"

namespace platform {
class PDQComm;
class Timer;
}  // namespace platform

// One command and its awaited reply at a time on the settings window's own port. The waits
// run on the window's pause and time-out timers and let events run between the reads.
namespace device::wristox {

struct Reply {
    QByteArray bytes;
    // The time-out ended before the reply was complete: the device did not answer.
    bool timedOut = false;
};

struct ConfigReply {
    QByteArray bytes;
    ConfigState state = ConfigState::Collecting;
};

class Link {
public:
    static constexpr int kPauseMs = 1000;
    static constexpr int kTimeoutMs = 2000;

    Link(platform::PDQComm& port, platform::Timer& pause, platform::Timer& timeout);

    // Buffers, binary input, an empty receive buffer; the port stays as it is.
    void prepare();
    // Opens `comPort` at 9600,N,8,1; the port's failures (CommError) pass to the caller.
    void open(int comPort);
    void close();

    Reply readClock();
    ConfigReply readConfig();
    // Sends the pieces one after the other and collects `replyBytes` without a pause first.
    Reply exchange(const QList<QByteArray>& pieces, qsizetype replyBytes);

private:
    void pause(int ms);
    void collect(QByteArray& into, const std::function<bool()>& complete);

    platform::PDQComm& m_port;
    platform::Timer& m_pause;
    platform::Timer& m_timeout;
};

}  // namespace device::wristox
