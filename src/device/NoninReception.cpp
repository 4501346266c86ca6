/*
 * Gathers a memory dump read by read in size-limited chunks and searches bytes for the markers
 * that tell its model, sampling interval and start of recordings. Appending also tracks the
 * closing run of zeros, across reads. The search functions keep no state, so they work on one
 * chunk as well as on the joined dump.
 */
#include "device/NoninReception.h"

namespace device {

namespace {

constexpr int kEmptyMemoryBytes = 9;

// The limit bounds where the run starts, not where it ends: with 30, a four-byte run at 29 still
// counts.
qsizetype receptionFind(const QByteArray& bytes, std::initializer_list<unsigned char> run,
                        qsizetype limit) {
    const QByteArray needle(reinterpret_cast<const char*>(run.begin()), qsizetype(run.size()));
    const qsizetype at = bytes.indexOf(needle);
    return at >= 0 && at < limit ? at : -1;
}

qsizetype receptionFind(const QByteArray& bytes, std::initializer_list<unsigned char> run) {
    return receptionFind(bytes, run, bytes.size());
}

}  // namespace

void DumpChunks::append(const QByteArray& bytes) {
    // Counted before the drop test, so the end is recognised even when its zeros no longer fit.
    for (const char byte : bytes) {
        m_trailingZeros = byte == 0 ? m_trailingZeros + 1 : 0;
    }
    if (m_chunks.back().size() > kChunkBytes) {
        m_dropped += bytes.size();
        return;
    }
    // Set before a new chunk is opened below, so it names the chunk holding this read: 5000 bytes
    // plus 100 make 5100, which closes it.
    m_lastFilled = int(m_chunks.size()) - 1;
    m_chunks.back().append(bytes);
    if (m_chunks.back().size() > kChunkBytes && int(m_chunks.size()) < kChunks) {
        m_chunks.emplace_back();
    }
}

bool DumpChunks::currentEmpty() const {
    return m_chunks.back().isEmpty() || m_chunks.back().size() > kChunkBytes;
}

bool DumpChunks::endsWithEmptyMemory() const {
    return m_trailingZeros >= kEmptyMemoryBytes;
}

QByteArray DumpChunks::joined() const {
    qsizetype size = 0;
    for (const QByteArray& chunk : m_chunks) {
        size += chunk.size();
    }
    QByteArray all;
    all.reserve(size);
    for (const QByteArray& chunk : m_chunks) {
        all.append(chunk);
    }
    return all;
}

std::optional<DumpSync> findDumpSync(const QByteArray& bytes) {
    if (const qsizetype at = receptionFind(bytes, {254, 253, 251}); at >= 0) {
        if (at + 3 < bytes.size()) {
            return DumpSync{static_cast<unsigned char>(bytes[at + 3])};
        }
        // The marker ends the bytes: a sync without interval, unlike nullopt.
        return DumpSync{};
    }
    if (receptionFind(bytes, {251, 2, 3, 5}) >= 0) {
        return DumpSync{2};
    }
    if (bytes.contains(char(252))) {
        return DumpSync{4};
    }
    return std::nullopt;
}

bool hasAllMarkers(const QByteArray& bytes) {
    return bytes.contains(char(252)) && receptionFind(bytes, {251, 2, 3, 5}) >= 0 &&
           receptionFind(bytes, {254, 253, 251}) >= 0;
}

QString recognizedModel(const QByteArray& bytes) {
    if (receptionFind(bytes, {254, 253, 251}, 4) >= 0) {
        return QStringLiteral("Wristox");
    }
    if (receptionFind(bytes, {'2', '5', '0', '0'}, 30) >= 0) {
        return QStringLiteral("2500");
    }
    return {};
}

std::optional<qsizetype> recordingsOffset(const QByteArray& bytes, bool wristox) {
    const qsizetype at = wristox ? receptionFind(bytes, {254, 253, 251}) : bytes.indexOf(char(252));
    if (at < 0) {
        return std::nullopt;
    }
    // Only the marker is skipped: FE FD FB at 10 gives 13, FC at 10 gives 11.
    return at + (wristox ? 3 : 1);
}

}  // namespace device
