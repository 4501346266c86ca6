/*
 * Draws the background of the SpO2 graph: shaded bands, grid, the base level and the two drop
 * levels. The scale comes from the captions Label74[30] and Label74[40], at ten units per percent,
 * and is passed on through the AreaRun to the sample pass. The bands of the pulse graph are
 * painted here too, so this has to run before areaPulseFrame, which draws its zones and grid on
 * top. areaCaptionNumber serves both frames as the reader of axis captions.
 */
#include <algorithm>
#include <cmath>

#include "analysis/AnalysisGlobals.h"
#include "common/FieldNumbers.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "graphs/AreaFrames.h"
#include "graphs/AreaPhases.h"
#include "graphs/AreaRun.h"
#include "graphs/EvalGraphGlobals.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"

namespace graphs {

// Gives nothing when the label does not exist or its caption is not accepted as a number, so
// callers have to test each result before using it.
std::optional<int> areaCaptionNumber(const platform::ControlArray<platform::Label>& labels,
                                     int index) {
    const platform::Label* label = labels.at(index);
    return label == nullptr ? std::nullopt : mainwindow::wholeNumber16(label->caption());
}

namespace {

// The bands reach the bottom of the graph whether this drawing's scale is taller or shorter
// than the last one's.
void spo2FrameBands(platform::VSDraw& graph, double nextHeight) {
    // The new scale height is set only after the bands are drawn, so the graph still reports the
    // old one here. Going from 200 to 300, the bands are drawn down to 300.
    const double bottom = std::max(graph.scaleHeight(), nextHeight);
    graph.setBrushStyle(platform::Drawing::SolidFill);
    graph.setBrushColor(live::paletteColour(g_Graph_Color_15));
    // The first band covers the time before the walk and the second the time after it; the walk
    // itself stays unshaded.
    graph.drawRectangle(g_Area_X_Lead_Start, 0, g_Area_X_Walk_Start, bottom);
    graph.drawRectangle(g_Area_X_Walk_End, 0, g_Area_X_Recovery_End, bottom);
}

// A level line of the given width at y, leaving the pen width as it found it.
void spo2FrameLevel(platform::VSDraw& graph, int span, int y, double width) {
    const int kept = static_cast<int>(std::nearbyint(graph.penWidth()));
    graph.setPenWidth(width);
    graph.setPenColor(platform::colour::kGrey);
    graph.drawLine(0, y, span, y);
    graph.setPenWidth(kept);
}

}  // namespace

void EvaluationPages::areaSpo2Frame(AreaRun& run) {
    platform::VSDraw& spo2 = VSDraw6[4];
    platform::VSDraw& pulse = VSDraw6[5];
    platform::Label& message = Label18[35];
    message.setForeColor(platform::colour::kBlack);
    // Without a date label the caption stays as Area_Recovery_Calc left it, which is empty.
    if (const platform::Label* date = f.Label11().at(4)) {
        message.setCaption(date->caption());
    }

    const std::optional<int> top = areaCaptionNumber(Label74, 30);
    const std::optional<int> bottom = areaCaptionNumber(Label74, 40);
    const std::optional<int> pulseTop = areaCaptionNumber(Label74, 64);
    const std::optional<int> pulseBottom = areaCaptionNumber(Label74, 54);
    // Captions of 100 and 80 give 200. If either can't be read the height is 0, and the bands fall
    // back on the graph's present scale height.
    const double spo2Height = top && bottom ? 10.0 * (*top - *bottom) : 0.0;
    const double pulseHeight = pulseTop && pulseBottom ? 1.0 * (*pulseTop - *pulseBottom) : 0.0;

    // Done before the bands, whose left and right edges depend on the phases.
    setAreaPhasePositions(
        areaPhases(g_Pre_Rest_Minutes, g_Walk_Minutes, g_Post_Rest_Minutes, g_Sample_Interval));
    for (platform::VSDraw* graph : {&spo2, &pulse}) {
        graph->setAction(platform::Drawing::BeginDrawing);
        graph->setPenColor(platform::syscolor::kWindowBackground);
    }
    spo2FrameBands(spo2, spo2Height);
    spo2FrameBands(pulse, pulseHeight);
    for (platform::VSDraw* graph : {&spo2, &pulse}) {
        graph->setAction(platform::Drawing::EndDrawing);
        graph->setPenWidth(0);
    }
    spo2.setPenColor(platform::colour::kGrey);
    spo2.setDrawMode(1);

    if (bottom) {
        run.Area_Spo2_Bottom10 = 10 * *bottom;
    }
    // When a caption can't be read, the graph keeps its earlier scale and the run its earlier
    // height.
    if (top && bottom) {
        spo2.setScaleHeight(spo2Height);
        run.Area_Spo2_Height = static_cast<int>(std::nearbyint(spo2.scaleHeight()));
    }
    // Every line takes its height through the top caption; without it only the bands show.
    if (top) {
        const int span = run.Span_Samples;
        drawAreaGrid(spo2, span, 20, 2);
        spo2.setPenStyle(platform::Drawing::Solid);
        spo2.setDrawMode(1);
        // With a top of 100 and a base of 96 this line lies at y = 40; a drop range of 4 puts its
        // line at (100 - 92) * 10 = 80.
        spo2FrameLevel(spo2, span, (*top - g_Base_Spo2) * 10, 1);
        spo2FrameLevel(spo2, span, (*top - (g_Base_Spo2 - g_Area_Drop_Range_1)) * 10, 2);
        spo2FrameLevel(spo2, span, (*top - (g_Base_Spo2 - g_Area_Drop_Range_2)) * 10, 2);
    }
    spo2.setPenStyle(platform::Drawing::Solid);
    spo2.setPenColor(platform::colour::kGrey);
}

}  // namespace graphs
