#pragma once

#include <QByteArray>
#include <QString>

class QSocketNotifier;

namespace oxisim {

// The device end of a simulated serial link: a pseudo-terminal whose slave device the program
// opens as its serial port while we play the oximeter on the master. The slave is held open
// here too, so the link survives the program closing and reopening its port, and it is put in
// raw mode so that no byte is echoed or translated.
class PtyPair {
public:
    // Throws std::runtime_error when the system gives no pseudo-terminal.
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // The slave device, for example "/dev/pts/4".
    QString devicePath() const { return m_devicePath; }
    int masterFd() const { return m_master; }
    bool isOpen() const { return m_master >= 0; }

    // Sends bytes to the program; false when not all of them could be written within timeoutMs.
    bool write(const QByteArray& bytes, int timeoutMs = 2000);
    // The same, returning once the bytes are readable at the program's end (or the line buffer
    // there is full). The kernel hands bytes written to the master over to the slave a moment
    // after the write, so a test that moves a virtual clock on right after it could outrun them.
    // Only for a link that the program reads on the writing thread.
    bool deliver(const QByteArray& bytes);
    // How many bytes wait at the program's end, not yet read by it.
    int waitingAtProgram() const;
    // What the program sent: returns once `count` bytes have come or timeoutMs has passed.
    QByteArray read(int count, int timeoutMs);
    // What the program has sent and is waiting now. Once the device is unplugged nothing comes
    // any more, and `listener` of the master stops listening.
    QByteArray readWaiting(QSocketNotifier& listener);

    // Closes the master end, as when the device is unplugged.
    void closeMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_devicePath;
};

}  // namespace oxisim
