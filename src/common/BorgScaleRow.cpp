#include "common/BorgScaleRow.h"

#include <cmath>

namespace mainwindow {

std::optional<BorgScaleRow> borgScaleRow(int frameWidth, int scaleSetting) {
    if (scaleSetting != 0 && scaleSetting != 1) {
        return std::nullopt;
    }
    const bool upper = scaleSetting == 1;
    // The default rounding mode takes halves to the even neighbour.
    const double b = std::nearbyint(frameWidth / (upper ? 25.0 : 14.0));
    const double w = b * 0.95;
    const double margin = upper ? 200 : 100;
    double c = 0;
    BorgScaleRow row;
    row.upperShown = upper;
    auto place = [&](int label) {
        row.labels.push_back({label, static_cast<float>(w * c + margin), static_cast<float>(w)});
        c += 1.12;
    };
    for (int n = 23; n >= 12; --n) {
        place(n);
    }
    if (upper) {
        for (int i = 0; i <= 9; ++i) {
            place(i);
        }
    }
    place(10);
    // The spread keeps its margin only on a frame of some 5000 twips or more; on a narrower
    // one the row is drawn back so that its last label still ends inside the frame.
    const BorgScaleLabel& last = row.labels.back();
    const float overrun = last.left + last.width - static_cast<float>(frameWidth);
    if (overrun > 0) {
        for (BorgScaleLabel& label : row.labels) {
            label.left -= overrun;
        }
    }
    return row;
}

}  // namespace mainwindow
