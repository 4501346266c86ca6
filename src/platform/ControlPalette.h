#pragma once

#include <QPalette>
#include <cstdint>

namespace platform {

// A control's palette from the one it has: the back colour in its window, base and button roles,
// the fore colour in its text roles, and the system's grey for disabled text. The windows make
// hundreds of controls in few colours, so a palette already built from the same one is handed
// back as it was.
QPalette controlPalette(const QPalette& own, std::uint32_t back, std::uint32_t fore);

// Palettes are alike when they hold the same brushes and take the same roles as their own.
bool samePalette(const QPalette& a, const QPalette& b);

}  // namespace platform
