#include "platform/PDQComm.h"

#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QSerialPort>

#include "platform/ComPorts.h"
#include "platform/Form.h"

namespace platform {

namespace {

// Unix98 pseudo-terminal slaves; their line settings mean nothing and some drivers refuse them.
bool isPseudoTerminal(const struct stat& info) {
    const unsigned int majorNumber = major(info.st_rdev);
    return majorNumber >= 136 && majorNumber <= 143;
}

QSerialPort::Parity toQt(CommSettings::Parity parity) {
    switch (parity) {
        case CommSettings::Parity::Even:
            return QSerialPort::EvenParity;
        case CommSettings::Parity::Odd:
            return QSerialPort::OddParity;
        case CommSettings::Parity::Mark:
            return QSerialPort::MarkParity;
        case CommSettings::Parity::Space:
            return QSerialPort::SpaceParity;
        case CommSettings::Parity::None:
            break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits toQt(CommSettings::StopBits stopBits) {
    switch (stopBits) {
        case CommSettings::StopBits::OneAndHalf:
            return QSerialPort::OneAndHalfStop;
        case CommSettings::StopBits::Two:
            return QSerialPort::TwoStop;
        case CommSettings::StopBits::One:
            break;
    }
    return QSerialPort::OneStop;
}

// The program opens one port of a device at a time: another window's port on the same device
// is closed first, so that the program's own hold is never taken for the device's fault.
void releaseOtherHolders(const PDQComm& opening, const QString& device) {
    const QString target = QFileInfo(device).canonicalFilePath();
    for (Form* form : forms::loaded()) {
        for (PDQComm* other : form->findChildren<PDQComm*>()) {
            if (other != &opening && other->portOpen() &&
                QFileInfo(ComPorts::devicePath(other->commPort())).canonicalFilePath() == target) {
                other->setPortOpen(false);
            }
        }
    }
}

}  // namespace

PDQComm::PDQComm(QObject* parent) : QObject(parent), m_port(new QSerialPort(this)) {
    connect(m_port, &QSerialPort::readyRead, this, &PDQComm::onReadyRead);
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ReadError || error == QSerialPort::WriteError ||
            error == QSerialPort::ResourceError) {
            onPortError();
        }
    });
}

PDQComm::~PDQComm() {
    closePort();
}

void PDQComm::setCommPort(int number) {
    if (number < ComPorts::kMinNumber || number > ComPorts::kMaxNumber) {
        throw CommError(errInvalidPort, QStringLiteral("invalid port number %1").arg(number));
    }
    if (m_open && number != m_commPort) {
        throw CommError(errPortBusy, QStringLiteral("port number changed while open"));
    }
    m_commPort = static_cast<qint16>(number);
}

void PDQComm::setSettings(const QString& text) {
    const std::optional<CommSettings> parsed = CommSettings::parse(text);
    if (!parsed) {
        throw CommError(errInvalidValue, QStringLiteral("invalid settings \"%1\"").arg(text));
    }
    m_settingsText = text;
    m_settings = *parsed;
    if (m_open && !m_lost && !applySettings()) {
        throw CommError(errSettingsRefused,
                        QStringLiteral("the port refuses the settings \"%1\"").arg(text));
    }
}

void PDQComm::setPortOpen(bool open) {
    if (open && m_open && m_lost) {
        // The device went away: opening again takes the port's device as it is now, so a window
        // is never left holding a dead link it asked to open.
        closePort();
        openPort();
    } else if (open && !m_open) {
        openPort();
    } else if (!open && m_open) {
        closePort();
    }
}

