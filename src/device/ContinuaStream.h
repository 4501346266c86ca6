#pragma once

#include <QByteArray>
#include <optional>

namespace device {

// Cuts the oximeter's binary real-time stream into frames, in whatever pieces the port delivers
// it. Only a status byte has its top bit set ("S" starts the 6-byte device event frame), so
// bytes before a status byte belong to no frame, and a frame that meets a byte with the top bit
// before its end was cut short: both are skipped up to that status byte. A frame that a read
// ends in the middle of is held until a later read completes it.
class ContinuaStream {
public:
    void append(const QByteArray& bytes);
    // The next whole frame; none while what is held makes none.
    std::optional<QByteArray> nextFrame();
    // Bytes that the frame held after the last whole one still lacks; 0 when none is held.
    int bytesMissing() const;
    void clear();

private:
    QByteArray m_held;
};

}  // namespace device
