#pragma once

#include <cstdint>

// Colours of the RT-capture run's buttons and prompts (0xBBGGRR).
namespace live::rtcolour {
inline constexpr std::uint32_t kOrange = 0x0080FF;
inline constexpr std::uint32_t kSilver = 0xC0C0C0;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kRed = 255;
inline constexpr std::uint32_t kDarkRed = 128;
inline constexpr std::uint32_t kDarkBlue = 0xC00000;
inline constexpr std::uint32_t kLightOrange = 0xC0E0FF;
inline constexpr std::uint32_t kPaleCyan = 0xFFFFC0;
inline constexpr std::uint32_t kHoverGrey = 0xE0E0E0;
// The caption colour of an open rest or a running lap (33023).
inline constexpr std::uint32_t kRunningText = 0x0080FF;
}  // namespace live::rtcolour
