/*
 * Draws the zoomed SpO2 and pulse-rate graphs and the event strip for the shown range. The
 * vertical limits are read from the text of the hidden scale captions, then each graph gets its
 * scale, grid, side captions and limit lines, and the curves go on top in one pass over both
 * graphs and the strip. Horizontally one unit is one sample of the view; vertically SpO2 is drawn
 * in tenths of a point and pulse rate in whole units, both measured down from the top. The curve
 * pass is handed the g_Plot_ arrays, which the cursor's read-out looks its positions up in, and
 * g_First_Draw_Done decides whether their maps are built.
 */
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/AnalysisGlobals.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/LivePlot.h"
#include "common/Module1_Palette.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/FirstDrawFlags.h"
#include "graphs/ShownTrendSeries.h"
#include "graphs/TrendPlot.h"
#include "graphs/TrendStepDraw.h"
#include "longrec/F22GraphScale.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecGraphGlobals.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "platform/Colors.h"
#include "platform/Label.h"
#include "platform/VSDraw.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

using longrec::OverviewPage;

namespace {

using platform::Drawing;
using shell::skipOnFailure;

constexpr double kRangeStripHeight = 100;
constexpr std::uint32_t kRangeGrey = 0x808080;

// The vertical limits of one graph. An empty top means its caption held no usable number, and the
// grid, side captions and level lines are then left out; a bottom without a number counts as 0.
struct RangeScale {
    std::optional<int> top;
    int bottom = 0;
};

RangeScale rangeScale(const platform::Label& top, const platform::Label& bottom) {
    return {longrec::scaleCaptionValue(top.caption()),
            longrec::scaleCaptionValue(bottom.caption()).value_or(0)};
}

// The dotted grid every `step` units with a tick at the left edge, going on while the height is
// greater than the line plus `room`; the lines drawn.
int rangeGrid(platform::VSDraw& d, int step, int room) {
    // The test comes after the drawing, so at least one line is drawn and counted, whatever the
    // height. SpO2 from 100 to 70 is 300 high: with step 20 and room 1 the lines run from 20 to
    // 300, which makes 15.
    int lines = 0;
    for (int k = step;; k += step) {
        d.setPenColor(kRangeGrey);
        d.setPenStyle(Drawing::Dot);
        d.setPenWidth(0);
        longrec::levelLine(d, k);
        d.setPenColor(platform::colour::kBlack);
        d.setPenStyle(Drawing::Solid);
        d.drawLine(0, k, 0.01 * d.scaleWidth(), k);
        d.drawLine(0, 0, 0, 0);
        ++lines;
        if (!(d.scaleHeight() > k + room)) {
            return lines;
        }
    }
}

// The scale captions beside a graph: the top value and one per grid line, `step` apart, right-
// aligned in three characters, all in one column whatever text position the strip was left at.
void rangeCaptions(platform::VSDraw& strip, int top, int lines, int step, double margin,
                   int blanks) {
    strip.setTextColor(platform::colour::kBlack);
    strip.clear();
    strip.setScaleHeight(1000);
    const double e = strip.scaleHeight();
    // The margin keeps room for the last caption's own height. With 15 lines and margin 0.07 the
    // spacing is 930 / 15 = 62, so the last caption starts at 930 of 1000. The grid's count is at
    // least 1, so this never divides by zero.
    const double spacing = std::nearbyint((e - margin * e) / lines);
    // The blanks go in front and the last three characters are kept: 98 becomes " 98", 5 becomes "
    // 5" and 100 loses its leading blank.
    const auto caption = [blanks](int value) {
        const QString digits = value >= 0 ? u' ' + QString::number(value) : QString::number(value);
        return (QString(blanks, u' ') + digits).right(3);
    };
    strip.setTextX(1);
    strip.setTextY(1);
    strip.setText(caption(top));
    for (int i = 1; i <= lines; ++i) {
        strip.setTextX(1);
        strip.setTextY(spacing * i);
        strip.setTextColor(platform::colour::kBlack);
        strip.setText(caption(top - step * i));
    }
}

// Draws one level line at y, in the graph's own units from the top; the caller has already set the
// pen's style and width.
void rangeLimit(platform::VSDraw& d, std::uint32_t colour, bool shown, double y) {
    if (shown) {
        d.setPenColor(colour);
        longrec::levelLine(d, y);
    }
}

// The curves' pen width for the screen or for print. In mode 2 with a print width of 0, and in
// modes other than these three, the pen keeps the width it had.
void rangeLineWidth(platform::VSDraw& d) {
    if (g_Print_Drawing == 0) {
        d.setPenWidth(0);
    } else if (g_Print_Drawing == 1) {
        d.setPenWidth(g_Print_Line_Width);
    } else if (g_Print_Drawing == 2 && g_Print_Line_Width != 0) {
        d.setPenWidth(1);
    }
}

void rangeTraces(platform::VSDraw& g1, platform::VSDraw& g2, platform::VSDraw& strip,
                 const RangeScale& s1, const RangeScale& s2, platform::KeptTraceValues& kept) {
    graphs::TrendPlotSettings s;
    s.firstSample = g_Full_Span_View == 1 ? 0 : g_F22_View_Start;
    s.windowSamples = g_F22_View_Count;
    s.interval = g_Sample_Interval;
    s.noValidData = g_Data_File_Invalid == 1;
    s.spo2Lower = g_Spo2_Lower_Line;
    s.pulseLower = g_Pulse_Lower_Line;
    s.pulseUpper = g_Pulse_Upper_Line;
    // Must agree with the scale heights F22_Range_Graph sets: SpO2 times ten, pulse rate as it is,
    // a missing top counted as 0.
    s.spo2Height = (s1.top.value_or(0) - s1.bottom) * 10;
    s.spo2Bottom10 = s1.bottom * 10;
    s.pulseHeight = s2.top.value_or(0) - s2.bottom;
    s.pulseBottom = s2.bottom;
    // The maps are built only while no first drawing is recorded; F22_Range_Graph sets the flag
    // after this pass.
    s.buildMaps = g_First_Draw_Done == 0;
    live::PlotArrays arrays{g_Plot_Sample_No, g_Plot_Time,     g_Plot_Spo2,  g_Plot_Pulse,
                            g_Plot_Sample_X,  g_Plot_X_Sample, g_Plot_X_Time};
    // A count beyond the series (a damaged file) sizes the arrays by the series.
    const qint64 count = std::min<qint64>(g_F22_View_Count, qint64(g_Sample_Time.size()));
    // Ten entries are reserved per sample: a view of 5000 over a series of 3000 gives 30000, and a
    // count of zero or less gives 0.
    live::dimensionPlotArrays(arrays, count > 0 ? int(10 * count) : 0, s.buildMaps);
    // Drawn as plotted: a day's steps would be megabytes. The stretch after a marked pause is
    // drawn apart until the next interruption.
    graphs::drawTrend(
        graphs::shownTrendSeries(), s, arrays, {g1, g2, strip},
        {live::paletteColour(g_Graph_Color_02), live::paletteColour(g_Graph_Color_03),
         live::paletteColour(g_Graph_Color_01), live::paletteColour(g_Graph_Color_02)},
        &kept);
}

}  // namespace

