#pragma once

#include <QString>
#include <optional>

namespace platform {

// The line settings of a serial port as the windows write them: "9600,N,8,1" (baud, parity,
// data bits, stop bits). Blanks around the fields do not matter, so a text joined from
// numbers converted with a leading blank ("9600,N, 8, 1") means the same.
struct CommSettings {
    enum class Parity { None, Even, Odd, Mark, Space };
    enum class StopBits { One, OneAndHalf, Two };

    int baud = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;

    // Empty when the text is not four valid fields.
    static std::optional<CommSettings> parse(const QString& text);

    bool operator==(const CommSettings&) const = default;
};

}  // namespace platform
