#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The reception of a Nonin memory dump (WristOx or "2500") and the first look at what arrived:
// the device's sync, the closing zero bytes, the format and where its recordings begin. Every
// search works on whole bytes, so a run of digits that spans two bytes never counts.
namespace device {

// The received bytes in chunks of a little over 5050 bytes, at most 1001 of them; what would
// go beyond the last chunk is dropped but counted, so a cut dump can be reported.
class DumpChunks {
public:
    static constexpr qsizetype kChunkBytes = 5050;
    static constexpr int kChunks = 1001;

    // Appends one read. The chunk that took the bytes is closed once it holds more than
    // kChunkBytes.
    void append(const QByteArray& bytes);
    // The chunk the last read went into (the sync search looks there, so a sync in a chunk that
    // the same read closed is still found).
    const QByteArray& lastFilled() const { return m_chunks[m_lastFilled]; }
    // Whether the chunk the next read goes into is empty.
    bool currentEmpty() const;
    // The last received bytes, dropped ones included, are nine zero bytes: the dump is complete.
    bool endsWithEmptyMemory() const;
    qint64 droppedBytes() const { return m_dropped; }
    // Every byte of the dump was kept, up to its closing zero bytes.
    bool complete() const { return endsWithEmptyMemory() && m_dropped == 0; }
    QByteArray joined() const;

private:
    std::vector<QByteArray> m_chunks = std::vector<QByteArray>(1);
    int m_lastFilled = 0;
    qint64 m_dropped = 0;
    int m_trailingZeros = 0;
};

// The sync found in received bytes and the sampling interval it gives; no interval when the
// interval byte after FE FD FB has not arrived yet.
struct DumpSync {
    std::optional<int> interval;
};

// FE FD FB anywhere wins (its interval is the byte after it), then FB 02 03 05 (2 s), then a
// byte FC (4 s).
std::optional<DumpSync> findDumpSync(const QByteArray& bytes);

// Whether the bytes hold all three markers: FC, FB 02 03 05 and FE FD FB.
bool hasAllMarkers(const QByteArray& bytes);

// "Wristox" when FE FD FB starts within the first 4 bytes, "2500" when the text "2500" lies
// within the first 33 bytes, else empty (the model shown before stays).
QString recognizedModel(const QByteArray& bytes);

// The byte offset at which the recordings of the dump begin: after the first FE FD FB of a
// WristOx dump, after the first byte FC of any other; none when the dump lacks that sync.
std::optional<qsizetype> recordingsOffset(const QByteArray& bytes, bool wristox);

}  // namespace device
