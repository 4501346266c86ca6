/*
 * Turns the minute slots of a Borg layout into marks on both trend graphs and values in the chest
 * and legs curves. shownBorgLayout builds the layout from the shown test's globals, and
 * drawBorgOverlay walks its slots, handling chest, prompt tick and legs in that order. The order
 * matters, because the tick takes its width from the chest mark and the legs mark may draw the
 * minute line between the two. Pen settings stay on the graphs from one helper to the next, so
 * each mark sets its own first.
 */
#include "graphs/BorgOverlay.h"

#include <array>
#include <cmath>

#include "analysis/WindowBorgMarks.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/TestDataFields.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr std::uint32_t kBorgPromptOrange = 0x80FF;
// Label17 elements that are blanked to "---" when the side is not displayed. BorgOverlaySide takes
// exactly 14 cells, so a list of another length does not compile.
constexpr std::array kBorgOverlayChestCells{33, 32, 95, 96, 17,  18, 97,
                                            98, 31, 30, 99, 100, 39, 21};
constexpr std::array kBorgOverlayLegCells{111, 112, 123, 124, 115, 117, 125,
                                          126, 119, 121, 127, 128, 110, 109};

// Bundles what differs between chest and legs so that one routine serves both. Apart from display
// and legs, the members are references: writing to curve or drawn changes the globals, and the
// boxes must outlive the struct.
struct BorgOverlaySide {
    platform::ControlArray<platform::TextBox>& boxes;
    const QString& palette;
    int display;
    std::vector<double>& curve;
    int& drawn;
    const std::array<int, 14>& cells;
    bool legs;
};

void borgOverlayPens(graphs::GraphPanel& g, std::uint32_t outline, bool whiteFill,
                     const QString& palette) {
    for (platform::VSDraw* graph : {g.VSDraw2, g.VSDraw1}) {
        graph->setPenColor(outline);
        graph->setPenWidth(0);
        graph->setPenStyle(platform::Drawing::Solid);
        graph->setBrushStyle(platform::Drawing::SolidFill);
        graph->setBrushColor(whiteFill ? platform::colour::kWhite : live::paletteColour(palette));
    }
}

// The full-height line is drawn first, then its stretch from 0.95 to 1.0 of the scale height again
// in the window text colour. That colour stays in the pen, so a mark drawn next is outlined in it
// whatever borgOverlayPens chose.
void borgOverlayMinuteLine(graphs::GraphPanel& g, double x) {
    for (platform::VSDraw* graph : {g.VSDraw2, g.VSDraw1}) {
        graph->setPenColor(live::paletteColour(g_Graph_Color_19));
        graph->drawLine(x, graph->scaleHeight(), x, 0);
    }
    for (platform::VSDraw* graph : {g.VSDraw2, g.VSDraw1}) {
        graph->setPenColor(platform::syscolor::kWindowText);
        graph->drawLine(x, graph->scaleHeight(), x, 0.95 * graph->scaleHeight());
    }
}

// One side's mark of a drawn slot; the half width of the mark drawn, 0 when none was.
double borgOverlayMark(graphs::GraphFrame& f, graphs::GraphPanel& g, const BorgOverlaySide& side,
                       const analysis::BorgSlot& slot, const analysis::BorgLayout& layout,
                       const graphs::BorgOverlayStyle& style) {
    platform::TextBox& box = side.boxes[slot.slot];
    // A minute without a rating is marked as 0 but its box stays empty, out of the Borg results.
    const analysis::BorgBoxReading reading = analysis::readBorgBox(box.text());
    const double x = slot.position + style.shift;
    // With BetweenMarks the minute line is drawn once per slot, just before the legs mark; with
    // BeforeEachMark it is drawn ahead of both marks.
    const bool lastPen = side.legs && style.lines == graphs::BorgMinuteLines::BetweenMarks;
    borgOverlayPens(g, lastPen ? platform::syscolor::kWindowText : style.chestOutline,
                    reading.whiteFill, side.palette);
    if (style.lines == graphs::BorgMinuteLines::BeforeEachMark || lastPen) {
        borgOverlayMinuteLine(g, x);
    }
    // Only a display value of 100 draws marks and fills the curve. The minute line is already on
    // the graphs by now, so hiding a side does not remove it.
    if (side.display != 100) {
        if (style.blankCellsWhenHidden) {
            for (const int cell : side.cells) {
                shell::skipOnFailure([&] { f.Label17()[cell].setCaption(QStringLiteral("---")); });
            }
        }
        return 0;
    }
    const bool enabled = box.enabled();
    // Curve and mark have separate conditions: depending on the style, a disabled box can keep its
    // mark while its value stays out of the curve, or the reverse.
    if (enabled || !style.curveNeedsEnabledBox) {
        analysis::spreadBorgValue(side.curve, x, slot.length, reading.value);
    }
    if (!enabled && style.markNeedsEnabledBox) {
        return 0;
    }
    side.drawn = 1;
    // The width calculation gets the texts of both boxes of the slot, whichever side is being
    // drawn.
    const double w = analysis::windowBorgHalfWidth(layout.totalSamples, side.legs,
                                                   f.testData().Text10()[slot.slot].text(),
                                                   f.testData().Text14()[slot.slot].text());
    for (platform::VSDraw* graph : {g.VSDraw1, g.VSDraw2}) {
        const double h = graph->scaleHeight();
        const double y = analysis::borgLevel(reading.value, h, g_Borg_Scale_Max);
        // The mark is 2w wide and 5% of the scale high: x 120, w 3, y 40 and h 100 give a box from
        // 117 to 123 and from 40 to 45.
        graph->drawMark(x - w, y, x + w, y + 0.05 * h);
    }
    return w;
}

}  // namespace

