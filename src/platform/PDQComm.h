#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <stdexcept>

#include "platform/CommSettings.h"

class QSerialPort;

namespace platform {

// A failure of a serial port operation, with the number the windows test for.
class CommError : public std::runtime_error {
public:
    CommError(int number, const QString& message)
        : std::runtime_error(message.toStdString()), m_number(number) {}
    int number() const { return m_number; }

private:
    int m_number;
};

// The serial port control of a window. It opens a port by COM number (see ComPorts), keeps
// the received bytes in its own buffer so that counts are exact, and raises OnComm on the UI
// thread when enough bytes wait. Destroying it (the window's unload) closes the port.
//
// Linux reports no received break through QSerialPort, so OnComm(comEvBreak) is never raised
// here; the code exists for the handlers that test for it.
class PDQComm : public QObject {
    Q_OBJECT
public:
    enum InputMode { Text = 0, Binary = 1 };

    static constexpr int comEvReceive = 2;
    static constexpr int comEvBreak = 1001;

    static constexpr int errInvalidValue = 380;
    static constexpr int errInvalidPort = 8002;
    static constexpr int errPortBusy = 8005;
    static constexpr int errPortUnavailable = 8010;
    static constexpr int errSettingsRefused = 8015;
    static constexpr int errPortNotOpen = 8018;

    explicit PDQComm(QObject* parent = nullptr);
    ~PDQComm() override;

    qint16 commPort() const { return m_commPort; }
    // 1..255; another number raises errInvalidPort, a change while open errPortBusy.
    void setCommPort(int number);

    QString settings() const { return m_settingsText; }
    // "9600,N,8,1"; a text that does not parse raises errInvalidValue. On an open port the new
    // settings apply at once.
    void setSettings(const QString& text);

    bool portOpen() const { return m_open; }
    // Opening first closes another window's port on the same device (the program opens one at
    // a time). It raises errInvalidPort for a missing or invalid port, errPortBusy for a port
    // that is in use elsewhere, errPortUnavailable or errSettingsRefused for
    // other failures. Opening an open port and closing a closed one do nothing. When the device
    // goes away the port stays open for the window until it closes it: what was received can
    // still be read, and output goes nowhere; opening it again then opens the port's device anew.
    void setPortOpen(bool open);

    int inBufferSize() const { return m_inBufferSize; }
    void setInBufferSize(int bytes);
    int outBufferSize() const { return m_outBufferSize; }
    void setOutBufferSize(int bytes);

    // How much one read takes; 0 takes everything waiting.
    int inputLen() const { return m_inputLen; }
    void setInputLen(int bytes);

    // The form the window reads in; input() and inputBytes() each give their own form in
    // either mode.
    InputMode inputMode() const { return m_inputMode; }
    void setInputMode(InputMode mode) { m_inputMode = mode; }

    // The waiting bytes as text, one character per byte (Latin-1), removed from the buffer.
    QString input();
    // The waiting bytes unchanged, removed from the buffer.
    QByteArray inputBytes();

    // Sends each character as one byte (Latin-1; a character beyond it goes as '?'), in order.
    void output(const QString& text);
    void output(const QByteArray& bytes);

    int inBufferCount();
    // 0 discards the waiting input, also on a closed port; another count raises errInvalidValue.
    void setInBufferCount(int count);
    int outBufferCount() const;
    void setOutBufferCount(int count);

    // OnComm(comEvReceive) comes when at least this many bytes wait; 0 raises none.
    int rThreshold() const { return m_rThreshold; }
    void setRThreshold(int bytes);

    // The code of the event being handled.
    int commEvent() const { return m_commEvent; }

signals:
    void OnComm(int commEvent);
    // The device went away under an open port (unplugged, or the far end closed).
    void LinkLost();

private:
    void openPort();
    void closePort();
    bool applySettings();
    void takeArrived();
    void pollDevice();
    void onReadyRead();
    void scheduleReceiveEvent();
    void raiseReceiveEvent();
    void onPortError();
    void onLinkLost();
    QByteArray take();

    QSerialPort* m_port = nullptr;
    qint16 m_commPort = 1;
    QString m_settingsText = QStringLiteral("9600,N,8,1");
    CommSettings m_settings;
    bool m_open = false;
    bool m_lost = false;
    bool m_isPty = false;
    int m_inBufferSize = 1024;
    int m_outBufferSize = 512;
    int m_inputLen = 0;
    InputMode m_inputMode = Text;
    int m_rThreshold = 0;
    int m_commEvent = 0;
    QByteArray m_in;
    bool m_arrivedSinceEvent = false;
    bool m_eventScheduled = false;
    bool m_inHandler = false;
};

// Closes the port when it is open; closing a closed port would raise an error.
void closeIfOpen(PDQComm& port);

}  // namespace platform
