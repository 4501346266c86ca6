/*
 * Draws the SpO2 and pulse rate graphs of the whole recording. Both scales are read from the limit
 * captions at each call, so the captions must hold the new limits before a redraw. The x axis
 * counts samples and the y axis runs downward from the top limit at 0. The layers go on in order:
 * band and grid, limit lines, the SpO2 base line, then the traces, so that the filled band covers
 * none of the lines.
 */
#include <algorithm>
#include <optional>

#include "analysis/AnalysisGlobals.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/FirstDrawFlags.h"
#include "longrec/F22GraphScale.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecTrendTraces.h"
#include "longrec/LongRecTrendWalk.h"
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

constexpr std::uint32_t kTrendBack = 0xC0C0C0;

// One trend graph with its scale values; a top caption that is no number leaves it without grid
// and level lines.
struct TrendGraphScale {
    // Empty when the caption holds no number. level() reads it unchecked, so callers test it
    // first.
    std::optional<int> top;
    int bottom = 0;
    // Units per scale unit: 10 on the SpO2 graph (tenths of a percent), 1 on the pulse rate.
    int units = 1;
    // Distance below the top edge. With a top of 100 and 10 units, a value of 90 lies at (100 -
    // 90) * 10 = 100.
    double level(int value) const { return double(*top - value) * units; }
};

// Only a missing top stays empty; a bottom without a number counts as 0.
TrendGraphScale trendGraphScale(const platform::Label& top, const platform::Label& bottom,
                                int units) {
    return {longrec::scaleCaptionValue(top.caption()),
            longrec::scaleCaptionValue(bottom.caption()).value_or(0), units};
}

// Scale, the band of the analysed range and the dotted grid every `gridStep` units, going on
// while the height is greater than the line plus `gridRoom`.
void trendGraphFrame(platform::VSDraw& d, const TrendGraphScale& s, int gridStep, int gridRoom) {
    d.setPenColor(platform::colour::kGrey);
    // SpO2 limits of 100 and 60 give a height of (100 - 60) * 10 = 400.
    d.setScaleHeight(double(s.top.value_or(0) - s.bottom) * s.units);
    d.setScaleWidth(g_Sample_Count);
    d.setBrushColor(platform::colour::kWhite);
    d.setBrushStyle(Drawing::SolidFill);
    // The shown range as a white band over the full height; it is filled before the grid, which
    // would otherwise vanish beneath it.
    d.drawRectangle(g_F22_Sel_Start, d.scaleHeight(), g_F22_Sel_End, 0);
    if (!s.top) {
        return;
    }
    for (int k = 1;; ++k) {
        d.setPenColor(platform::colour::kLightGrey);
        d.setPenStyle(Drawing::Dot);
        d.setPenWidth(0);
        longrec::levelLine(d, double(gridStep) * k);
        if (!(d.scaleHeight() > double(gridStep) * k + gridRoom)) {
            break;
        }
    }
}

// The pen goes back to solid before any return, as the grid leaves it dotted.
void trendLimitLines(platform::VSDraw& d, const TrendGraphScale& s, std::uint32_t colour,
                     bool upperShown, int upper, bool lowerShown, int lower) {
    d.setPenStyle(Drawing::Solid);
    if (!s.top) {
        return;
    }
    if (upperShown) {
        d.setPenColor(colour);
        longrec::levelLine(d, s.level(upper));
    }
    if (lowerShown) {
        d.setPenColor(colour);
        longrec::levelLine(d, s.level(lower));
    }
}