void PDQComm::openPort() {
    const QString device = ComPorts::devicePath(m_commPort);
    const QByteArray path = device.toLocal8Bit();
    struct stat info {};
    if (device.isEmpty() || ::stat(path.constData(), &info) != 0 || !S_ISCHR(info.st_mode)) {
        throw CommError(errInvalidPort,
                        QStringLiteral("COM%1 has no serial device").arg(m_commPort));
    }
    m_isPty = isPseudoTerminal(info);
    releaseOtherHolders(*this, device);

    // Open with line settings every device takes, then apply the window's own.
    m_port->setPortName(device);
    m_port->setBaudRate(QSerialPort::Baud9600);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port->open(QIODevice::ReadWrite)) {
        const QString reason = m_port->errorString();
        switch (m_port->error()) {
            case QSerialPort::DeviceNotFoundError:
            case QSerialPort::UnsupportedOperationError:
                throw CommError(errInvalidPort,
                                QStringLiteral("%1 is not a serial port: %2").arg(device, reason));
            case QSerialPort::PermissionError:
                // Qt reports a held lock and a device open elsewhere as a permission error; a
                // device we may use is therefore busy.
                if (::access(path.constData(), R_OK | W_OK) == 0) {
                    throw CommError(errPortBusy, QStringLiteral("%1 is in use").arg(device));
                }
                break;
            default:
                break;
        }
        throw CommError(errPortUnavailable,
                        QStringLiteral("cannot open %1: %2").arg(device, reason));
    }
    // Root ignores the exclusive-open flag, and another path to the same device takes another
    // lock file; an advisory lock on the device itself catches both.
    if (::flock(m_port->handle(), LOCK_EX | LOCK_NB) != 0) {
        m_port->close();
        throw CommError(errPortBusy, QStringLiteral("%1 is in use").arg(device));
    }
    if (!applySettings()) {
        m_port->close();
        throw CommError(
            errSettingsRefused,
            QStringLiteral("%1 refuses the settings \"%2\"").arg(device, m_settingsText));
    }
    // A real line delivers nothing from before the port was opened; a pseudo-terminal keeps it.
    m_port->clear(QSerialPort::Input);
    m_in.clear();
    m_arrivedSinceEvent = false;
    m_lost = false;
    m_open = true;
}

void PDQComm::closePort() {
    if (m_port->isOpen()) {
        m_port->close();
    }
    m_open = false;
    m_lost = false;
}

bool PDQComm::applySettings() {
    bool applied = m_port->setBaudRate(m_settings.baud);
    applied = m_port->setParity(toQt(m_settings.parity)) && applied;
    applied =
        m_port->setDataBits(static_cast<QSerialPort::DataBits>(m_settings.dataBits)) && applied;
    applied = m_port->setStopBits(toQt(m_settings.stopBits)) && applied;
    return applied || m_isPty;
}

void PDQComm::setInBufferSize(int bytes) {
    if (bytes < 1) {
        throw CommError(errInvalidValue, QStringLiteral("invalid buffer size %1").arg(bytes));
    }
    m_inBufferSize = bytes;
}

void PDQComm::setOutBufferSize(int bytes) {
    if (bytes < 1) {
        throw CommError(errInvalidValue, QStringLiteral("invalid buffer size %1").arg(bytes));
    }
    m_outBufferSize = bytes;
}

void PDQComm::setInputLen(int bytes) {
    if (bytes < 0) {
        throw CommError(errInvalidValue, QStringLiteral("invalid input length %1").arg(bytes));
    }
    m_inputLen = bytes;
}

void PDQComm::setRThreshold(int bytes) {
    if (bytes < 0) {
        throw CommError(errInvalidValue, QStringLiteral("invalid threshold %1").arg(bytes));
    }
    m_rThreshold = bytes;
}

QString PDQComm::input() {
    return QString::fromLatin1(take());
}

QByteArray PDQComm::inputBytes() {
    return take();
}

QByteArray PDQComm::take() {
    pollDevice();
    const qsizetype count =
        m_inputLen > 0 ? std::min<qsizetype>(m_inputLen, m_in.size()) : m_in.size();
    const QByteArray taken = m_in.left(count);
    m_in.remove(0, count);
    return taken;
}

void PDQComm::output(const QString& text) {
    output(text.toLatin1());
}

void PDQComm::output(const QByteArray& bytes) {
    if (!m_open) {
        throw CommError(errPortNotOpen, QStringLiteral("output on a closed port"));
    }
    // A device that is gone takes nothing; the caller notices the missing answer.
    if (m_lost) {
        return;
    }
    m_port->write(bytes);
    m_port->flush();
}

