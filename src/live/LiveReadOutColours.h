#pragma once

#include <cstdint>

#include "platform/Colors.h"

// The back colours of the live SpO2 and pulse-rate read-outs while their values are normal.
namespace live {

inline constexpr std::uint32_t kSpo2Normal = platform::rgb(192, 192, 255);
inline constexpr std::uint32_t kPulseNormal = platform::rgb(128, 255, 128);

}  // namespace live
