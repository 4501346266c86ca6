#pragma once

#include <optional>
#include <vector>

// Where the Borg scale row of the live monitoring panel puts its labels: "0", "0.5", "1" to
// "10" (labels 23 down to 12), on the 20-point scale also "11" to "20" (labels 0 to 9), and
// last the star (label 10) that opens the Borg entry, spread over the width of their frame.
namespace mainwindow {

struct BorgScaleLabel {
    int label = 0;
    float left = 0;
    float width = 0;
};

struct BorgScaleRow {
    // In the order from left to right.
    std::vector<BorgScaleLabel> labels;
    // Whether "11" to "20" are shown; they are hidden on the 10-point scale.
    bool upperShown = false;
};

// For the scale setting 0 (0 to 10) or 1 (0 to 20) and the frame width in twips; no row for
// any other setting, whose labels stay as they are.
std::optional<BorgScaleRow> borgScaleRow(int frameWidth, int scaleSetting);

}  // namespace mainwindow
