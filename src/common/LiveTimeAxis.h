#pragma once

#include <QString>
#include <array>
#include <optional>

// The horizontal frame of the live graph: how many samples the protocol's phases span, and the
// nine captions of the time axis under the graphs.
namespace live {

// A phase's minutes text times 60 in 16-bit arithmetic, as the phase texts have always been
// read; nothing when it is no whole number or 60 times it leaves 16 bits.
std::optional<int> phaseSeconds(const QString& minutes);

// Sample counts of the protocol at one sample every `interval` seconds: the whole protocol,
// the pre-walk rest and the recovery, each rounded half to even into 16 bits.
struct ProtocolSamples {
    int total = 0;
    int preRest = 0;
    int recovery = 0;
};

// Nothing when a phase's minutes are no whole number that holds 60 times in 16 bits, or when
// the interval is 0.
std::optional<ProtocolSamples> protocolSamples(const QString& preMinutes,
                                               const QString& walkMinutes,
                                               const QString& postMinutes, int interval);

// The captions k eighths into a graph of `windowSamples` samples taken `interval` seconds apart:
// "00.00" first, then "mm:ss" under an hour or "hh:mm" from an hour on, the last one followed by
// its unit (" 秒" or " 分"). Nothing with an interval of 0.
std::optional<std::array<QString, 9>> timeAxisCaptions(int windowSamples, int interval);

}  // namespace live
