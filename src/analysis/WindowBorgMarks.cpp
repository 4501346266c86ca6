/*
 * Works out where the Borg marks of a cut window stand and how they look, and fills the
 * per-position curves behind the cursor read-out. The layout gives each slot a position and
 * length; the last position derived from it sets how long a curve must be before values are
 * spread, because spreading never lengthens the curve.
 */
#include "analysis/WindowBorgMarks.h"

#include <algorithm>
#include <cmath>

#include "common/FieldNumbers.h"
#include "common/LiveGraphScale.h"

namespace analysis {

std::optional<analysis::BorgLayout> windowBorgLayout(const WindowBorgInputs& in) {
    analysis::BorgSlotSettings s;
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
    return analysis::borgLayout(s);
}

BorgBoxReading readBorgBox(const QString& text) {
    BorgBoxReading r;
    r.text = text.trimmed().isEmpty() ? QStringLiteral("0") : text;
    r.value = mainwindow::readNumber(r.text).value_or(0);
    // Compares the text, not the number: "0.0" has the value 0 but gets no white fill.
    r.whiteFill = r.text == QStringLiteral("0");
    return r;
}

double windowBorgHalfWidth(int n, bool legs, const QString& chestText, const QString& legsText) {
    const bool narrow = legs && legsText.trimmed() == chestText.trimmed();
    return analysis::borgMarkHalfWidth(n, narrow);
}

void spreadBorgValue(std::vector<double>& curve, double position, int length, double value) {
    // Both ends are filled: position 2.5 with length 2 rounds to 3 and covers 3, 4 and 5. A
    // negative start loses its part before 0 without moving the end, so -2 with length 5 fills 0
    // to 3.
    const long long first = std::llround(position);
    for (long long p = std::max(first, 0LL);
         p <= first + length && p < static_cast<long long>(curve.size()); ++p) {
        curve[std::size_t(p)] = value;
    }
}

long long borgSeriesEnd(const analysis::BorgLayout& layout, double shift) {
    long long last = 0;
    for (const analysis::BorgSlot& slot : layout.minuteSlots) {
        // Rounded as in spreadBorgValue, after the shift is added, so both agree on a slot's last
        // position. A layout without slots gives 0.
        last = std::max(last, std::llround(slot.position + shift) + slot.length);
    }
    return last;
}

void fitBorgSeries(std::vector<double>& curve, long long lastPosition) {
    if (lastPosition >= static_cast<long long>(curve.size())) {
        curve.resize(std::size_t(lastPosition) + 1);
    }
}

// Walk slots start at 25 and recovery slots at 50. With 3 rest and 6 walk steps, slot 25 is minute
// 4 and slot 50 is minute 10.
int borgSlotMinute(int slot, int preRestSteps, int walkSteps) {
    if (slot >= 50) {
        return preRestSteps + walkSteps + slot - 49;
    }
    if (slot >= 25) {
        return preRestSteps + slot - 24;
    }
    return slot;
}

// On a height of 200, a value of 5 lies at 150 on the 20 scale (code 1) and at 100 on the 10
// scale.
double borgLevel(double value, double height, int scaleMaxCode) {
    const double top = scaleMaxCode == 1 ? 20 : 10;
    return height - value * height / top;
}

bool borgSlotAfterWalkStop(const BorgWalkStop& stop, double position) {
    if (stop.stopSample == 0 || stop.mode != 1) {
        return false;
    }
    // One slot a minute in every phase.
    const double restEnd = 60.0 * stop.preRestSteps;
    const double walkLength = 60.0 * stop.walkSteps;
    // Turns the sample position into seconds to match the phase bounds. With interval 2, 1 rest
    // step, 6 walk steps and a stop at 120 s, the span is 180 to 400 s: position 90 is inside, 201
    // is not.
    const double at = position * stop.interval;
    const double stoppedAt = restEnd + live::sampleSeconds(stop.stopTime);
    return stoppedAt <= at && at <= restEnd + walkLength - 20;
}

}  // namespace analysis
