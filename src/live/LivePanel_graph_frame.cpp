/*
 * Draws what surrounds the live SpO2 and pulse traces, in two passes. Live_Graph_Frame runs before
 * the traces: it takes the axis scales from the graph captions, sets up the graph scales and
 * paints from back to front, with shading first, then grid, limit and reference lines, and ticks.
 * Live_Graph_Marks runs over the finished traces and adds short marks at the top edge of the SpO2
 * graph. The helpers work in the scale units of the graph, with y 0 at the top, and share its one
 * pen, so the order of pen settings matters as much as the order of drawing.
 */
#include <algorithm>
#include <cmath>

#include "analysis/AnalysisGlobals.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"
namespace {

using platform::colour::kBlack;
using platform::colour::kGrey;
constexpr std::uint32_t kBarOutline = platform::rgb(192, 192, 192);
constexpr std::uint32_t kCommentMark = platform::rgb(0, 192, 0);
constexpr std::uint32_t kBorgMinuteMark = platform::rgb(255, 128, 0);
// Share of the axis strips kept free below the last label.
constexpr double kSpo2StripReserve = 0.08;
constexpr double kPulseStripReserve = 0.06;
// Label i stands at 93 * i on a strip 1000 units high, so a tenth label starts at 930 and has 70
// units left below that point.
constexpr int kBorgStripSpacing = 93;

// Takes its height from the current scale, so the scale height must be set before a box is drawn.
// Outline and fill are whatever pen and brush the caller has left in place.
void fullHeightBox(platform::VSDraw& graph, double x1, double x2) {
    graph.drawRectangle(x1, 0, x2, graph.scaleHeight());
}

void acrossLine(platform::VSDraw& graph, double y) {
    graph.drawLine(0, y, graph.scaleWidth(), y);
}

// Grid lines dotted grey across the graph, each with a black tick at the left edge.
void gridWithTicks(platform::VSDraw& graph, const std::vector<int>& lines) {
    // One hundredth of the scale width, so the tick keeps its share of the graph whatever the
    // window length: 6 units for a window of 600 samples.
    const double tick = graph.scaleWidth() * 0.01;
    graph.setPenWidth(0);
    for (const int k : lines) {
        // Colour and style are set again in every pass because the tick of the line before has
        // left the pen black and solid. After the last line the pen stays that way, at width 0.
        graph.setPenColor(kGrey);
        graph.setPenStyle(platform::Drawing::Dot);
        acrossLine(graph, k);
        graph.setPenColor(kBlack);
        graph.setPenStyle(platform::Drawing::Solid);
        graph.drawLine(0, k, tick, k);
    }
}

// The pixels of the strip's top that the axis caption over it hides.
int coveredPixels(const QWidget& caption, const QWidget& strip) {
    // Both points go through global coordinates, so the two widgets need not share a parent. The
    // result is zero or negative when the caption ends at or above the top of the strip.
    return caption.mapToGlobal(QPoint(0, caption.height())).y() - strip.mapToGlobal(QPoint()).y();
}

// Uses the grid lines for their number alone; the label positions come from the spacing. The strip
// is cleared before the spacing is known, so a scale without a usable spacing leaves it empty
// instead of showing old labels.
void axisStrip(platform::VSDraw& strip, const QWidget& topCaption, const std::vector<int>& lines,
               double reserve, int top, int step) {
    strip.clear();
    strip.setScaleHeight(1000);
    const std::optional<int> spacing = live::labelSpacing(static_cast<int>(lines.size()), reserve);
    if (!spacing) {
        return;
    }
    // The top value itself is shown by the axis caption above the strip, which on a short
    // graph hides the labels under it.
    strip.setTextX(1);
    strip.setTextY(1);
    const int first =
        live::firstUncoveredLabel(*spacing, coveredPixels(topCaption, strip), strip.height());
    // Label i names the value i steps below the top: with top 100 and step 2, label 1 reads 98 and
    // label 3 reads 94. If the first uncovered label lies past the last grid line, the loop writes
    // nothing.
    for (int i = first; i <= static_cast<int>(lines.size()); ++i) {
        strip.setTextY(*spacing * i);
        strip.setText(live::axisLabel(top - step * i));
    }
}

void borgStrip(platform::VSDraw& strip) {
    strip.clear();
    strip.setScaleHeight(1000);
    strip.setTextX(1);
    const std::vector<QString> labels = live::borgStripLabels(g_Borg_Scale_Max);
    for (int i = 1; i <= static_cast<int>(labels.size()); ++i) {
        strip.setTextY(kBorgStripSpacing * i);
        strip.setText(labels[i - 1]);
    }
}

// The shaded rest bands, the rest bars and the grey area of an early walk stop.
void restShading(platform::VSDraw& graph, double walkEnd) {
    // The order decides what stays visible: the bands go down first, the rest bars cover them, and
    // the area after an early stop covers both.
    graph.setBrushStyle(platform::Drawing::SolidFill);
    graph.setBrushColor(live::paletteColour(g_Graph_Color_15));
    fullHeightBox(graph, g_Band_Rest_Start, g_Band_Walk_Start);
    fullHeightBox(graph, g_Band_Walk_End, g_Band_Rest_End);
    // At most eleven bars are drawn, slots 0 to 10, even if the count is higher. A count of 0 ends
    // the loop at once.
    for (int k = 0; k <= g_Rest_Draw_Count - 1 && k <= 10; ++k) {
        graph.setPenColor(kBarOutline);
        const int start = g_Break_Start_Pos[k];
        const int end = g_Break_End_Pos[k];
        graph.setBrushColor(live::paletteColour(g_Graph_Color_14));
        // Zero stands for an edge that is not set. A rest with a start but no end is still running
        // and reaches to the newest sample: live sample 500 in a window starting at 200 puts its
        // right edge at 300. A slot without a start draws nothing.
        if (start != 0 && end != 0) {
            fullHeightBox(graph, start + g_Window_First_Kept, end + g_Window_First_Kept);
        } else if (start != 0) {
            fullHeightBox(graph, start, g_Live_Sample_No - g_Window_First);
        }
    }
    // The area runs from the stop to the planned end of the walk, which the caller works out from
    // the protocol steps.
    if (g_Walk_Stop_Sample != 0 && g_Walk_Stop_Mode == 1) {
        graph.setPenWidth(0);
        graph.setBrushColor(live::paletteColour(g_Graph_Color_39));
        fullHeightBox(graph, g_Walk_Stop_Sample - g_Window_First, walkEnd);
    }
}

// Gives the pen width back but not the colour or style, so later drawing has to set those two
// itself.
void limitLine(platform::VSDraw& graph, double y) {
    const double width = graph.penWidth();
    graph.setPenWidth(0);
    graph.setPenStyle(platform::Drawing::Solid);
    graph.setPenColor(live::paletteColour(g_Graph_Color_23));
    acrossLine(graph, y);
    graph.setPenWidth(width);
}

// Nine ticks at the right edge dividing the height into the ten steps of the Borg scale.
void borgTicks(platform::VSDraw& graph) {
    const double width = graph.penWidth();
    const double extent = graph.scaleHeight();
    const double w = graph.scaleWidth();
    // The step is rounded to whole units and counted up from the bottom edge. A height of 200
    // gives steps of 20 and ticks from 180 up to 20; a height of 125 gives steps of 12, and the
    // rounding remainder ends up above the top tick.
    const int n = static_cast<int>(std::nearbyint(extent / 10));
    graph.setPenWidth(0);
    graph.setPenStyle(platform::Drawing::Solid);
    graph.setPenColor(kBlack);
    for (int i = 1; i <= 9; ++i) {
        graph.drawLine(w * 0.99, extent - n * i, w, extent - n * i);
    }
    graph.setPenWidth(width);
}

}  // namespace

