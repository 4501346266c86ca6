#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

// Colours are numbers 0x00BBGGRR, or 0x800000nn for the window system's colours.
namespace syscolor {
constexpr std::uint32_t kWindowBackground = 0x80000005;
constexpr std::uint32_t kWindowText = 0x80000008;
constexpr std::uint32_t kInactiveBorder = 0x8000000B;
constexpr std::uint32_t kButtonFace = 0x8000000F;
constexpr std::uint32_t kButtonShadow = 0x80000010;
constexpr std::uint32_t kButtonText = 0x80000012;
constexpr std::uint32_t kHighlight = 0x8000000D;
constexpr std::uint32_t kHighlightText = 0x8000000E;
constexpr std::uint32_t k3DDarkShadow = 0x80000015;
constexpr std::uint32_t k3DLight = 0x80000016;
constexpr std::uint32_t kInfoBackground = 0x80000018;
}  // namespace syscolor

// The plain colours the layouts name.
namespace colour {
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kLightGrey = 0xE0E0E0;
}  // namespace colour

// Plain red, green and blue parts in the BGR colour number the layouts use.
constexpr std::uint32_t rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r & 0xFF) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
           (static_cast<std::uint32_t>(b & 0xFF) << 16);
}

QColor toQColor(std::uint32_t colour);
// The BGR colour number of a QColor; system colours are not recovered.
std::uint32_t fromQColor(const QColor& colour);

}  // namespace platform
