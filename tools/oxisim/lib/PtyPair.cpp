/*
 * Opens a pseudo-terminal and moves bytes through its master end. The master is non-blocking, so
 * read and write first try and then, when nothing moves, sleep in poll until the descriptor is
 * ready or the deadline passes. The slave end is used to see how much has arrived at the program.
 * Closing the master sets its descriptor to -1, and from then on reads and writes return at once.
 */
#include "PtyPair.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace oxisim {

namespace {

// A signal only restarts the poll, with the full timeout. A hang-up or error without the wanted
// event counts as not ready.
bool waitFor(int fd, short events, int timeoutMs) {
    pollfd entry{fd, events, 0};
    int result;
    do {
        result = ::poll(&entry, 1, timeoutMs);
    } while (result < 0 && errno == EINTR);
    return result > 0 && (entry.revents & events);
}

}  // namespace

PtyPair::PtyPair() {
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    // The speed is only a setting here; a pseudo-terminal does not slow the bytes down to it.
    cfsetispeed(&raw, B9600);
    cfsetospeed(&raw, B9600);
    raw.c_cflag |= CLOCAL | CREAD;
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        throw std::runtime_error("no pseudo-terminal available");
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_devicePath = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair() {
    closeMaster();
    if (m_slave >= 0) {
        ::close(m_slave);
    }
}

bool PtyPair::write(const QByteArray& bytes, int timeoutMs) {
    if (m_master < 0) {
        return false;
    }
    QDeadlineTimer deadline(timeoutMs);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, bytes.size() - done);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
        // The deadline is checked after an attempt, so a timeout of 0 still sends what fits at
        // once.
        if (deadline.hasExpired() || !waitFor(m_master, POLLOUT, int(deadline.remainingTime()))) {
            return false;
        }
    }
    return true;
}

int PtyPair::waitingAtProgram() const {
    int count = 0;
    // -1 means the count could not be read, which deliver takes as a reason not to wait.
    return ::ioctl(m_slave, FIONREAD, &count) == 0 ? count : -1;
}

bool PtyPair::deliver(const QByteArray& bytes) {
    // The program cannot read while this thread waits, so what waits at the slave only grows.
    const auto waiting = [this] { return waitingAtProgram(); };
    const int before = waiting();
    if (!write(bytes)) {
        return false;
    }
    // The slave's line buffer holds 4096 bytes; what does not fit follows as the program reads.
    constexpr int kLineBuffer = 4095;
    // With 10 bytes waiting, a 4-byte record gives the target 14; with 4000 waiting, 200 more give
    // 4095, not 4200, which would never be reached.
    const int target = std::min<qsizetype>(before + bytes.size(), kLineBuffer);
    QDeadlineTimer deadline(1000);
    while (before >= 0 && waiting() < target && !deadline.hasExpired()) {
        ::usleep(20);
    }
    return true;
}

QByteArray PtyPair::readWaiting(QSocketNotifier& listener) {
    const QByteArray bytes = read(4096, 0);
    // An empty read alone is no reason to stop listening, since an open link may just be idle.
    if (bytes.isEmpty() && !isOpen()) {
        listener.setEnabled(false);
    }
    return bytes;
}

QByteArray PtyPair::read(int count, int timeoutMs) {
    QByteArray result;
    if (m_master < 0) {
        return result;
    }
    QDeadlineTimer deadline(timeoutMs);
    char chunk[4096];
    while (result.size() < count) {
        const ssize_t n =
            ::read(m_master, chunk, std::min<qsizetype>(sizeof chunk, count - result.size()));
        if (n > 0) {
            result.append(chunk, n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            break;
        }
        if (deadline.hasExpired() || !waitFor(m_master, POLLIN, int(deadline.remainingTime()))) {
            break;
        }
    }
    // On a timeout or error the bytes that came so far are returned, possibly fewer than asked
    // for.
    return result;
}

void PtyPair::closeMaster() {
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
}

}  // namespace oxisim
