#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

class QTimer;

namespace oxisim {

class PtyPair;

// Plays the oximeter's real-time stream on the master end of a PtyPair: one record every
// interval, each made by the given source, or single records sent at once.
class Oximeter : public QObject {
    Q_OBJECT
public:
    explicit Oximeter(PtyPair& link, QObject* parent = nullptr);

    // Sends a record at once, readable by the program when this returns; false when the link
    // takes it no more.
    bool send(const QByteArray& record);

    // Sends nextRecord() every intervalMs until stop() or until the master end is closed. A
    // record the link has no room for is lost, as on a line nobody reads.
    void play(int intervalMs, std::function<QByteArray()> nextRecord);
    void stop();
    bool isPlaying() const;

private:
    void tick();

    PtyPair& m_link;
    QTimer* m_timer;
    std::function<QByteArray()> m_nextRecord;
};

}  // namespace oxisim