void Module1::F22_Range_Graph() {
    Forms::Form22().overviewPage().F22_Range_Graph();
}

void OverviewPage::F22_Range_Graph() {
    platform::VSDraw& spo2 = VSDraw6[8];
    platform::VSDraw& pulse = VSDraw6[7];
    platform::VSDraw& strip = VSDraw6[10];
    // A selection preview skips BeginDrawing on all three surfaces, while EndDrawing below runs
    // either way.
    const bool fresh = g_F22_Sel_Preview != 1;
    Module1::Graph_Colour_Set();
    if (fresh) {
        strip.setAction(Drawing::BeginDrawing);
    }
    strip.setScaleWidth(g_F22_View_Count);
    strip.setScaleHeight(kRangeStripHeight);
    strip.setPenStyle(Drawing::Solid);
    g_Pre_Rest_Shortfall = 0;

    // The captions are hidden but hold the working limits, so whoever changes the scale writes the
    // captions and then redraws.
    const RangeScale s1 = rangeScale(*Label2, *Label1);
    const RangeScale s2 = rangeScale(*Label9, *Label10);
    if (fresh) {
        spo2.setAction(Drawing::BeginDrawing);
    }
    spo2.setPenColor(kRangeGrey);
    spo2.setPenWidth(0);
    pulse.setPenWidth(0);
    spo2.setScaleHeight((s1.top.value_or(0) - s1.bottom) * 10.0);
    spo2.setScaleWidth(g_F22_View_Count);
    if (s1.top) {
        // The grid step and the caption step must match: 20 tenths here are the 2 points between
        // captions. For pulse rate below both are 10.
        const int lines = rangeGrid(spo2, 20, 1);
        rangeCaptions(VSDraw6[11], *s1.top, lines, 2, 0.07, 5);
        spo2.setPenStyle(Drawing::Dash);
        const double width = spo2.penWidth();
        spo2.setPenWidth(0);
        // With the top at 100, a line at 102 would lie at -20, above the graph; at 100 it falls on
        // the top edge.
        const int upper = g_Spo2_Upper_Line == 102 ? 100 : g_Spo2_Upper_Line;
        const std::uint32_t colour = live::paletteColour(g_Graph_Color_25);
        rangeLimit(spo2, colour, g_Show_Spo2_Upper_Line == 1, (*s1.top - upper) * 10.0);
        // With the top at 100, a lower line of 90 lands at (100 - 90) * 10 = 100 units down.
        rangeLimit(spo2, colour, g_Show_Spo2_Lower_Line == 1, (*s1.top - g_Spo2_Lower_Line) * 10.0);
        spo2.setPenWidth(width);
    }

    if (fresh) {
        pulse.setAction(Drawing::BeginDrawing);
    }
    pulse.setPenColor(kRangeGrey);
    pulse.setScaleHeight(s2.top.value_or(0) - s2.bottom);
    pulse.setScaleWidth(g_F22_View_Count);
    if (s2.top) {
        const int lines = rangeGrid(pulse, 10, 5);
        rangeCaptions(VSDraw6[12], *s2.top, lines, 10, 0.09, 4);
        pulse.setPenStyle(Drawing::Dash);
        const double width = pulse.penWidth();
        pulse.setPenWidth(0);
        const std::uint32_t colour = live::paletteColour(g_Graph_Color_03);
        rangeLimit(pulse, colour, g_Show_Pulse_Upper_Line == 1, *s2.top - g_Pulse_Upper_Line);
        rangeLimit(pulse, colour, g_Show_Pulse_Lower_Line == 1, *s2.top - g_Pulse_Lower_Line);
        pulse.setPenWidth(width);
    }

    // The grid left both pens at width 0, so the curves' width is set after it. The base line
    // below saves and restores that width.
    rangeLineWidth(spo2);
    rangeLineWidth(pulse);
    if (g_Show_Spo2_Base_Line == 1 && s1.top) {
        spo2.setPenStyle(Drawing::Dash);
        const double width = spo2.penWidth();
        spo2.setPenWidth(0);
        spo2.setPenColor(live::paletteColour(g_Graph_Color_08));
        longrec::levelLine(spo2, (*s1.top - g_Std_Line_Spo2) * 10.0);
        spo2.setPenWidth(width);
    }
    spo2.setPenStyle(Drawing::Solid);
    pulse.setPenStyle(Drawing::Solid);
    spo2.setPenColor(live::paletteColour(g_Graph_Color_02));
    pulse.setPenColor(live::paletteColour(g_Graph_Color_03));
    skipOnFailure([&] { rangeTraces(spo2, pulse, strip, s1, s2, m_Range_Values); });

    // The curve pass was handed the strip as well, so its scale is set again to one unit per
    // sample, whatever that pass left.
    strip.setScaleWidth(g_F22_View_Count);
    strip.setScaleHeight(kRangeStripHeight);
    strip.setPenStyle(Drawing::Solid);
    for (platform::VSDraw* d : {&strip, &spo2, &pulse}) {
        d->setAction(Drawing::EndDrawing);
    }
    spo2.drawLine(0, 0, 0, 0);
    pulse.drawLine(0, 0, 0, 0);
    if (g_First_Draw_Done == 0) {
        spo2.setEnabled(true);
        pulse.setEnabled(true);
        Label20->setCaption(QString::number(spo2.scaleWidth()));
    }
    // Set only after the curves: set earlier, it would keep rangeTraces from building the maps on
    // the first drawing.
    g_First_Draw_Done = 1;
    // The divisions go on last, after EndDrawing, at the eighths where layoutGraphColumn centres
    // the nine clock captions.
    longrec::eighthDivisions(spo2, pulse);
}
