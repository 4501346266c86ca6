/*
 * Reads what the program writes to the pseudo terminal, cuts it into commands at CR LF, logs each
 * one and answers it from a small state of mode, multi, key, registers and held link. The socket
 * notifier starts each round, so the Qt event loop must run for commands to be heard. Commands are
 * handled one by one in order of arrival, and the state one leaves decides later answers, as a key
 * does for a connect.
 */
#include "AtAdapter.h"

#include <QRegularExpression>
#include <QSocketNotifier>

#include "PtyPair.h"

namespace oxisim {

namespace {

const QString kEmptyRegister = QStringLiteral("000000000000");

}  // namespace

AtAdapter::AtAdapter(PtyPair& link, QString ownAddress, QObject* parent)
    : QObject(parent),
      m_link(link),
      m_ownAddress(std::move(ownAddress)),
      m_notifier(new QSocketNotifier(link.masterFd(), QSocketNotifier::Read, this)) {
    // These four numbers are the ones the register patterns in answer() accept; seeding them gives
    // a read before any write a value, where a missing entry would read as empty and send no
    // reply.
    for (const int number : {46, 54, 55, 56}) {
        m_registers.insert(number, kEmptyRegister);
    }
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { readProgram(); });
}

bool AtAdapter::sendNow(const QByteArray& bytes) {
    return m_link.write(bytes);
}

QStringList AtAdapter::commandTexts() const {
    QStringList texts;
    for (const Command& c : m_commands) {
        texts << c.text;
    }
    return texts;
}

void AtAdapter::readProgram() {
    const QByteArray bytes = m_link.readWaiting(*m_notifier);
    if (bytes.isEmpty()) {
        return;
    }
    m_received += bytes;
    m_pending += bytes;
    // One read may end inside a command or hold several: "AT" followed by "Z\r\nATH\r\n" gives ATZ
    // and then ATH, and an unfinished tail waits in m_pending for the next read.
    for (qsizetype end = m_pending.indexOf("\r\n"); end >= 0; end = m_pending.indexOf("\r\n")) {
        const QString command = QString::fromLatin1(m_pending.left(end));
        m_pending.remove(0, end + 2);
        m_commands.append({command, m_now ? m_now() : 0});
        handle(command);
    }
}

void AtAdapter::handle(const QString& command) {
    const QString text = answer(command);
    if (!m_silent && !text.isEmpty()) {
        reply(text);
    }
}

void AtAdapter::reply(const QString& text) {
    m_link.write((QStringLiteral("\r\n") + text + QStringLiteral("\r\n")).toLatin1());
}

QString AtAdapter::answer(const QString& command) {
    static const QRegularExpression setRegister(QStringLiteral("^ATS(46|54|55|56)=(\\w{12})$"));
    static const QRegularExpression readRegister(QStringLiteral("^ATS(46|54|55|56)\\?$"));
    const QString ok = QStringLiteral("OK");
    if (command == QStringLiteral("AT+BTINQ?")) {
        // Each device goes out here in its own frame, ahead of the OK that handle() sends after
        // the return.
        for (const Device& d : m_devices) {
            reply(d.address + QLatin1Char(',') + d.name + QStringLiteral(",1F00"));
        }
        return ok;
    }
    if (command == QStringLiteral("AT+BTINFO?")) {
        return m_ownAddress + QStringLiteral(",SD1000U,MODE") + QString::number(m_mode) +
               QStringLiteral(",STANDBY,0,0,NoFC");
    }
    if (command.startsWith(QStringLiteral("ATD "))) {
        return connect(command.mid(4));
    }
    if (command == QStringLiteral("ATH")) {
        // Noted before the clear, since the answer depends on whether a link was held.
        const bool linked = !m_connected.isEmpty();
        m_connected.clear();
        return linked ? QStringLiteral("DISCONNECT") : ok;
    }
    if (command.startsWith(QStringLiteral("AT+BTKEY="))) {
        m_key = command.mid(9);
        return ok;
    }
    // The reset leaves m_connected alone, so an ATH after it still answers DISCONNECT if a link
    // was held.
    if (command == QStringLiteral("AT&F")) {
        m_mode = 0;
        m_multi = 0;
        m_key.clear();
        for (auto it = m_registers.begin(); it != m_registers.end(); ++it) {
            *it = kEmptyRegister;
        }
        return ok;
    }
    // "AT+BTMODE,3" sets the mode to 3; "AT+MULTI,4" is out of range, matches nothing further down
    // and ends as ERROR.
    static const QRegularExpression modeOrMulti(QStringLiteral("^AT\\+(BTMODE|MULTI),([0-3])$"));
    if (const auto m = modeOrMulti.match(command); m.hasMatch()) {
        (m.captured(1) == QStringLiteral("BTMODE") ? m_mode : m_multi) = m.captured(2).toInt();
        return ok;
    }
    if (const auto m = setRegister.match(command); m.hasMatch()) {
        m_registers[m.captured(1).toInt()] = m.captured(2);
        return ok;
    }
    if (const auto m = readRegister.match(command); m.hasMatch()) {
        return m_registers.value(m.captured(1).toInt());
    }
    // Acknowledged without any change of state. The comparison is exact, so "ATS1=0" with a
    // trailing space needs an entry of its own.
    static const QStringList plain = {
        QStringLiteral("+++"),         QStringLiteral("ATZ"),    QStringLiteral("AT+BTSCAN"),
        QStringLiteral("AT+BTCANCEL"), QStringLiteral("ATS1=0"), QStringLiteral("ATS1=0 "),
        QStringLiteral("ATS1=1"),      QStringLiteral("ATO1"),   QStringLiteral("ATO2"),
        QStringLiteral("ATO3"),        QStringLiteral("ATO4"),   QStringLiteral("AT+MLIST?")};
    return plain.contains(command) ? ok : QStringLiteral("ERROR");
}

// A device answers only a connect that carries its key, when it has one.
QString AtAdapter::connect(const QString& address) {
    for (const Device& d : m_devices) {
        // The key is the one last set by AT+BTKEY, so it must come before the ATD; a failed
        // connect leaves an earlier link as it was.
        if (d.address == address && (d.pin.isEmpty() || d.pin == m_key)) {
            m_connected = address;
            return QStringLiteral("CONNECT ") + address;
        }
    }
    return QStringLiteral("ERROR");
}

}  // namespace oxisim
