#include "graphs/TrendStepDraw.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "live/LiveGraphScale.h"
#include "platform/Colors.h"
#include "platform/VSDraw.h"
#include "shell/Globals.h"

namespace graphs {

namespace {

constexpr double kStepStripHeight = 100;
constexpr std::uint32_t kStepNoValue = 0x404040;
constexpr std::uint32_t kStepCode259 = 0xC0C0C0;

// The strip's colours by StripMark, read from the palette once a drawing.
struct StripColours {
    std::uint32_t byMark[5];

    StripColours()
        : byMark{kStepNoValue, kStepCode259, live::paletteColour(g_Graph_Color_02),
                 live::paletteColour(g_Graph_Color_03), live::paletteColour(g_Graph_Color_04)} {}
    std::uint32_t operator()(StripMark mark) const {
        return byMark[static_cast<std::size_t>(mark)];
    }
};

}  // namespace

void drawTrendSteps(const std::vector<TrendPlotStep>& steps, const TrendStepSurfaces& surfaces,
                    const TrendStepPens& pens) {
    platform::VSDraw& g1 = surfaces.spo2;
    platform::VSDraw& g2 = surfaces.pulse;
    const StripColours stripColour;
    // The marks, and the joins of each trace in turn, counted ahead for the room they take.
    std::size_t marks = 0;
    std::vector<std::size_t> traceJoins;
    std::size_t joins = 0;
    for (const TrendPlotStep& step : steps) {
        marks += step.marked;
        if (step.kind == TrendPlotStep::Kind::Join) {
            ++joins;
        } else if (joins != 0) {
            traceJoins.push_back(joins);
            joins = 0;
        }
    }
    if (joins != 0) {
        traceJoins.push_back(joins);
    }
    auto nextTraceJoins = traceJoins.begin();
    // Nothing else is drawn on the strip here, so its marks are given as one run.
    if (marks != 0) {
        surfaces.strip.beginMarks(kStepStripHeight, -10, marks);
    }
    std::uint32_t spo2Colour = pens.spo2;
    std::uint32_t pulseColour = pens.pulse;
    // The joined points of both curves, drawn as one trace each when the curves lift, restart
    // or end.
    bool tracing = false;
    const auto drawTraces = [&] {
        if (!tracing) {
            return;
        }
        tracing = false;
        g1.setPenColor(spo2Colour);
        g2.setPenColor(pulseColour);
        g1.endTrace();
        g2.endTrace();
    };
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const TrendPlotStep& step = steps[k];
        if (step.kind != TrendPlotStep::Kind::Join) {
            drawTraces();
        }
        switch (step.kind) {
            case TrendPlotStep::Kind::Start:
                g1.setPenColor(spo2Colour);
                g2.setPenColor(pulseColour);
                g1.drawLine(step.x, step.spo2Y, step.x, step.spo2Y);
                g2.drawLine(step.x, step.pulseY, step.x, step.pulseY);
                break;
            case TrendPlotStep::Kind::Join: {
                // A trace's joins are given at once, as one run each.
                const std::size_t joins = *nextTraceJoins;
                ++nextTraceJoins;
                const TrendPlotStep* const run = &step;
                g1.beginTrace(joins);
                g2.beginTrace(joins);
                g1.traceThrough(joins,
                                [run](std::size_t j) { return QPointF(run[j].x, run[j].spo2Y); });
                g2.traceThrough(joins,
                                [run](std::size_t j) { return QPointF(run[j].x, run[j].pulseY); });
                tracing = true;
                for (std::size_t j = 0; j + 1 < joins; ++j) {
                    if (run[j].marked) {
                        surfaces.strip.markAt(run[j].x, stripColour(run[j].mark));
                    }
                }
                // The run's last step goes on as any step below.
                k += joins - 1;
                break;
            }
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
        const TrendPlotStep& end = steps[k];
        if (end.marked) {
            surfaces.strip.markAt(end.x, stripColour(end.mark));
        }
    }
    drawTraces();
    if (marks != 0) {
        surfaces.strip.endMarks();
    }
}

}  // namespace graphs
