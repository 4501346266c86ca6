/*
 * Cuts the program's byte stream into commands, acts on each and answers it. Input goes from
 * readProgram to takeCommand, which matches it against a table of prefixes and lengths, and on to
 * handle, which changes the simulated state and picks the reply. Replies leave at once or, when
 * pieces are set, through a queue that a timer empties. The answer set for a command is looked up
 * when it arrives, so it can be changed between commands.
 */
#include "WristOxDevice.h"

#include <QSocketNotifier>
#include <QTimer>

#include "PtyPair.h"

namespace oxisim {

namespace {

const char kAck = 0x06;
const char kNak = 0x15;
const QByteArray kLineEnd("\r\n");
// "DTM=", twelve digits and the line end: 4 + 12 + 2.
constexpr qsizetype kClockWriteBytes = 18;
// "CFG=", the block, its checksum and the line end: 4 + 134 + 2 + 2.
constexpr qsizetype kConfigWriteBytes = 142;
constexpr qsizetype kBlockBytes = 134;

// The length covers the whole command, prefix included. For a write, it is the only thing that
// tells where the command ends.
struct Frame {
    WristOxDevice::Command command;
    QByteArray prefix;
    qsizetype length;
};

const QList<Frame>& frames() {
    static const QList<Frame> all{
        {WristOxDevice::Command::Clock, "DTM?\r\n", 6},
        {WristOxDevice::Command::Config, "CFG?\r\n", 6},
        {WristOxDevice::Command::ClockWrite, "DTM=", kClockWriteBytes},
        {WristOxDevice::Command::ConfigWrite, "CFG=", kConfigWriteBytes},
        {WristOxDevice::Command::MemoryClear, "MCL!\r\n", 6},
        {WristOxDevice::Command::DataFormat, "DD", 2},
    };
    return all;
}

}  // namespace

WristOxDevice::WristOxDevice(PtyPair& link, Model model, QObject* parent)
    : QObject(parent),
      m_link(link),
      m_model(model),
      m_notifier(new QSocketNotifier(link.masterFd(), QSocketNotifier::Read, this)),
      m_timer(new QTimer(this)),
      m_clock(QDate(2025, 3, 7), QTime(9, 5, 30)),
      m_block(kBlockBytes, '\0') {
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readProgram(); });
    connect(m_timer, &QTimer::timeout, this, [this] { sendPiece(); });
}

void WristOxDevice::setPieces(int bytes, int pauseMs) {
    m_pieceBytes = bytes;
    m_timer->setInterval(pauseMs);
}

QByteArray WristOxDevice::checksumOf(const QByteArray& block) {
    quint32 sum = 0;
    for (char byte : block) {
        sum += static_cast<quint8>(byte);
    }
    QByteArray bytes;
    // A block of 134 bytes "1" (49 each) sums to 6566, hex 19A6, and gives the bytes 19 and A6.
    // Even 134 bytes of 255 make 34170, which fits in the two bytes.
    bytes += static_cast<char>((sum >> 8) & 0xFF);
    bytes += static_cast<char>(sum & 0xFF);
    return bytes;
}

void WristOxDevice::readProgram() {
    const QByteArray bytes = m_link.readWaiting(*m_notifier);
    if (bytes.isEmpty()) {
        return;
    }
    m_received += bytes;
    m_pending += bytes;
    // Each round removes at least one byte or returns false, so the loop ends.
    while (takeCommand()) {
    }
}

// Takes one whole command off the front of what has come; bytes no command begins with (the
// adapter's AT commands, noise) are dropped one at a time.
bool WristOxDevice::takeCommand() {
    if (m_pending.isEmpty()) {
        return false;
    }
    for (const Frame& frame : frames()) {
        // Only the bytes present are compared, so a command that has come in part is recognised
        // and waits. "DTM" fits the clock query and stays pending; if "=" follows, the query no
        // longer matches and the clock write does.
        const qsizetype common = std::min(m_pending.size(), frame.prefix.size());
        if (m_pending.left(common) != frame.prefix.left(common)) {
            continue;
        }
        if (m_pending.size() < frame.length) {
            return false;
        }
        const QByteArray whole = m_pending.left(frame.length);
        m_pending.remove(0, frame.length);
        handle(frame.command, whole);
        return true;
    }
    m_pending.remove(0, 1);
    return true;
}

