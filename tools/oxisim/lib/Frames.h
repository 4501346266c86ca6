#pragma once

#include <QByteArray>

namespace oxisim {

// The oximeter's real-time records.

// No value in a Nonin line ("---").
constexpr int kNoValue = -1;
// The flag byte of a reading with a good pulse signal.
constexpr unsigned char kFlagsGoodSignal = 36;

// A 4-byte Continua frame: status, pulse rate low part, SpO2, flags.
QByteArray continuaFrame(int status, int pulseLow, int spo2, int flags);
// A reading: the status carries the high part of a pulse rate of 0..383 (clamped to that).
QByteArray continuaValue(int spo2, int pulse, int flags = kFlagsGoodSignal);
// A frame without a value (sensor off or no pulse).
QByteArray continuaNoValue();
// The device's event button: 83 ("S"), four bytes, then "1" or "2".
QByteArray continuaEvent(int eventNumber);
// "SpO2=097 HR=068", two blanks and a line feed; kNoValue writes "---".
QByteArray noninLine(int spo2, int pulse);

}  // namespace oxisim