namespace graphs {

// Reads the globals as they stand at the call, so they must already describe the shown test. The
// result can be empty, and callers have to check it before drawing.
std::optional<analysis::BorgLayout> shownBorgLayout() {
    analysis::WindowBorgInputs in;
    in.preMinutes = g_Pre_Rest_Minutes;
    in.walkMinutes = g_Walk_Minutes;
    in.postMinutes = g_Post_Rest_Minutes;
    in.interval = g_Sample_Interval;
    in.preRestSteps = g_Pre_Rest_Steps;
    in.walkSteps = g_Walk_Steps;
    in.postRestSteps = g_Post_Rest_Steps;
    in.preRestShortfall = g_Pre_Rest_Shortfall;
    in.postRestSamples = g_Post_Rest_Samples;
    in.tailShortfall = g_Tail_Shortfall;
    return analysis::windowBorgLayout(in);
}

void GraphPanel::drawBorgOverlay(const analysis::BorgLayout& layout,
                                 const BorgOverlayStyle& style) {
    const BorgOverlaySide chest{f.testData().Text10(),
                                g_Graph_Color_04,
                                g_Borg_Chest_Display,
                                g_Plot_Borg_Chest,
                                g_Borg_Chest_Drawn,
                                kBorgOverlayChestCells,
                                false};
    const BorgOverlaySide legs{f.testData().Text14(),
                               g_Graph_Color_25,
                               g_Borg_Leg_Display,
                               g_Plot_Borg_Legs,
                               g_Borg_Legs_Drawn,
                               kBorgOverlayLegCells,
                               true};
    // The end takes the style's shift into account, and both curves are fitted before the loop
    // because the marks write their values into them.
    const long long end = analysis::borgSeriesEnd(layout, style.shift);
    analysis::fitBorgSeries(g_Plot_Borg_Chest, end);
    analysis::fitBorgSeries(g_Plot_Borg_Legs, end);
    const analysis::BorgWalkStop stop{g_Walk_Stop_Sample, g_Walk_Stop_Mode, g_Walk_Stop_Time,
                                      g_Sample_Interval,  g_Pre_Rest_Steps, g_Walk_Steps};
    // The prompt tick takes the width of the latest chest mark; none before the first.
    double promptWidth = 0;
    for (const analysis::BorgSlot& slot : layout.minuteSlots) {
        // A slot passed over here gets no marks, no minute line, no prompt tick and no curve
        // values; the walk stop counts only when the style asks for it.
        if (slot.skipped ||
            (style.walkStopRule && analysis::borgSlotAfterWalkStop(stop, slot.position))) {
            continue;
        }
        // A return of 0 means no chest mark, and the earlier width is kept. nearbyint rounds ties
        // to even in the default mode, so 2.5 becomes 2 and 3.5 becomes 4.
        if (const double w = borgOverlayMark(f, *this, chest, slot, layout, style); w != 0) {
            promptWidth = std::nearbyint(w);
        }
        if (style.promptTicks) {
            platform::VSDraw& spo2 = *VSDraw1;
            spo2.setPenWidth(promptWidth);
            const int minute = analysis::borgSlotMinute(slot.slot, g_Pre_Rest_Steps, g_Walk_Steps);
            // The minute can fall outside the prompt table, so both bounds are tested before it is
            // used as an index.
            if (minute >= 0 && minute < static_cast<int>(g_Borg_Prompt_Minutes.size()) &&
                g_Borg_Prompt_Minutes[std::size_t(minute)] == 1) {
                const double x = slot.position + style.shift;
                spo2.setPenColor(kBorgPromptOrange);
                spo2.drawLine(x, 0.02 * spo2.scaleHeight(), x, 0);
            }
            // Takes the tick's width off the SpO2 pen again; the legs call below then sets its own
            // width of 0.
            spo2.setPenWidth(1);
        }
        // The legs width is dropped on purpose of the tick, which follows chest marks alone.
        borgOverlayMark(f, *this, legs, slot, layout, style);
    }
}

}  // namespace graphs