void WristOxDevice::handle(Command command, const QByteArray& frame) {
    // Commands are recorded before the answer is chosen, so refused and unanswered ones are listed
    // too.
    m_commands.append(command);
    const Answer answer = m_answers.value(command, Answer::Normal);
    if (answer == Answer::Silent) {
        return;
    }
    // The data format command is answered with a single byte, the others with a line end behind
    // it.
    const QByteArray refusal =
        command == Command::DataFormat ? QByteArray(1, kNak) : QByteArray(1, kNak) + kLineEnd;
    const QByteArray ack =
        command == Command::DataFormat ? QByteArray(1, kAck) : QByteArray(1, kAck) + kLineEnd;
    switch (command) {
        case Command::Clock:
            // A refused clock query keeps the length of the normal reply; only its first byte
            // changes.
            reply(answer == Answer::Refuse ? QByteArray(1, kNak) + clockReply().mid(1)
                                           : clockReply());
            return;
        case Command::Config:
            reply(configReply());
            return;
        case Command::ClockWrite: {
            // The year comes with two digits, and the "20" in front places it in 2000..2099.
            // Digits that form no valid date are refused and leave the clock as it was.
            const QDateTime written = QDateTime::fromString(
                QStringLiteral("20") + QString::fromLatin1(frame.mid(4, 12)), "yyyyMMddHHmmss");
            if (answer == Answer::Refuse || !written.isValid()) {
                reply(refusal);
                return;
            }
            m_clock = written;
            break;
        }
        case Command::ConfigWrite: {
            const QByteArray block = frame.mid(4, kBlockBytes);
            // The checksum covers the 134 bytes of the block alone, without "CFG=". Nothing is
            // stored unless it and the line end are right.
            if (answer == Answer::Refuse || frame.mid(4 + kBlockBytes, 2) != checksumOf(block) ||
                !frame.endsWith(kLineEnd)) {
                reply(refusal);
                return;
            }
            m_writtenBlock = block;
            m_block = block;
            break;
        }
        case Command::MemoryClear:
            if (answer == Answer::Refuse) {
                reply(refusal);
                return;
            }
            m_memoryCleared = true;
            break;
        case Command::DataFormat:
            if (answer == Answer::Refuse) {
                reply(refusal);
                return;
            }
            m_dataFormatSet = true;
            break;
    }
    // Only accepted writes, clears and format commands get here; the queries have sent their own
    // reply.
    reply(ack);
}

QByteArray WristOxDevice::clockReply() const {
    return QByteArray(1, kAck) + m_clock.toString("yyMMddHHmmss").toLatin1() + kLineEnd;
}

QByteArray WristOxDevice::configReply() const {
    if (m_model == Model::WristOx3100) {
        return QByteArray(1, kAck) + QByteArray(2, '\0') + QByteArray(126, '1');
    }
    // Padding or cutting to 134 bytes keeps the tail in its place, whatever size of block was set.
    return QByteArray(1, kAck) + m_block.leftJustified(kBlockBytes, '\0', true) + m_tail;
}

void WristOxDevice::reply(const QByteArray& bytes) {
    if (m_pieceBytes <= 0) {
        m_link.write(bytes);
        return;
    }
    // A new reply queues behind what is left of an earlier one, so their bytes stay in order.
    m_outgoing += bytes;
    sendPiece();
    // The first piece has gone out without a pause; the timer is needed only for the rest.
    if (!m_outgoing.isEmpty()) {
        m_timer->start();
    }
}

void WristOxDevice::sendPiece() {
    if (m_outgoing.isEmpty() || !m_link.isOpen()) {
        m_timer->stop();
        return;
    }
    const QByteArray piece = m_outgoing.left(m_pieceBytes);
    // A piece leaves the queue only when its write succeeded; otherwise the next tick tries it
    // again.
    if (m_link.write(piece)) {
        m_outgoing.remove(0, piece.size());
    }
    if (m_outgoing.isEmpty()) {
        m_timer->stop();
    }
}

}  // namespace oxisim