namespace live {

// The frame of both graphs before the traces: alarm strip, bands and bars, grids with their axis
// strips, limit lines, the trace width, base and reference lines, ticks.
void LivePanel::Live_Graph_Frame() {
    const double W = g_Window_Samples;
    // Planned end of the walk in scale units: three pre-rest steps of 1 and six walk steps of 1
    // give 180 + 360 = 540.
    const double walkEnd =
        g_Pre_Rest_Step * 60 * g_Pre_Rest_Steps + g_Walk_Step * 60 * g_Walk_Steps;
    // The caption texts are the source of the scales. A height or top that is absent from the
    // result switches off the grid, strip or lines that depend on it, while the shading is still
    // drawn.
    const live::AxisScales scales =
        live::axisScales(f.graph().Label2->caption(), f.graph().Label1->caption(),
                         f.graph().Label9->caption(), f.graph().Label10->caption());
    const bool borgColumns = f.graph().Label35.at(0) != nullptr && f.graph().Label35[0].visible();

    f.graph().VSDraw3->beginKeepingRun();
    f.graph().VSDraw3->setScaleWidth(W);
    f.graph().VSDraw3->setScaleHeight(100);

    f.graph().VSDraw1->beginKeepingRun();
    f.graph().VSDraw1->setPenColor(kGrey);
    f.graph().VSDraw1->setPenWidth(0);
    f.graph().VSDraw2->setPenWidth(0);
    // Height and width have to be in place before restShading, whose boxes span the current scale.
    // Without a new height the graph keeps the one it had.
    if (scales.spo2Height) {
        f.graph().VSDraw1->setScaleHeight(*scales.spo2Height);
    }
    f.graph().VSDraw1->setScaleWidth(W);
    restShading(*f.graph().VSDraw1, walkEnd);
    std::vector<int> spo2Grid;
    if (scales.spo2Height) {
        // The SpO2 graph has 10 units per percent, so the 20 given here and the label step of 2
        // below describe the same distance.
        spo2Grid = live::gridLines(*scales.spo2Height, 20, 1);
        gridWithTicks(*f.graph().VSDraw1, spo2Grid);
        axisStrip(f.VSDraw7[0], *f.graph().Label2, spo2Grid, kSpo2StripReserve,
                  static_cast<int>(*scales.spo2Top), 2);
    }
    if (borgColumns) {
        borgStrip(f.VSDraw7[3]);
    }
    if (scales.spo2Top) {
        const double top = *scales.spo2Top;
        if (g_Show_Spo2_Upper_Line == 1) {
            // An upper limit of 102 means no limit and is shown on the top edge.
            const int upper = g_Spo2_Upper_Line == 102 ? 100 : g_Spo2_Upper_Line;
            // The distance below the top value, times 10 units per percent: with top 100, a limit
            // of 90 lies at y 100 and a limit of 100 at y 0.
            limitLine(*f.graph().VSDraw1, (top - upper) * 10);
        }
        if (g_Show_Spo2_Lower_Line == 1) {
            limitLine(*f.graph().VSDraw1, (top - g_Spo2_Lower_Line) * 10);
        }
    }

    f.graph().VSDraw2->beginKeepingRun();
    f.graph().VSDraw2->setPenColor(kGrey);
    if (scales.pulseHeight) {
        f.graph().VSDraw2->setScaleHeight(*scales.pulseHeight);
    }
    f.graph().VSDraw2->setScaleWidth(W);
    restShading(*f.graph().VSDraw2, walkEnd);
    if (scales.pulseHeight) {
        // The pulse graph has one unit per beat, so grid distance and label step are both 10 and
        // the limits below need no factor: top 180 and limit 120 give y 60.
        const std::vector<int> pulseGrid = live::gridLines(*scales.pulseHeight, 10, 5);
        gridWithTicks(*f.graph().VSDraw2, pulseGrid);
        axisStrip(f.VSDraw7[1], *f.graph().Label9, pulseGrid, kPulseStripReserve,
                  static_cast<int>(*scales.pulseTop), 10);
    }
    if (borgColumns) {
        borgStrip(f.VSDraw7[4]);
    }
    if (scales.pulseTop) {
        if (g_Show_Pulse_Upper_Line == 1) {
            limitLine(*f.graph().VSDraw2, *scales.pulseTop - g_Pulse_Upper_Line);
        }
        if (g_Show_Pulse_Lower_Line == 1) {
            limitLine(*f.graph().VSDraw2, *scales.pulseTop - g_Pulse_Lower_Line);
        }
    }

    // This width outlives the method, so that the traces are drawn with it. From here on, a step
    // that needs a thin pen must save the width and put it back. When no case applies, the width
    // stays as it was.
    for (platform::VSDraw* graph : {f.graph().VSDraw1, f.graph().VSDraw2}) {
        if (g_Print_Drawing == 0) {
            graph->setPenWidth(0);
        } else if (g_Print_Drawing == 1) {
            graph->setPenWidth(g_Print_Line_Width);
        } else if (g_Print_Drawing == 2 && g_Print_Line_Width != 0) {
            graph->setPenWidth(1);
        }
    }
    // Unlike the limit lines, the base line is drawn with the width chosen just above.
    if (g_Show_Spo2_Base_Line == 1 && scales.spo2Top) {
        f.graph().VSDraw1->setPenStyle(platform::Drawing::Dash);
        f.graph().VSDraw1->setPenColor(live::paletteColour(g_Graph_Color_08));
        acrossLine(*f.graph().VSDraw1, (*scales.spo2Top - g_Std_Line_Spo2) * 10);
    }
    if (g_Show_Recovery_Ref_Lines == 1) {
        // A reference line needs its caption to exist and to hold more than blanks; an empty
        // caption means there is no base value to show.
        const auto holdsText = [this](int index) {
            platform::Label* caption = f.Label46.at(index);
            return caption != nullptr && !store::trimBlanks(caption->caption()).isEmpty();
        };
        const auto referenceLine = [](platform::VSDraw& graph, double y) {
            const double width = graph.penWidth();
            graph.setPenWidth(0);
            graph.setPenStyle(platform::Drawing::Solid);
            graph.setPenColor(live::paletteColour(g_Graph_Color_04));
            acrossLine(graph, y);
            graph.setPenWidth(width);
        };
        if (holdsText(12) && scales.spo2Top) {
            referenceLine(*f.graph().VSDraw1, (*scales.spo2Top - g_Base_Spo2) * 10);
        }
        if (holdsText(13) && scales.pulseTop) {
            referenceLine(*f.graph().VSDraw2, *scales.pulseTop - g_Base_Pulse);
        }
    }
    // The base line may have left the SpO2 pen dashed, which would carry over into the ticks and
    // the traces.
    f.graph().VSDraw1->setPenStyle(platform::Drawing::Solid);
    f.graph().VSDraw2->setPenStyle(platform::Drawing::Solid);
    {
        // The ticks once more, on top of the lines.
        const double width = f.graph().VSDraw1->penWidth();
        f.graph().VSDraw1->setPenWidth(0);
        f.graph().VSDraw1->setPenColor(kBlack);
        // The limit and reference lines start at the left edge and may have crossed the first
        // ticks. Without an SpO2 scale the grid is empty and nothing is redrawn.
        for (const int k : spo2Grid) {
            f.graph().VSDraw1->drawLine(0, k, W * 0.01, k);
        }
        f.graph().VSDraw1->setPenWidth(width);
    }
    if (borgColumns) {
        borgTicks(*f.graph().VSDraw1);
        borgTicks(*f.graph().VSDraw2);
    }
}

// The marks over the traces: the comment marks and the marks of the Borg prompt minutes, both
// over the top 2 % of the SpO2 graph.
void LivePanel::Live_Graph_Marks() {
    const double markBottom = f.graph().VSDraw1->scaleHeight() * 0.02;
    if (g_Show_Comment_Mark == 1) {
        f.graph().VSDraw1->setPenColor(kCommentMark);
        f.graph().VSDraw1->setPenWidth(3);
        // The slots in use up to the first free one, in the order of the samples they mark.
        std::vector<std::pair<int, int>> marks;
        for (int j = 1; j <= 10 && g_Comment_Time[j] != 0; ++j) {
            const long long t = g_Comment_Time[j];
            // Both ends of the range count. With a window of 600 samples starting at 200, a
            // comment at 800 is still marked. The sum is formed in long long so that it cannot
            // overflow an int.
            if (t >= g_Plot_First_Sample &&
                t <= static_cast<long long>(g_Window_Samples) + g_Window_First) {
                marks.emplace_back(g_Comment_Time[j], j);
            }
        }
        std::sort(marks.begin(), marks.end());
        for (const auto& [sample, slot] : marks) {
            const double x = sample + g_Window_First_Kept;
            f.graph().VSDraw1->drawLine(x, markBottom, x, 0);
        }
        f.graph().VSDraw1->setPenWidth(0);
    }
    // The status caption itself serves as the state here, so a change to that text must be made in
    // this comparison too.
    const bool checking = store::trimBlanks(f.graph().Label19[12].caption()) ==
                          QStringLiteral("Bluetooth_データを確認中");
    // Leaves out the Borg marks alone; the comment marks are already drawn by now.
    if (checking || g_Run_Mode == 2 || (g_Borg_Chest_Mode == 1 && g_Borg_Legs_Mode == 1)) {
        return;
    }
    const int slotCount = g_Pre_Rest_Steps + g_Walk_Steps + g_Post_Rest_Steps;
    const bool onClock = g_Run_Mode == 1 || g_Run_Mode == 3;
    // Guards the division below, which would otherwise divide by zero when the protocol has no
    // steps.
    if (onClock && slotCount == 0) {
        return;
    }
    const double step = onClock ? static_cast<double>(g_Test_Samples) / slotCount : 0;
    f.graph().VSDraw1->setPenWidth(3);
    f.graph().VSDraw1->setPenColor(kBorgMinuteMark);
    int p = 0;
    // Runs through slotCount itself, so the end of the last step can carry a mark too; the size
    // test keeps the index inside the list.
    for (int k = 0; k <= slotCount && k < static_cast<int>(g_Borg_Prompt_Minutes.size()); ++k) {
        if (g_Borg_Prompt_Minutes[k] == 1) {
            f.graph().VSDraw1->drawLine(p, markBottom, p, 0);
        }
        // The next step starts from the rounded position, so fractions are not carried along: a
        // step of 54.5 gives 54, 108, 162, with halves going to the even number.
        p = static_cast<int>(std::nearbyint(p + step));
    }
    f.graph().VSDraw1->setPenWidth(0);
}

}  // namespace live
