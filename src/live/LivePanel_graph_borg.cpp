/*
 * Draws the Borg ratings the operator entered as marks on the SpO2 and pulse graphs, once for the
 * chest and once for the legs. Both entry points lead to Live_Borg_Show, whose flag selects the
 * text boxes, mode, colour and value table. analysis::borgLayout turns the protocol settings into
 * minute slots, and a single loop over them draws marks, grid lines and ticks. The legs pass also
 * reads the chest boxes, to see where two marks would coincide.
 */
#include <cmath>

#include "analysis/BorgMarks.h"
#include "analysis/WindowBorgMarks.h"
#include "common/FieldNumbers.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"
namespace {

using platform::colour::kBlack;
using platform::colour::kWhite;
// The Borg cells of the results panel, chest and legs.
constexpr int kChestCells[] = {33, 32, 95, 96, 17, 18, 97, 98, 31, 30, 99, 100, 39, 21};
constexpr int kLegCells[] = {111, 112, 123, 124, 115, 117, 125, 126, 119, 121, 127, 128, 110, 109};

}  // namespace

namespace live {

void LivePanel::Blu_Borg_Show1() {
    Live_Borg_Show(false);
}

void LivePanel::Blu_Borg_Show2() {
    Live_Borg_Show(true);
}

// The Borg values of one kind over both graphs: a grid line and a bottom tick for every minute
// of the protocol, and for every minute within the data a mark at the value's height, its value
// spread over the minute's plot positions for the cursor read-out.
void LivePanel::Live_Borg_Show(bool legs) {
    // One filled box of either kind is enough: with only chest ratings entered, the legs pass
    // still draws, with its empty minutes at 0. When all 75 slots of both kinds are blank, nothing
    // is drawn or changed.
    bool anyValue = false;
    for (int i = 0; i <= 74 && !anyValue; ++i) {
        anyValue = !store::trimBlanks(f.testData().Text10()[i].text()).isEmpty() ||
                   !store::trimBlanks(f.testData().Text14()[i].text()).isEmpty();
    }
    if (!anyValue) {
        return;
    }
    analysis::BorgSlotSettings settings;
    settings.preMinutes = g_Pre_Rest_Minutes;
    settings.walkMinutes = g_Walk_Minutes;
    settings.postMinutes = g_Post_Rest_Minutes;
    settings.interval = g_Comm_Interval_Sec;
    settings.preRestStep = g_Pre_Rest_Step;
    settings.walkStep = g_Walk_Step;
    settings.postRestStep = g_Post_Rest_Step;
    settings.preRestSteps = g_Pre_Rest_Steps;
    settings.walkSteps = g_Walk_Steps;
    settings.postRestSteps = g_Post_Rest_Steps;
    settings.preRestShortfall = g_Pre_Rest_Shortfall;
    settings.postRestSamples = g_Post_Rest_Samples;
    settings.tailShortfall = g_Tail_Shortfall;
    const std::optional<analysis::BorgLayout> layout = analysis::borgLayout(settings);
    if (!layout) {
        return;
    }
    // Published only once the layout is known to exist, so settings without a layout leave the old
    // count in place.
    g_Pre_Rest_Samples = layout->preRestSamples;

    platform::ControlArray<platform::TextBox>& boxes =
        legs ? f.testData().Text14() : f.testData().Text10();
    const int mode = legs ? g_Borg_Legs_Mode : g_Borg_Chest_Mode;
    // Modes 0 and 2 mean that ratings are entered, the same rule as borgEntryOn in
    // LivePanel_end.cpp; the two have to stay in step.
    const bool inputOn = mode == 0 || mode == 2;
    std::vector<double>& table = legs ? g_Plot_Borg_Legs : g_Plot_Borg_Chest;
    // The table must be fitted before the loop, which writes ratings by position and checks them
    // against its size.
    analysis::fitBorgSeries(table, analysis::borgSeriesEnd(*layout, 0));
    const std::uint32_t fill = live::paletteColour(legs ? g_Graph_Color_25 : g_Graph_Color_04);
    const std::uint32_t grid = live::paletteColour(g_Graph_Color_19);
    // Both panels follow the legs mode; the chest pass leaves them alone.
    if (legs) {
        f.graph().SSPanel13->setVisible(inputOn);
        f.graph().SSPanel14->setVisible(inputOn);
    }

    // Both lists must keep the same length: with different array types the conditional would yield
    // a pointer, which the range loop below cannot walk.
    const auto& cells = legs ? kLegCells : kChestCells;
    for (const analysis::BorgSlot& slot : layout->minuteSlots) {
        const double m = slot.position;
        // A skipped slot gets no mark, but its grid line and tick are still drawn below.
        if (!slot.skipped) {
            // Only 0 (scale to 10) and 1 (scale to 20) are known; another setting ends the drawing
            // here, as does a rating below that is not a number.
            if (g_Borg_Scale_Max != 0 && g_Borg_Scale_Max != 1) {
                return;
            }
            const double scale = g_Borg_Scale_Max == 0 ? 10 : 20;
            platform::TextBox& box = boxes[slot.slot];
            // An unrated minute is drawn at 0 and stays unrated.
            QString value = store::trimBlanks(box.text());
            if (value.isEmpty()) {
                value = QStringLiteral("0");
            }
            const std::optional<double> v = mainwindow::readNumber(value);
            if (!v) {
                return;
            }
            const double h1 = f.VSDraw1()->scaleHeight();
            const double h2 = f.VSDraw2()->scaleHeight();
            // A rating of 5 on a graph 800 high gives 5 * 800 / 10 = 400 on the scale to 10, and
            // 200 on the scale to 20.
            const double t1 = *v * h1 / scale;
            const double t2 = *v * h2 / scale;
            for (platform::VSDraw* graph : {f.VSDraw2(), f.VSDraw1()}) {
                graph->setPenWidth(0);
                graph->setPenColor(kBlack);
                graph->setPenStyle(platform::Drawing::Solid);
                graph->setBrushStyle(platform::Drawing::SolidFill);
                // The test is on the text, so an empty box, turned into "0" above, gets the same
                // white mark as an entered 0.
                graph->setBrushColor(value == QStringLiteral("0") ? kWhite : fill);
            }
            if (!inputOn) {
                // The results panel is filled by the live analysis; cells it has not made yet
                // are passed over.
                for (const int cell : cells) {
                    if (platform::Label* label = f.Label17().at(cell)) {
                        label->setCaption(QStringLiteral("---"));
                    }
                }
            } else {
                // A disabled box still gets its mark, but its value does not go into the table.
                if (box.enabled()) {
                    const long long first = static_cast<long long>(m);
                    // Both ends are included: position 120 with length 60 fills 120 to 180, and a
                    // following slot that starts at 180 overwrites that last entry. A position
                    // outside the table ends the whole method, not just this loop.
                    for (long long p = first; p <= first + slot.length; ++p) {
                        if (p < 0 || p >= static_cast<long long>(table.size())) {
                            return;
                        }
                        table[static_cast<std::size_t>(p)] = *v;
                    }
                }
                (legs ? g_Borg_Legs_Drawn : g_Borg_Chest_Drawn) = 1;
                const QString chest = store::trimBlanks(f.testData().Text10()[slot.slot].text());
                // Equal ratings put the legs mark at the height of the chest mark, so the narrow
                // width is requested for it. An empty chest box counts as 0 here, just as an empty
                // legs box does.
                const bool narrow =
                    legs && value == (chest.isEmpty() ? QStringLiteral("0") : chest);
                const double w = analysis::borgMarkHalfWidth(layout->totalSamples, narrow);
                const double a = std::nearbyint(h1);
                // The y axis runs downwards, so the height is subtracted. With a height of 400 and
                // a rating of 5 out of 10, the mark reaches from 200 down to 220, its thickness
                // being 5 % of the graph.
                f.VSDraw1()->drawMark(m - w, a - t1, m + w, a - t1 + 0.05 * a);
                f.VSDraw2()->drawMark(m - w, h2 - t2, m + w, h2 - t2 + 0.05 * h2);
            }
        }
        for (platform::VSDraw* graph : {f.VSDraw2(), f.VSDraw1()}) {
            graph->setPenColor(grid);
            graph->drawLine(m, graph->scaleHeight(), m, 0);
        }
        // Drawn after the grid line at the same x, which would otherwise cover the tick. On a
        // height of 800 it runs from 800 up to 760.
        for (platform::VSDraw* graph : {f.VSDraw2(), f.VSDraw1()}) {
            graph->setPenColor(platform::syscolor::kWindowText);
            graph->drawLine(m, graph->scaleHeight(), m, 0.95 * graph->scaleHeight());
        }
    }
}

}  // namespace live
