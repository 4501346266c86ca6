#pragma once

#include <QString>
#include <cstdint>

// Colours and texts of the live walk's button blinks and running times.
namespace live {

constexpr std::uint32_t kBlinkOrange = 0x0080FF;
constexpr std::uint32_t kBlinkGrey = 0xC0C0C0;
constexpr std::uint32_t kBlinkRed = 0x0000FF;
constexpr std::uint32_t kBlinkBlack = 0x000000;

// The running time since a clock (seconds of the day) as "mm:ss".
QString runningTimeText(int nowSeconds, int startSeconds);

// The next colour of a running rest or lap button: orange after grey or black, orange while the
// shown time is 5 seconds or less, grey otherwise.
std::uint32_t runningButtonColour(std::uint32_t foreColour, const QString& shownTime);

// The next colour of a single lap's stop button: orange after grey or black, else grey.
std::uint32_t lapStopColour(std::uint32_t foreColour);

}  // namespace live
