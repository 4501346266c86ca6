#pragma once

#include <QString>
#include <optional>
#include <vector>

// The fixed elements around the trend curves: grid lines, axis and Borg captions, limit lines,
// the time dividers of a plain recording and the Borg ticks at the right edge.
namespace graphs {

// One trend graph's vertical axis. SpO2 counts in tenths of a percent (scale 10), the pulse
// rate in bpm (scale 1).
struct TrendAxis {
    int gridStep;
    // The grid goes on while the height exceeds the last line by more than this.
    int gridMargin;
    // Caption values fall by this much per grid line.
    int valueStep;
    int scale;
};
inline constexpr TrendAxis kSpo2TrendAxis{20, 1, 2, 10};
inline constexpr TrendAxis kPulseTrendAxis{10, 5, 10, 1};

// y of each grid line; the first is always drawn, the last lies on or just past the bottom edge.
std::vector<int> trendGridLines(const TrendAxis& axis, double height);

// Spacing of `lines` captions on a strip `stripHeight` high, keeping `reserve` of it free
// below; nothing without lines.
std::optional<int> trendCaptionStep(double stripHeight, int lines, double reserve);

// The captions below the top value, one per grid line, padded to three characters.
std::vector<QString> trendValueCaptions(const TrendAxis& axis, int top, int lines);

// The Borg scale's top: 10 or 20 by the settings' scale maximum (0 or 1); 0 for any other.
int borgScaleTop(int scaleMax);
// The ten Borg captions below the top, padded: 9 .. 0 or 18 .. 0.
std::vector<QString> borgCaptions(int top);

// y of a level on a graph whose axis starts at `top`.
double trendLevelY(const TrendAxis& axis, int top, int level);
// The SpO2 upper limit "102" is drawn at 100 %.
int spo2UpperLevel(int level);

// x of the nine time dividers of a plain recording: 0, W/8, ..., W.
std::vector<double> timeDividers(double width);

// y of the nine Borg ticks at the right edge, from the bottom up in tenths of the height.
std::vector<double> borgTickLevels(double height);

}  // namespace graphs
