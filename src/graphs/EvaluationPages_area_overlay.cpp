/*
 * Draws over the two target-page graphs: the phase lines, the recovery markers and the ticks along
 * the bottom edge. It also rebuilds the shared marked SpO2 series from the plain one, so it
 * changes data as well as pictures. It works from the program-wide window, phase and recovery
 * values, which must already describe the test on show.
 */
#include <algorithm>
#include <cstddef>
#include <utility>

#include "analysis/AnalysisGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/AreaOverlayRules.h"
#include "graphs/AreaPhases.h"
#include "graphs/EvalGraphGlobals.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_AreaPage.h"
#include "graphs/TestDataFields.h"
#include "platform/Colors.h"
#include "platform/Label.h"
#include "platform/TextBox.h"
#include "platform/VSDraw.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

const QString kOverlayNoRecovery = QStringLiteral("SpO2 の 安静回復時間がありません。");
constexpr int kOverlayTicks = 10;
// A tick rises this share of the graph's height from its bottom edge.
constexpr double kOverlayTickTop = 0.97;

// Tells whether there is a page to draw over: all three text fields are filled in, the window
// holds samples, and caption 35 does not carry the no-recovery message. A missing caption 35
// counts as no message.
bool overlayPageDrawn(graphs::EvaluationFrame& f, graphs::EvaluationPages& pages) {
    for (const QString& text : {f.testData().Text2()[7].text(), f.testData().Text2()[8].text(),
                                f.testData().Text8()->text()}) {
        if (text.trimmed().isEmpty()) {
            return false;
        }
    }
    const platform::Label* message = pages.Label18.at(35);
    return g_Window_Samples != 0 &&
           (message == nullptr || message->caption() != kOverlayNoRecovery);
}

// Used on both sides of the phase lines, so these and whatever follows start with a pen width of
// 0.
void overlayEndDrawing(platform::VSDraw& spo2, platform::VSDraw& pulse) {
    for (platform::VSDraw* graph : {&spo2, &pulse}) {
        graph->setAction(platform::Drawing::EndDrawing);
        graph->setPenWidth(0);
    }
}

void overlayMarker(platform::VSDraw& graph, double x, int width) {
    graph.setPenWidth(width);
    graph.setPenColor(live::paletteColour(g_Graph_Color_06));
    graph.drawLine(x, graph.scaleHeight(), x, 0);
}

}  // namespace

void graphs::EvaluationPages::Area_HR_Graph_Draw() {
    if (!overlayPageDrawn(f, *this)) {
        return;
    }
    platform::VSDraw* spo2 = VSDraw6.at(4);
    platform::VSDraw* pulse = VSDraw6.at(5);
    const graphs::AreaPhases phases = graphs::areaPhases(g_Pre_Rest_Minutes, g_Walk_Minutes,
                                                         g_Post_Rest_Minutes, g_Sample_Interval);
    Module1::Graph_Colour_Set();
    g_Plot_Window_Offset = 0;
    // The loop below takes its x positions from the g_Area_X values, so they have to be set first.
    graphs::setAreaPhasePositions(phases);
    if (spo2 != nullptr && pulse != nullptr) {
        overlayEndDrawing(*spo2, *pulse);
        for (platform::VSDraw* graph : {spo2, pulse}) {
            for (const int x : {g_Area_X_Lead_Start, g_Area_X_Walk_Start, g_Area_X_Walk_End,
                                g_Area_X_Recovery_End}) {
                graph->setPenColor(platform::colour::kBlack);
                graph->drawLine(x, 0, x, graph->scaleHeight());
            }
        }
        overlayEndDrawing(*spo2, *pulse);
    }

    const int last = g_Window_Samples + g_Window_First;
    // Sized beyond the window by the sample count: first 0, 600 window samples and a count of 600
    // give 1201 elements. The clamp keeps a negative sum from turning into a huge size.
    g_Sample_Spo2_Marked.resize(static_cast<std::size_t>(std::max(last + g_Sample_Count + 1, 0)));
    std::vector<int>& marked = g_Sample_Spo2_Marked.asWritableVector();
    const std::vector<int>& spo2Values = g_Sample_Spo2.asVector();
    // The smallest of the three limits keeps the copy within both vectors. In the same case at
    // most 601 values are copied, indices 0 to 600.
    const std::size_t copied = std::min(
        {spo2Values.size(), marked.size(), static_cast<std::size_t>(std::max(last + 1, 0))});
    std::copy_n(spo2Values.begin(), copied, marked.begin());
    // Rest intervals are marked in the copy, so g_Sample_Spo2 keeps its plain values, which the
    // marker input below reads.
    graphs::markRestIntervals(marked, g_Rest_Marker_Start, g_Rest_Marker_End, g_Rest_Marker_Count);
    // Tested only now, so that the marked series is renewed even when a graph is absent.
    // Everything after this line may use both pointers.
    if (spo2 == nullptr || pulse == nullptr) {
        return;
    }

    if (g_Show_Recovery_Markers == 1) {
        graphs::AreaMarkerInput in{g_Sample_Time.asVector(), g_Sample_Spo2.asVector(),
                                   g_Sample_Pulse.asVector()};
        in.interval = g_Sample_Interval;
        in.first = g_Opened_Window_First;
        in.last = g_Opened_Window_First + g_Window_Samples + phases.preRest;
        in.xStart = g_Pre_Rest_Shortfall_Keep;
        // Shifts the recovery index from the rest's length to the graph's lead-in: index 300 with
        // a rest of 60 and a third of 20 gives 260. The pulse index is shifted alike.
        in.spo2Sample = g_Spo2_Recovery_Index - phases.preRest + phases.third;
        in.pulseSample = g_Pulse_Recovery_Index - phases.preRest + phases.third;
        in.rangeComplete = g_Range_State == 2;
        in.rangeEndSample = g_Range_End_Sample;
        in.dataInvalid = g_Data_File_Invalid == 1;
        const graphs::AreaMarkerPlaces places = graphs::areaMarkerPlaces(in);
        const int width = graphs::areaMarkerPenWidth(g_Pre_Rest_Minutes, g_Walk_Minutes,
                                                     g_Post_Rest_Minutes, g_Sample_Interval);
        // Each place is optional and tested separately, so one graph can get its marker while the
        // other gets none.
        if (places.spo2) {
            overlayMarker(*spo2, *places.spo2, width);
        }
        if (places.pulse) {
            overlayMarker(*pulse, *places.pulse, width);
        }
        // The marker width would otherwise carry over to the ticks drawn next.
        spo2->setPenWidth(0);
        pulse->setPenWidth(0);
    }

    double xa = phases.third;
    double xb = phases.third;
    // Ten ticks span nine gaps, hence the division by 9. With a third of 20 and a scale width of
    // 920 the step is 100, so ticks fall at 20, 120 and so on up to 920. Each graph keeps its own
    // x because the scale widths may differ.
    for (int n = 0; n < kOverlayTicks; ++n) {
        for (auto [graph, x] : {std::pair{spo2, xa}, std::pair{pulse, xb}}) {
            graph->setPenColor(platform::syscolor::kWindowText);
            graph->drawLine(x, graph->scaleHeight(), x, kOverlayTickTop * graph->scaleHeight());
        }
        xa += (spo2->scaleWidth() - phases.third) / 9;
        xb += (pulse->scaleWidth() - phases.third) / 9;
    }
}
