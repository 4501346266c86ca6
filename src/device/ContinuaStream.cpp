/*
 * Collects the port's bytes in one buffer and hands them out as whole frames. append only adds;
 * nextFrame does the skipping and cutting, one frame a call, so several calls may be needed after
 * one append.
 */
#include "device/ContinuaStream.h"

#include <algorithm>

#include "device/LiveFrameDecoder.h"

namespace device {

namespace {

constexpr char kEventStatus = 'S';
constexpr int kEventFrameSize = 6;

bool hasTopBit(char byte) {
    return (static_cast<unsigned char>(byte) & 0x80) != 0;
}

bool startsFrame(char byte) {
    return hasTopBit(byte) || byte == kEventStatus;
}

int frameSize(char status) {
    return status == kEventStatus ? kEventFrameSize : kContinuaFrameSize;
}

}  // namespace

void ContinuaStream::append(const QByteArray& bytes) {
    m_held += bytes;
}

std::optional<QByteArray> ContinuaStream::nextFrame() {
    for (;;) {
        // When no byte can start a frame, this empties the buffer.
        m_held.remove(0,
                      std::find_if(m_held.cbegin(), m_held.cend(), startsFrame) - m_held.cbegin());
        if (m_held.isEmpty()) {
            return std::nullopt;
        }
        const int size = frameSize(m_held[0]);
        const auto end = m_held.cbegin() + std::min<qsizetype>(size, m_held.size());
        // Only a top bit cuts a frame short, not an "S", because a data byte may have that same
        // value, 83.
        const auto cut = std::find_if(m_held.cbegin() + 1, end, hasTopBit);
        if (cut != end) {
            m_held.remove(0, cut - m_held.cbegin());
            continue;
        }
        if (m_held.size() < size) {
            return std::nullopt;
        }
        QByteArray frame = m_held.left(size);
        m_held.remove(0, size);
        return frame;
    }
}

int ContinuaStream::bytesMissing() const {
    // Stray bytes stay in front until nextFrame drops them, and then nothing counts as missing.
    if (m_held.isEmpty() || !startsFrame(m_held[0])) {
        return 0;
    }
    return std::max<int>(0, frameSize(m_held[0]) - int(m_held.size()));
}

void ContinuaStream::clear() {
    m_held.clear();
}

}  // namespace device
