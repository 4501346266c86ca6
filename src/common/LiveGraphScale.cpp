/*
 * Turns heights, counts and caption texts into the numbers and labels needed to draw the graph's
 * axes. The functions keep no state, and unreadable captions come back as missing values that the
 * caller has to test.
 */
#include "common/LiveGraphScale.h"

#include <cmath>

#include "common/FieldNumbers.h"
#include "platform/Dora.h"

namespace live {

std::vector<int> gridLines(double height, int step, int margin) {
    std::vector<int> lines;
    // Needs a positive step, as the loop ends when k catches up with the height. Height 100, step
    // 30 and margin 5 give 30, 60, 90 and 120.
    for (int k = step;; k += step) {
        lines.push_back(k);
        if (!(height > k + margin)) {
            return lines;
        }
    }
}

std::optional<int> labelSpacing(int lines, double reserve) {
    if (lines == 0) {
        return std::nullopt;
    }
    return static_cast<int>(std::nearbyint((1000 - 1000 * reserve) / lines));
}

int firstUncoveredLabel(int spacing, int coveredPixels, int stripPixels) {
    if (spacing <= 0 || stripPixels <= 0 || coveredPixels <= 0) {
        return 1;
    }
    int label = 1;
    // Cross-multiplied to stay in whole numbers, in 64 bits against overflow. Spacing 95, strip
    // 200 and 30 covered: 19000 is below 30000, 38000 is not, so label 2.
    while (qint64(spacing) * label * stripPixels < qint64(coveredPixels) * 1000) {
        ++label;
    }
    return label;
}

QString axisLabel(int value) {
    // A longer number loses its leading digits: 7 gives "  7", 1234 gives "234".
    return (QStringLiteral("    ") + QString::number(value)).right(3);
}

std::vector<QString> borgStripLabels(int scaleSetting) {
    std::vector<QString> labels;
    for (int i = 1; i <= 10; ++i) {
        labels.push_back(
            axisLabel(scaleSetting == 0 ? 10 - i : (scaleSetting == 1 ? 20 : 0) - 2 * i));
    }
    return labels;
}

std::optional<double> captionNumber(const QString& caption) {
    return mainwindow::readNumber(caption.trimmed());
}

AxisScales axisScales(const QString& spo2Top, const QString& spo2Bottom, const QString& pulseTop,
                      const QString& pulseBottom) {
    AxisScales scales;
    scales.spo2Top = captionNumber(spo2Top);
    const std::optional<double> spo2Low = captionNumber(spo2Bottom);
    if (scales.spo2Top && spo2Low) {
        // Captions 100 and 50 give a height of 500.
        scales.spo2Height = (*scales.spo2Top - *spo2Low) * 10;
    }
    scales.pulseTop = captionNumber(pulseTop);
    const std::optional<double> pulseLow = captionNumber(pulseBottom);
    if (scales.pulseTop && pulseLow) {
        scales.pulseHeight = *scales.pulseTop - *pulseLow;
    }
    return scales;
}

int otherSampleSeconds(const QString& time) {
    return platform::dora::Time2Num(time);
}

std::uint32_t paletteColour(const QString& entry) {
    // The cast keeps the low 32 bits.
    return static_cast<std::uint32_t>(entry.trimmed().toLongLong());
}

}  // namespace live
