#include "analysis/WindowBorgMarks.h"

#include <algorithm>
#include <cmath>

#include "mainwindow/FieldNumbers.h"

namespace analysis {

std::optional<live::BorgLayout> windowBorgLayout(const WindowBorgInputs& in) {
    live::BorgSlotSettings s;
    s.preMinutes = in.preMinutes;
    s.walkMinutes = in.walkMinutes;
    s.postMinutes = in.postMinutes;
    s.interval = in.interval;
    s.preRestSteps = in.preRestSteps;
    s.walkSteps = in.walkSteps;
    s.postRestSteps = in.postRestSteps;
    s.preRestShortfall = in.preRestShortfall;
    s.postRestSamples = in.postRestSamples;
    s.tailShortfall = in.tailShortfall;
    return live::borgLayout(s);
}

BorgBoxReading readBorgBox(const QString& text) {
    BorgBoxReading r;
    r.text = text.trimmed().isEmpty() ? QStringLiteral("0") : text;
    r.value = mainwindow::readNumber(r.text).value_or(0);
    r.whiteFill = r.text == QStringLiteral("0");
    return r;
}

double windowBorgHalfWidth(int n, bool legs, const QString& chestText, const QString& legsText) {
    const bool narrow = legs && legsText.trimmed() == chestText.trimmed();
    return live::borgMarkHalfWidth(n, narrow);
}

void spreadBorgValue(std::array<double, 2501>& curve, double position, int length, double value) {
    const long long first = std::llround(position);
    for (long long p = std::max(first, 0LL);
         p <= first + length && p < static_cast<long long>(curve.size()); ++p) {
        curve[std::size_t(p)] = value;
    }
}

}  // namespace analysis
