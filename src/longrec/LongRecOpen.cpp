/*
 * Works out a desaturation width from the sampling interval and builds the opened file's caption.
 */
#include "longrec/LongRecOpen.h"

namespace longrec {

std::optional<int> autoDesatWidth(int intervalSec) {
    switch (intervalSec) {
        case 1:
        case 2:
        case 5:
        case 10:
            return 10;
        case 4:
        case 6:
        case 12:
            return 12;
        default:
            break;
    }
    // Zero or a negative width would never reach 10 by the multiplication below.
    if (intervalSec <= 0) {
        return std::nullopt;
    }
    // The width is multiplied by 1, 2, 3, ... in turn: 3 s gives 3, 6, 18.
    int width = intervalSec;
    for (int factor = 1; width < 10; ++factor) {
        width *= factor;
    }
    // An interval such as 30 skips the loop and returns unchanged.
    return width;
}

QString openedFileCaption(int row, const QString& patientName) {
    return QStringLiteral("〔  番号_") + QString::number(row) + QStringLiteral("   ") +
           patientName + QStringLiteral("  〕");
}

}  // namespace longrec