void trendTraces(platform::VSDraw& spo2, const TrendGraphScale& s1, platform::VSDraw& pulse,
                 const TrendGraphScale& s2, platform::KeptTraceValues& kept) {
    // The walk reads values past those held as 0 and no time past the one after the last sample.
    const std::size_t timesRead = static_cast<std::size_t>(std::max(g_Sample_Count, 0)) + 2;
    // The tops are passed in graph units, so an SpO2 top of 100 goes in as 1000 and a pulse top of
    // 100 as 100. The walk also receives `kept`, the page's m_Trend_Values.
    longrec::drawTrendWalk({spo2,
                            {s1.top.value_or(0) * s1.units, s1.units},
                            live::paletteColour(g_Graph_Color_02),
                            pulse,
                            {s2.top.value_or(0) * s2.units, s2.units},
                            live::paletteColour(g_Graph_Color_03)},
                           {g_Sample_Spo2.heldSpan(), g_Sample_Pulse.heldSpan(),
                            g_Sample_Time.prefix(timesRead), g_Sample_Time.knownClocks()},
                           g_Sample_Count, g_Sample_Interval, g_Data_File_Invalid == 1,
                           g_Plot_X_Time, &kept);
}

}  // namespace

void Module1::F22_Trend_Graph() {
    Forms::Form22().overviewPage().F22_Trend_Graph();
}

void OverviewPage::F22_Trend_Graph() {
    platform::VSDraw& spo2 = VSDraw1[0];
    platform::VSDraw& pulse = VSDraw1[1];
    // Called before any palette colour is read below.
    Module1::Graph_Colour_Set();
    g_Pre_Rest_Shortfall = 0;
    // Opens both drawings; the matching loop further down ends them, so a return added in between
    // would leave them open.
    for (platform::VSDraw* d : {&spo2, &pulse}) {
        d->setAction(Drawing::BeginDrawing);
        d->setBackColor(kTrendBack);
        d->setPenWidth(0);
    }
    const TrendGraphScale s1 = trendGraphScale(*Label2, *Label1, 10);
    const TrendGraphScale s2 = trendGraphScale(*Label9, *Label10, 1);
    skipOnFailure([&] {
        trendGraphFrame(spo2, s1, 20, 1);
        // An upper line set to 102 is drawn at 100; other values are drawn as they are.
        trendLimitLines(spo2, s1, live::paletteColour(g_Graph_Color_25),
                        g_Show_Spo2_Upper_Line == 1,
                        g_Spo2_Upper_Line == 102 ? 100 : g_Spo2_Upper_Line,
                        g_Show_Spo2_Lower_Line == 1, g_Spo2_Lower_Line);
    });
    skipOnFailure([&] {
        // Here one unit is one beat: lines every 10, and none is started once 5 or less remains
        // below the last.
        trendGraphFrame(pulse, s2, 10, 5);
        trendLimitLines(pulse, s2, live::paletteColour(g_Graph_Color_03),
                        g_Show_Pulse_Upper_Line == 1, g_Pulse_Upper_Line,
                        g_Show_Pulse_Lower_Line == 1, g_Pulse_Lower_Line);
    });
    // The top is tested because level() needs it. The line's value, g_Std_Line_Spo2, is set by
    // F22_Threshold_Stats from the first SpO2 reference.
    if (g_Show_Spo2_Base_Line == 1 && s1.top) {
        spo2.setPenStyle(Drawing::Dash);
        spo2.setPenWidth(0);
        spo2.setPenColor(live::paletteColour(g_Graph_Color_08));
        longrec::levelLine(spo2, s1.level(g_Std_Line_Spo2));
    }
    // Takes back the dashes of the base line, which would otherwise carry over to the trace.
    spo2.setPenStyle(Drawing::Solid);
    pulse.setPenStyle(Drawing::Solid);
    spo2.setPenColor(live::paletteColour(g_Graph_Color_02));
    pulse.setPenColor(live::paletteColour(g_Graph_Color_03));
    skipOnFailure([&] { trendTraces(spo2, s1, pulse, s2, m_Trend_Values); });

    for (platform::VSDraw* d : {&spo2, &pulse}) {
        d->setAction(Drawing::EndDrawing);
        d->drawLine(0, 0, 0, 0);
    }
    // Only the first drawing enables the graphs and notes the scale width, which trendGraphFrame
    // has set to the sample count; later drawings leave Label20 as it is.
    if (g_First_Draw_Done == 0) {
        spo2.setEnabled(true);
        pulse.setEnabled(true);
        Label20->setCaption(QString::number(spo2.scaleWidth()));
    }
    g_First_Draw_Done = 1;
    longrec::eighthDivisions(spo2, pulse);
}
