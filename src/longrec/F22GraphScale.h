#pragma once

#include <QString>
#include <optional>

namespace platform {
class VSDraw;
}  // namespace platform

// What the long-recording window's graphs share: the value of a scale caption and a level line
// across a graph's whole width.
namespace longrec {

// A scale caption's value rounded to a whole number; none for a caption that is no number.
std::optional<int> scaleCaptionValue(const QString& caption);

// A horizontal line at `y` over the graph's width: the pen placed at the left, a stroke to the
// right, and the pen brought back to the corner.
void levelLine(platform::VSDraw& draw, double y);

// Nine lines over the traces of both graphs dividing their width into eighths, each with a black
// tick over the lowest twentieth of the height.
void eighthDivisions(platform::VSDraw& spo2, platform::VSDraw& pulse);

}  // namespace longrec
