/*
 * Turns the phase lengths and sampling interval into plot positions for 75 Borg slots, and sizes
 * the marks drawn there. Slots 0 to 24 belong to the rest, 25 to 49 to the walk and 50 to 74 to
 * the recovery. Positions are counted in samples from the start of the protocol.
 */
#include "analysis/BorgMarks.h"

#include <cmath>

#include "common/FieldNumbers.h"
#include "common/LiveTimeAxis.h"

namespace analysis {

std::optional<BorgLayout> borgLayout(const BorgSlotSettings& s) {
    const std::optional<int> pre = live::phaseSeconds(s.preMinutes);
    const std::optional<int> walk = live::phaseSeconds(s.walkMinutes);
    const std::optional<int> post = live::phaseSeconds(s.postMinutes);
    // The interval is checked here because everything below divides by it.
    if (!pre || !walk || !post || s.interval == 0) {
        return std::nullopt;
    }
    const double ci = s.interval;
    const std::optional<int> total = mainwindow::wholeNumber16(*walk / ci + *pre / ci + *post / ci);
    const std::optional<int> preSamples = mainwindow::wholeNumber16(*pre / ci);
    if (!total || !preSamples) {
        return std::nullopt;
    }
    BorgLayout layout;
    layout.totalSamples = *total;
    layout.preRestSamples = *preSamples;
    int h = 0;
    double m = 0;
    for (int i = 0; i <= 74; ++i) {
        BorgSlot slot;
        slot.slot = i;
        if (i >= 0 && i <= s.preRestSteps) {
            // The step is rounded to whole samples before it is multiplied, so rounding adds up:
            // at interval 7 a minute is 9 samples and slot 2 stands at 18.
            h = static_cast<int>(std::nearbyint(s.preRestStep * 60 / ci));
            m = static_cast<double>(h) * i;
            slot.skipped = m < s.preRestShortfall;
        } else if (i >= 25 && i <= 24 + s.walkSteps) {
            h = static_cast<int>(std::nearbyint(s.walkStep * 60 / ci));
            // Walk slots mark the end of their minute: with 30 rest samples and 30 per minute,
            // slot 25 stands at 60.
            m = static_cast<double>(i - 24) * h + layout.preRestSamples;
            slot.skipped = false;
        } else if (i >= 50 && i <= 49 + s.postRestSteps) {
            h = static_cast<int>(std::nearbyint(s.postRestStep * 60 / ci));
            m = std::nearbyint(*walk / ci + layout.preRestSamples + (i - 49) * h);
            // With 90 recovery samples, 3 steps and a shortfall of 20, the limit is 70: minutes 1
            // and 2 (30 and 60) stay, minute 3 (90) is skipped. The branch condition guarantees at
            // least one step, so the division is sound.
            slot.skipped = static_cast<double>(s.postRestSamples) / s.postRestSteps * (i - 49) >
                           s.postRestSamples - s.tailShortfall;
        }
        slot.position = m;
        slot.length = h;
        layout.minuteSlots.push_back(slot);
    }
    return layout;
}

double borgMarkHalfWidth(int totalSamples, bool narrow) {
    const double f = totalSamples;
    // Within a band the width grows with the sample count, so a mark keeps its share of the axis:
    // 300 samples give about 1.67, or 1 when narrow.
    if (totalSamples >= 106) {
        return narrow ? f / 300 : f / 180;
    }
    if (totalSamples >= 90) {
        return narrow ? f / 150 : f / 100;
    }
    return narrow ? f / 75 : f / 50;
}

}  // namespace analysis
