/*
 * Draws the fixed parts of a trend graph onto a drawing surface and its caption strips. scaleGraph
 * comes first: it sets the surface's units and returns the FrameGraph that the other graph steps
 * take, with y 0 at the top value and y growing downwards. Positions, colours and switches come
 * largely from program-wide globals, while the geometry and caption texts come from the helpers in
 * graphs. gridLines hands back the line count that valueCaptions needs. Pen settings stay on the
 * surface between steps, so each step depends on what it sets itself or inherits.
 */
#include "graphs/TrendGraphFrame.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "analysis/AnalysisGlobals.h"
#include "common/FieldNumbers.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Label.h"
#include "platform/VSDraw.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace graphs::trendframe {

namespace {

using platform::colour::kBlack;
using platform::colour::kGrey;
constexpr std::uint32_t kFrameBarOutline = 0xC0C0C0;
constexpr double kFrameStripHeight = 1000;
// With 10 lines the value captions stand (1000 - 80) / 10 = 92 units apart, the Borg captions
// (1000 - 70) / 10 = 93.
constexpr double kFrameCaptionReserve = 0.08;
constexpr double kFrameBorgReserve = 0.07;

std::uint32_t frameColour(const QString& entry) {
    return live::paletteColour(entry);
}

// The zero-length line that leaves the current point at the origin after a line group.
void frameHome(platform::VSDraw& draw) {
    draw.drawLine(0, 0, 0, 0);
}

void frameAcross(platform::VSDraw& draw, double y) {
    draw.drawLine(0, y, draw.scaleWidth(), y);
    frameHome(draw);
}

void frameCaption(platform::VSDraw& strip, double y, const QString& text) {
    strip.setTextX(1);
    strip.setTextY(y);
    strip.setTextColor(kBlack);
    strip.setTextAngle(0);
    // The text comes after its position, colour and angle, because it is placed with the values
    // the strip holds at that moment.
    strip.setText(text);
    strip.refresh();
}

}  // namespace

FrameGraph scaleGraph(platform::VSDraw& draw, const TrendAxis& axis,
                      const platform::Label& topCaption, const platform::Label& bottomCaption) {
    FrameGraph g{draw, axis, mainwindow::wholeNumber16(topCaption.caption())};
    const std::optional<int> bottom = mainwindow::wholeNumber16(bottomCaption.caption());
    if (g.top && bottom) {
        g.bottom = *bottom;
        // Captions of 100 and 80 on the SpO2 axis, scale 10, give a height of 200 units.
        draw.setScaleHeight((*g.top - *bottom) * axis.scale);
    } else {
        // One unreadable caption drops the top value as well, so later steps need to test g.top
        // alone; the surface keeps its earlier scale height.
        g.top.reset();
    }
    g.height = std::nearbyint(draw.scaleHeight());
    // One x unit is one sample of the window, so the bands and bars can be drawn at their stored
    // positions without conversion.
    draw.setScaleWidth(g_Window_Samples);
    return g;
}

// Fills the stretches before and after the walk over the whole height. Only the brush is set here;
// the pen stays as earlier drawing left it.
void phaseBands(const FrameGraph& g) {
    g.draw.setBrushStyle(platform::Drawing::SolidFill);
    g.draw.setBrushColor(frameColour(g_Graph_Color_15));
    g.draw.drawRectangle(g_Band_Rest_Start, g.height, g_Band_Walk_Start, 0);
    g.draw.drawRectangle(g_Band_Walk_End, g.height, g_Band_Rest_End, 0);
}

void restBars(const FrameGraph& g) {
    // g_Rest_Draw_Count is the index of the last bar, not a number of bars: 2 draws slots 0, 1 and
    // 2. The size test stops a larger index at the end of the start positions.
    for (int i = 0; i <= g_Rest_Draw_Count && i < static_cast<int>(g_Break_Start_Pos.size()); ++i) {
        g.draw.setPenColor(kFrameBarOutline);
        g.draw.setBrushStyle(platform::Drawing::SolidFill);
        g.draw.setBrushColor(frameColour(g_Graph_Color_14));
        g.draw.drawRectangle(g_Break_Start_Pos[i], g.height, g_Break_End_Pos[i], 0);
    }
}

void walkStopBand(const FrameGraph& g) {
    if (g_Walk_Stop_Sample == 0 || g_Walk_Stop_Mode != 1 || g_No_Break_Draw != 0) {
        return;
    }
    // Waiting events are handled here, so the colour and positions read below are those that hold
    // afterwards.
    platform::DoEvents();
    g.draw.setPenWidth(0);
    g.draw.setBrushStyle(platform::Drawing::SolidFill);
    g.draw.setBrushColor(frameColour(g_Graph_Color_39));
    g.draw.drawRectangle(g_Trend_X_Extent, g.height, g_Band_Walk_End, 0);
}

// Call this before valueCaptions, which takes the returned count to put one caption beside each
// line.
int gridLines(const FrameGraph& g) {
    if (!g.top) {
        return 0;
    }
    const std::vector<int> lines = trendGridLines(g.axis, g.draw.scaleHeight());
    for (const int y : lines) {
        g.draw.setPenColor(kGrey);
        g.draw.setPenStyle(platform::Drawing::Dot);
        g.draw.setPenWidth(0);
        frameAcross(g.draw, y);
    }
    return static_cast<int>(lines.size());
}

