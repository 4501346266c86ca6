#pragma once

namespace platform {

// Layouts are given in twips; 15 twips make one pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(double twips) {
    return static_cast<int>(twips >= 0 ? twips / kTwipsPerPixel + 0.5
                                       : twips / kTwipsPerPixel - 0.5);
}
constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The screen's size in twips, as windows centre themselves on it.
int screenWidthTwips();
int screenHeightTwips();

}  // namespace platform
