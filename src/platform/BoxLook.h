#pragma once

#include <QString>
#include <cstdint>

namespace platform::boxlook {

// How the program's message boxes are drawn: the text and the buttons in one font, each button a
// raised 3D button of one size that lightens under the pointer. The system box takes the same.
inline const QString kFontFamily = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double kFontSize = 12;
constexpr int kButtonWidthTwips = 1445;
constexpr int kButtonHeightTwips = 555;
constexpr std::uint32_t kHoverFace = 0xE0E0E0;

}  // namespace platform::boxlook