void valueCaptions(const FrameGraph& g, platform::VSDraw& strip, int lines) {
    strip.clear();
    strip.setScaleHeight(kFrameStripHeight);
    const std::optional<int> step =
        trendCaptionStep(strip.scaleHeight(), lines, kFrameCaptionReserve);
    // The strip is already cleared, so it stays blank without a top value or grid lines.
    if (!g.top || !step) {
        return;
    }
    // The top value keeps the text x and colour its strip last had.
    strip.setTextY(1);
    strip.setText(live::axisLabel(*g.top));
    const std::vector<QString> captions = trendValueCaptions(g.axis, *g.top, lines);
    for (int k = 1; k <= lines; ++k) {
        frameCaption(strip, *step * k, captions[k - 1]);
    }
}

void borgCaptions(platform::VSDraw& strip, int top) {
    strip.clear();
    strip.setScaleHeight(kFrameStripHeight);
    // The count is fixed at 10, so a step is always returned and the loop can use it unchecked.
    const std::optional<int> step = trendCaptionStep(strip.scaleHeight(), 10, kFrameBorgReserve);
    strip.setTextY(1);
    strip.setText(live::axisLabel(top));
    // The qualifier is needed: within trendframe the plain name finds this two-argument function,
    // which hides the one in graphs. timeDividers below needs it for the same reason.
    const std::vector<QString> captions = graphs::borgCaptions(top);
    for (int k = 1; k <= 10; ++k) {
        frameCaption(strip, *step * k, captions[k - 1]);
    }
}

// Only the pen width is put back at the end. The dash style, draw mode and last colour stay on the
// surface, so a later step that wants a solid line has to set it.
void limitLines(const FrameGraph& g, bool upperShown, int upperLevel, bool lowerShown,
                int lowerLevel, std::uint32_t colour) {
    g.draw.setPenStyle(platform::Drawing::Dash);
    g.draw.setDrawMode(1);
    const double width = g.draw.penWidth();
    g.draw.setPenWidth(0);
    if (g.top) {
        for (const auto& [shown, level] :
             {std::pair{upperShown, upperLevel}, {lowerShown, lowerLevel}}) {
            if (shown) {
                g.draw.setPenColor(colour);
                // On the SpO2 axis with top 100, a limit of 88 lies at (100 - 88) * 10 = 120.
                frameAcross(g.draw, trendLevelY(g.axis, *g.top, level));
            }
        }
    }
    // The dividers need no top value. They are drawn before the width is restored, so they get the
    // dashed pen of width 0 set above.
    if (g_Walk_Graph_Made == 0) {
        timeDividers(g);
    }
    g.draw.setPenWidth(width);
}

void timeDividers(const FrameGraph& g) {
    const double h = g.draw.scaleHeight();
    for (const double x : graphs::timeDividers(g.draw.scaleWidth())) {
        g.draw.setPenColor(frameColour(g_Graph_Color_19));
        g.draw.drawLine(x, h, x, 0);
        g.draw.setPenColor(kBlack);
        // The lowest 5 % of the divider is drawn over in black as a tick on the time axis: at a
        // height of 200 it runs from 200 to 190.
        g.draw.drawLine(x, h, x, 0.95 * h);
    }
}

void standardLine(const FrameGraph& g) {
    if (g_Show_Spo2_Base_Line != 1 || !g.top) {
        return;
    }
    g.draw.setPenStyle(platform::Drawing::Dash);
    g.draw.setDrawMode(1);
    const double width = g.draw.penWidth();
    g.draw.setPenWidth(0);
    g.draw.setPenColor(frameColour(g_Graph_Color_08));
    frameAcross(g.draw, trendLevelY(g.axis, *g.top, g_Std_Line_Spo2));
    g.draw.setPenWidth(width);
}

void recoveryReference(const FrameGraph& g, const platform::Label& reference, int value) {
    const double width = g.draw.penWidth();
    g.draw.setPenStyle(platform::Drawing::Solid);
    // The label only decides whether there is a line, and blanks count as empty; the level itself
    // comes from `value`.
    if (!reference.caption().trimmed().isEmpty() && g.top) {
        g.draw.setPenWidth(0);
        g.draw.setPenColor(frameColour(g_Graph_Color_04));
        frameAcross(g.draw, trendLevelY(g.axis, *g.top, value));
    }
    g.draw.setPenWidth(width);
}

void edgeTicks(const FrameGraph& g, bool borgShown) {
    const double w = g.draw.scaleWidth();
    const auto tick = [&](double x1, double y, double x2) {
        g.draw.setPenColor(kBlack);
        g.draw.setPenStyle(platform::Drawing::Solid);
        g.draw.setPenWidth(0);
        g.draw.drawLine(x1, y, x2, y);
    };
    if (g.top) {
        for (const int y : trendGridLines(g.axis, g.draw.scaleHeight())) {
            tick(0, y, 0.015 * w);
            frameHome(g.draw);
        }
    }
    if (borgShown) {
        for (const double y : borgTickLevels(g.draw.scaleHeight())) {
            // The tick is centred on 99 % to 101 % of the width, so it reaches past the scale's
            // right edge: at a width of 800 it runs from 792 to 808.
            tick(0.99 * w, y, 0.99 * w + 0.02 * w);
        }
    }
}

}  // namespace graphs::trendframe
