#include "graphs/AxisSpin.h"

#include <algorithm>

namespace graphs {

namespace {

struct AxisSpinRule {
    int step;
    int upperBound;
    int lowerBound;
    // The least gap, exclusive, that the top must keep over the bottom before it may move down
    // or the bottom may move up.
    int gap;
};

AxisSpinRule axisSpinRule(AxisSpinner spinner) {
    switch (spinner) {
        case AxisSpinner::Spo2Top:
            return {2, 100, 80, 10};
        case AxisSpinner::Spo2Bottom:
            return {2, 92, 40, 6};
        case AxisSpinner::PulseTop:
            return {10, 340, 90, 20};
        case AxisSpinner::PulseBottom:
            return {10, 100, 0, 20};
    }
    return {0, 0, 0, 0};
}

AxisSpinStep axisSpinClamped(int value, const AxisSpinRule& rule) {
    if (value >= rule.upperBound) {
        return {true, rule.upperBound, true};
    }
    if (value <= rule.lowerBound) {
        return {true, rule.lowerBound, true};
    }
    return {true, value, false};
}

}  // namespace

AxisSpinStep axisSpinStep(AxisSpinner spinner, bool up, int top, int bottom) {
    const AxisSpinRule rule = axisSpinRule(spinner);
    const bool isTop = spinner == AxisSpinner::Spo2Top || spinner == AxisSpinner::PulseTop;
    const int current = isTop ? top : bottom;
    // Lowering the top or raising the bottom narrows the axis.
    const bool narrows = isTop != up;
    if (narrows && !(top - bottom > rule.gap)) {
        return {false, current, true};
    }
    return axisSpinClamped(current + (up ? rule.step : -rule.step), rule);
}

}  // namespace graphs
