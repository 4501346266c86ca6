/*
 * Draws the background of the heart-rate graph VSDraw6[5]: three coloured zones between the rates
 * worked out from the age box, a grid and the level of the base pulse. The same rates go to the
 * captions beside the graph. The vertical scale is read from the axis captions, Label74[64] at the
 * top and Label74[54] at the bottom, so whatever those labels show decides the drawing. The bottom
 * and the height are left in the AreaRun, from which the sample pass places the pulse curve; this
 * step therefore has to come before it.
 */
#include <cmath>
#include <cstdint>

#include "analysis/AnalysisGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "graphs/AreaFrames.h"
#include "graphs/AreaRun.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "graphs/TargetHeartRate.h"
#include "graphs/TestDataFields.h"
#include "platform/Colors.h"

namespace graphs {

namespace {

// `from` and `to` are rates, not y positions; they become positions only when subtracted from the
// top caption. `swatch` is the Label21 index that shows the zone's colour.
struct PulseFrameZone {
    int from;
    int to;
    std::uint32_t colour;
    int swatch;
};

// The captions beside the graph; an age box holding "0" keeps its text, and the maximum's
// label shows the message in place of the rate. An age that is no number shows rates of 0 and
// leaves the maximum's caption as it was.
void pulseFrameCaptions(graphs::EvaluationPages& pages,
                        const std::optional<TargetHeartRate>& computed) {
    const TargetHeartRate rates = computed.value_or(TargetHeartRate{});
    platform::Label& maximum = pages.Label18[61];
    if (rates.ageMissing) {
        maximum.setVisible(true);
        maximum.setCaption(QStringLiteral("年齢 がありません。"));
    } else {
        maximum.setVisible(false);
        if (computed) {
            maximum.setCaption(QString::number(rates.max));
        }
    }
    const QString r40 = QString::number(rates.rate40);
    const QString r60 = QString::number(rates.rate60);
    const QString r70 = QString::number(rates.rate70);
    pages.Label18[40].setCaption(r40);
    pages.Label18[41].setCaption(r60);
    pages.Label18[42].setCaption(r70);
    pages.Label18[58].setCaption(r40 + QStringLiteral(" ～ ") + r60);
    pages.Label18[59].setCaption(r60 + QStringLiteral(" ～ ") + r70);
    pages.Label18[60].setCaption(r70 + QStringLiteral(" 以上"));
}

}  // namespace

void EvaluationPages::areaPulseFrame(AreaRun& run) {
    platform::VSDraw& pulse = VSDraw6[5];
    pulse.setPenColor(platform::colour::kGrey);
    pulse.setDrawMode(1);
    // Each caption can fail to parse by itself. The bottom alone updates the run, the scale height
    // needs both, and the lines and zones need only the top.
    const std::optional<int> top = areaCaptionNumber(Label74, 64);
    const std::optional<int> bottom = areaCaptionNumber(Label74, 54);
    if (bottom) {
        run.Area_Pulse_Bottom = *bottom;
    }
    if (top && bottom) {
        // One scale unit is one beat: captions of 160 and 60 give a height of 100.
        pulse.setScaleHeight(*top - *bottom);
        run.Area_Pulse_Height = static_cast<int>(std::nearbyint(pulse.scaleHeight()));
    }
    pulse.setPenStyle(platform::Drawing::Solid);
    pulse.setPenWidth(0);

    const std::optional<TargetHeartRate> computed = targetHeartRate(f.testData().Text8()->text());
    pulseFrameCaptions(*this, computed);
    const TargetHeartRate rates = computed.value_or(TargetHeartRate{});

    const int span = run.Span_Samples;
    const PulseFrameZone zones[] = {
        {rates.rate40, rates.rate60, live::paletteColour(g_Graph_Color_10), 70},
        {rates.rate60, rates.rate70, live::paletteColour(g_Graph_Color_11), 71},
        // The hard zone has no upper rate: its band reaches twice the 70 % level, above the
        // top of any ordinary scale.
        {rates.rate70, 2 * rates.rate70, live::paletteColour(g_Graph_Color_12), 72}};
    for (const PulseFrameZone& zone : zones) {
        // The swatches are coloured even when the top caption can't be read and no zone is drawn.
        Label21[zone.swatch].setBackColor(zone.colour);
        pulse.setPenColor(zone.colour);
        if (top) {
            // Y counts downwards from the top caption. With a top of 160, a zone from 100 to 120
            // lies between y = 60 and y = 40. The line ends at the last sample, while the
            // rectangle fills the whole scale width.
            pulse.drawLine(0, *top - zone.from, span, *top - zone.from);
            pulse.setBrushStyle(platform::Drawing::SolidFill);
            pulse.setBrushColor(zone.colour);
            pulse.drawRectangle(0, *top - zone.from, pulse.scaleWidth(), *top - zone.to);
        }
    }

    pulse.setPenWidth(0);
    if (top) {
        drawAreaGrid(pulse, span, 10, 10);
        pulse.setPenStyle(platform::Drawing::Solid);
        pulse.setDrawMode(1);
        const int kept = static_cast<int>(std::nearbyint(pulse.penWidth()));
        pulse.setPenWidth(1);
        pulse.setPenColor(live::paletteColour(g_Graph_Color_16));
        pulse.drawLine(0, *top - g_Base_Pulse, span, *top - g_Base_Pulse);
        pulse.setPenWidth(kept);
    }

    // The sample pass sets its own pen colours but not the pen style, so both graphs must be left
    // with a solid pen here.
    VSDraw6[4].setPenStyle(platform::Drawing::Solid);
    pulse.setPenStyle(platform::Drawing::Solid);
    VSDraw6[4].setPenColor(live::paletteColour(g_Graph_Color_01));
    pulse.setPenColor(live::paletteColour(g_Graph_Color_02));
}

}  // namespace graphs
