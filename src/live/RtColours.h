#pragma once

#include <cstdint>

// Colours of the RT-capture window (0xBBGGRR); white, red and light grey are the platform's.
namespace live::rtcolour {
inline constexpr std::uint32_t kOrange = 0x0080FF;
inline constexpr std::uint32_t kSilver = 0xC0C0C0;
inline constexpr std::uint32_t kDarkRed = 0x0000C0;
inline constexpr std::uint32_t kMaroon = 0x000080;
inline constexpr std::uint32_t kDarkBlue = 0xC00000;
inline constexpr std::uint32_t kLightOrange = 0xC0E0FF;
inline constexpr std::uint32_t kPaleCyan = 0xFFFFC0;
inline constexpr std::uint32_t kLightBlue = 0xFF8080;
inline constexpr std::uint32_t kLightRed = 0x8080FF;
// The caption colour of an open rest or a running lap.
inline constexpr std::uint32_t kRunningText = kOrange;
}  // namespace live::rtcolour
