#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;
class QTimer;

namespace oxisim {

class PtyPair;

// Plays an oximeter's memory on the master end of a PtyPair: once the program has sent the
// device's trigger, the dump goes out in chunks with a short pause between them, as a real
// device's dump arrives in several reads.
class MemoryDevice : public QObject {
public:
    enum class Trigger {
        Nonin,  // "ATZ" CR LF, later "MPB?" CR LF
        Ubix,   // the single byte 01
    };

    MemoryDevice(PtyPair& link, QByteArray dump, Trigger trigger, QObject* parent = nullptr);

    // Bytes per chunk and the pause after each (defaults 4096 bytes, 5 ms).
    void setChunks(int bytes, int pauseMs);
    // A silent device hears its trigger and sends nothing.
    void setSilent(bool silent) { m_silent = silent; }
    // Sends bytes at once, whatever was received.
    bool sendNow(const QByteArray& bytes);

    // Everything the program sent so far.
    QByteArray received() const { return m_received; }
    bool triggered() const { return m_triggered; }
    // Whether the whole dump has gone out.
    bool dumpSent() const { return m_sent >= m_dump.size(); }

private:
    void readProgram();
    bool triggerComplete() const;
    void sendChunk();

    PtyPair& m_link;
    QByteArray m_dump;
    Trigger m_trigger;
    QSocketNotifier* m_notifier;
    QTimer* m_timer;
    QByteArray m_received;
    qsizetype m_sent = 0;
    int m_chunkBytes = 4096;
    bool m_silent = false;
    bool m_triggered = false;
};

}  // namespace oxisim
