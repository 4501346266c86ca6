#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QSocketNotifier;

namespace oxisim {

class PtyPair;

// Plays a USB Bluetooth adapter driven by AT commands on the master end of a PtyPair. Every
// command line ends with CR LF; each answer goes out at once framed by CR LF before and after.
class AtAdapter : public QObject {
public:
    struct Device {
        QString address;  // 12 characters
        QString name;
        QString pin;  // empty: the device takes any key
    };

    // One command as the program sent it, without its line end, and when it came.
    struct Command {
        QString text;
        qint64 atMs = 0;
    };

    AtAdapter(PtyPair& link, QString ownAddress, QObject* parent = nullptr);

    // The devices an inquiry finds and a connect may reach.
    void setDevices(QList<Device> devices) { m_devices = std::move(devices); }
    // Stamps each command; without it the stamps are 0.
    void setTimeSource(std::function<qint64()> now) { m_now = std::move(now); }
    // The mode an earlier session left, and a link already held to `address`.
    void setMode(int mode) { m_mode = mode; }
    void setConnected(const QString& address) { m_connected = address; }
    // A silent adapter hears everything and answers nothing.
    void setSilent(bool silent) { m_silent = silent; }
    // Sends bytes at once, whatever was received.
    bool sendNow(const QByteArray& bytes);

    QList<Command> commands() const { return m_commands; }
    QStringList commandTexts() const;
    QByteArray received() const { return m_received; }
    int mode() const { return m_mode; }
    int multi() const { return m_multi; }
    QString key() const { return m_key; }
    QString connectedAddress() const { return m_connected; }
    // The partner-address registers 46, 54, 55 and 56 as last written.
    QString registerValue(int number) const { return m_registers.value(number); }

private:
    void readProgram();
    void handle(const QString& command);
    QString answer(const QString& command);
    QString connect(const QString& address);
    void reply(const QString& text);

    PtyPair& m_link;
    QString m_ownAddress;
    QSocketNotifier* m_notifier;
    QList<Device> m_devices;
    std::function<qint64()> m_now;
    QByteArray m_received;
    QByteArray m_pending;
    QList<Command> m_commands;
    QMap<int, QString> m_registers;
    QString m_key;
    QString m_connected;
    int m_mode = 0;
    int m_multi = 0;
    bool m_silent = false;
};

}  // namespace oxisim