int PDQComm::inBufferCount() {
    pollDevice();
    return int(m_in.size());
}

void PDQComm::setInBufferCount(int count) {
    if (count != 0) {
        throw CommError(errInvalidValue, QStringLiteral("input count can only be set to 0"));
    }
    if (m_open && !m_lost) {
        m_port->clear(QSerialPort::Input);
    }
    m_in.clear();
    m_arrivedSinceEvent = false;
}

int PDQComm::outBufferCount() const {
    return m_open && !m_lost ? int(m_port->bytesToWrite()) : 0;
}

void PDQComm::setOutBufferCount(int count) {
    if (count != 0) {
        throw CommError(errInvalidValue, QStringLiteral("output count can only be set to 0"));
    }
    if (m_open && !m_lost) {
        m_port->clear(QSerialPort::Output);
    }
}

void PDQComm::takeArrived() {
    if (m_port->bytesAvailable() > 0) {
        m_in += m_port->readAll();
        m_arrivedSinceEvent = true;
        scheduleReceiveEvent();
    }
}

// A handler's read loop may not pump events; reading what the device holds keeps the count
// current for it all the same.
void PDQComm::pollDevice() {
    if (!m_open || m_lost || !m_port->isOpen()) {
        return;
    }
    takeArrived();
    pollfd entry{m_port->handle(), POLLIN, 0};
    if (::poll(&entry, 1, 0) > 0 && (entry.revents & POLLIN)) {
        m_port->waitForReadyRead(0);
        takeArrived();
    }
}

void PDQComm::onReadyRead() {
    takeArrived();
}

void PDQComm::scheduleReceiveEvent() {
    if (!m_eventScheduled) {
        m_eventScheduled = true;
        QMetaObject::invokeMethod(this, &PDQComm::raiseReceiveEvent, Qt::QueuedConnection);
    }
}

// Raised from the event loop rather than inside readyRead, so that a handler that pumps events
// keeps receiving. A handler is never re-entered; bytes that come while it runs raise the
// event again after it returns.
void PDQComm::raiseReceiveEvent() {
    m_eventScheduled = false;
    if (!m_open || m_inHandler || m_rThreshold <= 0 || m_in.size() < m_rThreshold) {
        return;
    }
    m_arrivedSinceEvent = false;
    m_commEvent = comEvReceive;
    m_inHandler = true;
    const auto leave = qScopeGuard([self = QPointer<PDQComm>(this)] {
        if (self) {
            self->m_inHandler = false;
            if (self->m_arrivedSinceEvent) {
                self->scheduleReceiveEvent();
            }
        }
    });
    emit OnComm(comEvReceive);
}

// A read notice that finds its bytes already taken by pollDevice() fails with "try again" and
// makes QSerialPort stop listening; while the device is still there, listening is re-armed
// instead of the link being given up.
void PDQComm::onPortError() {
    if (m_open && !m_lost && m_port->isOpen()) {
        pollfd entry{m_port->handle(), POLLIN, 0};
        const bool gone =
            ::poll(&entry, 1, 0) < 0 || (entry.revents & (POLLHUP | POLLERR | POLLNVAL));
        if (!gone) {
            m_port->clearError();
            m_port->setReadBufferSize(m_port->readBufferSize());
            return;
        }
    }
    onLinkLost();
}

// The device is gone (unplugged, or the far end closed). What was received stays readable;
// the port is released from the event loop, as QSerialPort is still inside its notifier here,
// and only then is the window told.
void PDQComm::onLinkLost() {
    if (!m_open || m_lost) {
        return;
    }
    m_lost = true;
    takeArrived();
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_lost && m_port->isOpen()) {
                m_port->close();
            }
            if (m_lost) {
                emit LinkLost();
            }
        },
        Qt::QueuedConnection);
}

void closeIfOpen(PDQComm& port) {
    if (port.portOpen()) {
        port.setPortOpen(false);
    }
}

}  // namespace platform
