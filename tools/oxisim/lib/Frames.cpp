/*
 * Encodes readings and button events as the byte records of the real-time stream, binary or as
 * text.
 */
#include "Frames.h"

#include <algorithm>

namespace oxisim {

namespace {

QByteArray threeDigits(int value) {
    if (value < 0) {
        return QByteArrayLiteral("---");
    }
    // The cap at 999 and the zero padding keep the field three characters wide.
    return QByteArray::number(std::min(value, 999)).rightJustified(3, '0');
}

}  // namespace

QByteArray continuaFrame(int status, int pulseLow, int spo2, int flags) {
    QByteArray frame(4, '\0');
    frame[0] = char(status);
    frame[1] = char(pulseLow);
    frame[2] = char(spo2);
    frame[3] = char(flags);
    return frame;
}

QByteArray continuaValue(int spo2, int pulse, int flags) {
    const int rate = std::clamp(pulse, 0, 383);
    // A rate of 200 gives status 129 and low part 72. The highest, 383, gives 130 and 127, so no
    // reading has the status 131 of a frame without a value.
    return continuaFrame(128 + rate / 128, rate % 128, spo2, flags);
}

QByteArray continuaNoValue() {
    return continuaFrame(131, 127, 127, 0);
}

QByteArray continuaEvent(int eventNumber) {
    QByteArray frame(6, '\0');
    frame[0] = 'S';
    frame[5] = char('0' + eventNumber);
    return frame;
}

QByteArray noninLine(int spo2, int pulse) {
    return "SpO2=" + threeDigits(spo2) + " HR=" + threeDigits(pulse) + "  \n";
}

}  // namespace oxisim
