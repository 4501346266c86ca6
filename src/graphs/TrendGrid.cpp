/*
 * Works out positions and caption texts for the fixed parts of a trend graph, without drawing or
 * keeping any state. The axis passed in decides the spacing, so the same functions serve SpO2 and
 * pulse rate.
 */
#include "graphs/TrendGrid.h"

#include <cmath>

#include "common/LiveGraphScale.h"

namespace graphs {

std::vector<int> trendGridLines(const TrendAxis& axis, double height) {
    return live::gridLines(height, axis.gridStep, axis.gridMargin);
}

std::optional<int> trendCaptionStep(double stripHeight, int lines, double reserve) {
    // Also keeps the division below from a count of 0.
    if (lines <= 0) {
        return std::nullopt;
    }
    return static_cast<int>(std::nearbyint((stripHeight - stripHeight * reserve) / lines));
}

std::vector<QString> trendValueCaptions(const TrendAxis& axis, int top, int lines) {
    std::vector<QString> captions;
    for (int k = 1; k <= lines; ++k) {
        captions.push_back(live::axisLabel(top - k * axis.valueStep));
    }
    return captions;
}

int borgScaleTop(int scaleMax) {
    if (scaleMax == 0) {
        return 10;
    }
    return scaleMax == 1 ? 20 : 0;
}

std::vector<QString> borgCaptions(int top) {
    std::vector<QString> captions;
    for (int k = 1; k <= 10; ++k) {
        // A top of 10 falls by 1 to 0. Any other top falls by 2, so 20 ends at 0, and 0 runs from
        // -2 to -20.
        captions.push_back(live::axisLabel(top == 10 ? top - k : top - 2 * k));
    }
    return captions;
}

double trendLevelY(const TrendAxis& axis, int top, int level) {
    return static_cast<double>(top - level) * axis.scale;
}

int spo2UpperLevel(int level) {
    return level == 102 ? 100 : level;
}

std::vector<double> timeDividers(double width) {
    std::vector<double> xs;
    double x = 0;
    for (int k = 0; k < 9; ++k) {
        xs.push_back(x);
        x += width / 8;
    }
    return xs;
}

std::vector<double> borgTickLevels(double height) {
    // The spacing is rounded once, so the remainder gathers at the top: a height of 204 gives 184
    // down to 24.
    const double r = std::nearbyint(height / 10);
    std::vector<double> levels;
    for (int k = 1; k <= 9; ++k) {
        levels.push_back(height - r * k);
    }
    return levels;
}

}  // namespace graphs
