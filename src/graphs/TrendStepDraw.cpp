#include "graphs/TrendStepDraw.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include <QPointF>

#include "live/LiveGraphScale.h"
#include "platform/Colors.h"
#include "platform/VSDraw.h"
#include "shell/Globals.h"

namespace graphs {

namespace {

constexpr double kStepStripHeight = 100;
constexpr std::uint32_t kStepNoValue = 0x404040;
constexpr std::uint32_t kStepCode259 = 0xC0C0C0;

std::uint32_t stepStripColour(StripMark mark) {
    switch (mark) {
        case StripMark::NoValue:
            return kStepNoValue;
        case StripMark::Code259:
            return kStepCode259;
        case StripMark::Spo2Low:
            return live::paletteColour(g_Graph_Color_02);
        case StripMark::PulseOut:
            return live::paletteColour(g_Graph_Color_03);
        case StripMark::Both:
            return live::paletteColour(g_Graph_Color_04);
    }
    return 0;
}

}  // namespace

void drawTrendSteps(const std::vector<TrendPlotStep>& steps, const TrendStepSurfaces& surfaces,
                    const TrendStepPens& pens) {
    platform::VSDraw& g1 = surfaces.spo2;
    platform::VSDraw& g2 = surfaces.pulse;
    std::size_t lines = 0;
    std::size_t marks = 0;
    for (const TrendPlotStep& step : steps) {
        lines += step.kind == TrendPlotStep::Kind::Join || step.kind == TrendPlotStep::Kind::Hatch;
        marks += step.kind == TrendPlotStep::Kind::Strip;
    }
    surfaces.strip.reserveShapes(marks);
    std::uint32_t spo2Colour = pens.spo2;
    std::uint32_t pulseColour = pens.pulse;
    // The joined points of both curves, drawn as one trace each when the curves lift, restart
    // or end.
    std::vector<QPointF> spo2Trace;
    std::vector<QPointF> pulseTrace;
    spo2Trace.reserve(lines);
    pulseTrace.reserve(lines);
    const auto drawTraces = [&] {
        if (spo2Trace.empty()) {
            return;
        }
        g1.setPenColor(spo2Colour);
        g2.setPenColor(pulseColour);
        g1.drawTrace(spo2Trace);
        g2.drawTrace(pulseTrace);
        spo2Trace.clear();
        pulseTrace.clear();
    };
    for (const TrendPlotStep& step : steps) {
        if (step.kind != TrendPlotStep::Kind::Join && step.kind != TrendPlotStep::Kind::Strip) {
            drawTraces();
        }
        switch (step.kind) {
            case TrendPlotStep::Kind::Start:
                g1.setPenColor(spo2Colour);
                g2.setPenColor(pulseColour);
                g1.drawLine(step.x, step.spo2Y, step.x, step.spo2Y);
                g2.drawLine(step.x, step.pulseY, step.x, step.pulseY);
                break;
            case TrendPlotStep::Kind::Join:
                spo2Trace.emplace_back(step.x, step.spo2Y);
                pulseTrace.emplace_back(step.x, step.pulseY);
                break;
            case TrendPlotStep::Kind::Lift:
                g1.setPenColor(platform::colour::kWhite);
                g2.setPenColor(platform::colour::kWhite);
                g1.drawLine(step.x, step.spo2Y, step.x, step.spo2Y);
                g2.drawLine(step.x, step.pulseY, step.x, step.pulseY);
                spo2Colour = pens.spo2;
                pulseColour = pens.pulse;
                g1.setPenColor(spo2Colour);
                g2.setPenColor(pulseColour);
                break;
            case TrendPlotStep::Kind::Strip:
                surfaces.strip.setPenColor(stepStripColour(step.mark));
                surfaces.strip.drawLine(step.x, kStepStripHeight, step.x, -10);
                break;
            case TrendPlotStep::Kind::Hatch:
                for (platform::VSDraw* g : {&g1, &g2}) {
                    const double width = std::nearbyint(g->penWidth());
                    g->setPenWidth(0);
                    g->setPenColor(platform::colour::kGrey);
                    g->drawLine(step.x, g->scaleHeight(), step.x, 0);
                    g->setPenWidth(width);
                }
                spo2Colour = pens.spo2AfterPause;
                pulseColour = pens.pulseAfterPause;
                g1.setPenColor(spo2Colour);
                g2.setPenColor(pulseColour);
                break;
        }
    }
    drawTraces();
}

}  // namespace graphs
