#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Dora.h"

// The scales of the live graph: the grid lines of each graph and the labels of the axis strips
// beside them.
namespace live {

// Grid lines at first, 2·first, ... : the first is always drawn, and the lines go on while the
// height exceeds the last line by more than `margin`, so the last lies on or just past the
// bottom edge.
std::vector<int> gridLines(double height, int step, int margin);

// Spacing of n labels on a strip 1000 high with a `reserve` share kept free; nothing for n = 0.
std::optional<int> labelSpacing(int lines, double reserve);

// The first label (1, 2, ...) of a strip `stripPixels` high, with labels `spacing` apart on its
// 1000, whose top lies below the `coveredPixels` that the axis caption over the strip's top
// hides; a label above it would show half under that caption.
int firstUncoveredLabel(int spacing, int coveredPixels, int stripPixels);

// A number right-aligned in three characters.
QString axisLabel(int value);

// The labels of a Borg strip from its top: B − 1 .. B − 10 (scale 10) or B − 2 .. B − 20
// (scale 20); for any other scale setting B is 0, labels 0 − 2·i.
std::vector<QString> borgStripLabels(int scaleSetting);

// The number an axis caption holds ("100", " 50"); nothing when it holds none.
std::optional<double> captionNumber(const QString& caption);

// The vertical scales of the two graphs from their axis captions: SpO2 in tenths of a percent
// (height (top − bottom) × 10), pulse rate in bpm; a scale whose captions hold no number is
// missing and its items are left undrawn.
struct AxisScales {
    std::optional<double> spo2Top;
    std::optional<double> spo2Height;
    std::optional<double> pulseTop;
    std::optional<double> pulseHeight;
};
AxisScales axisScales(const QString& spo2Top, const QString& spo2Bottom, const QString& pulseTop,
                      const QString& pulseBottom);

// Seconds of a sample time in a form other than "hh:mm:ss", as Time2Num reads it.
int otherSampleSeconds(const QString& time);

// Seconds of the day of a sample time: "hh:mm:ss" read directly, in place where it is called, any
// other text as Time2Num reads it. The graphs read every sample's time at every draw.
inline int sampleSeconds(const QString& time) {
    if (const std::optional<platform::dora::ClockParts> parts = platform::dora::clockParts(time)) {
        return parts->ofDay();
    }
    return otherSampleSeconds(time);
}

// A palette entry (the decimal text of a colour number) as a colour number; 0 for no number.
std::uint32_t paletteColour(const QString& entry);

}  // namespace live
