#pragma once

#include <cstdint>
#include <optional>

#include "graphs/TrendGrid.h"

namespace platform {
class Label;
class VSDraw;
}  // namespace platform

// The frame of one trend graph, drawn by the trend drawing around its curves: phase bands, rest
// bars, the walk-stop band, grid, captions, limit and reference lines, time dividers and ticks.
namespace graphs::trendframe {

// One graph with its axis, its top value (none when a caption holds no number), its bottom
// value and its scale height read back as a whole number.
struct FrameGraph {
    platform::VSDraw& draw;
    const TrendAxis& axis;
    std::optional<int> top;
    int bottom = 0;
    double height = 0;
};

// Sets the graph's scale from its axis captions and the window; the frame values follow.
FrameGraph scaleGraph(platform::VSDraw& draw, const TrendAxis& axis,
                      const platform::Label& topCaption, const platform::Label& bottomCaption);

void phaseBands(const FrameGraph& g);
void restBars(const FrameGraph& g);
void walkStopBand(const FrameGraph& g);
// The grid lines drawn; none without a top value.
int gridLines(const FrameGraph& g);
void valueCaptions(const FrameGraph& g, platform::VSDraw& strip, int lines);
void borgCaptions(platform::VSDraw& strip, int top);
void limitLines(const FrameGraph& g, bool upperShown, int upperLevel, bool lowerShown,
                int lowerLevel, std::uint32_t colour);
void timeDividers(const FrameGraph& g);
void standardLine(const FrameGraph& g);
void recoveryReference(const FrameGraph& g, const platform::Label& reference, int value);
void edgeTicks(const FrameGraph& g, bool borgShown);

}  // namespace graphs::trendframe
