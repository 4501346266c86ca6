#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>

class QSocketNotifier;
class QTimer;

namespace oxisim {

class PtyPair;

// Plays a Nonin WristOx 3100 or WristOx2 3150 on the master end of a PtyPair: it answers the
// clock and configuration queries, takes clock and configuration writes, clears its memory
// and sets its serial data format. Each command can be answered, refused or left unanswered,
// and replies can go out in pieces with a pause between them.
class WristOxDevice : public QObject {
public:
    enum class Model { WristOx3100, WristOx3150 };
    enum class Command { Clock, Config, ClockWrite, ConfigWrite, MemoryClear, DataFormat };
    enum class Answer { Normal, Refuse, Silent };

    WristOxDevice(PtyPair& link, Model model, QObject* parent = nullptr);

    // The clock the device reports; a clock write replaces it.
    void setClock(const QDateTime& clock) { m_clock = clock; }
    QDateTime clock() const { return m_clock; }
    // The 134-byte configuration block of a 3150, and the two bytes its reply ends with.
    void setBlock(const QByteArray& block) { m_block = block; }
    QByteArray block() const { return m_block; }
    void setTail(const QByteArray& tail) { m_tail = tail; }

    void setAnswer(Command command, Answer answer) { m_answers[command] = answer; }
    // Replies go out `bytes` at a time with `pauseMs` between the pieces (0: in one piece).
    void setPieces(int bytes, int pauseMs);

    // Everything the program sent so far, and the commands recognised in it, in order.
    QByteArray received() const { return m_received; }
    QList<Command> commands() const { return m_commands; }
    // The last configuration write, whose checksum matched.
    QByteArray writtenBlock() const { return m_writtenBlock; }
    bool memoryCleared() const { return m_memoryCleared; }
    bool dataFormatSet() const { return m_dataFormatSet; }

    // The block a configuration write sums to; high byte first.
    static QByteArray checksumOf(const QByteArray& block);

private:
    void readProgram();
    bool takeCommand();
    void handle(Command command, const QByteArray& frame);
    QByteArray clockReply() const;
    QByteArray configReply() const;
    void reply(const QByteArray& bytes);
    void sendPiece();

    PtyPair& m_link;
    Model m_model;
    QSocketNotifier* m_notifier;
    QTimer* m_timer;
    QDateTime m_clock;
    QByteArray m_block;
    QByteArray m_tail = QByteArray(2, '\0');
    QMap<Command, Answer> m_answers;
    int m_pieceBytes = 0;
    QByteArray m_received;
    QByteArray m_pending;
    QByteArray m_outgoing;
    QList<Command> m_commands;
    QByteArray m_writtenBlock;
    bool m_memoryCleared = false;
    bool m_dataFormatSet = false;
};

}  // namespace oxisim
