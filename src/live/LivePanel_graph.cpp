/*
 * Draws the live graph for the samples received so far. Blu_Make_Graph settles how many samples
 * the window holds and then runs the drawing stages in a fixed order. Its plot stage,
 * Live_Graph_Plot, gathers the globals into settings, lets live::plotWindowOn turn the sample
 * series into drawing steps, and replays those steps on the three graphs. Two things carry over
 * from one call to the next: m_Live_Plot, with the look and progress of the last plot, and
 * g_Plot_X_Built, which tells whether the position maps still have to be built.
 */
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/LivePlot.h"
#include "common/Module1_Palette.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"
namespace {

using platform::colour::kGrey;
// Fewer samples than this in the window: only the waiting display shows.
constexpr int kFewestSamples = 24;

// The arrays are handed over by position, so their order here has to match the members of
// live::PlotArrays.
live::PlotArrays plotArrays() {
    return {g_Plot_Sample_No, g_Plot_Time,     g_Plot_Spo2,  g_Plot_Pulse,
            g_Plot_Sample_X,  g_Plot_X_Sample, g_Plot_X_Time};
}

}  // namespace

namespace live {

// The live graph at every received sample: the frame, the phase display, the traces with the
// alarm strip, the now-line, and the marks over the traces. The traces drawn at the step before
// are kept, so a step draws only the samples that came since, unless what they are drawn with
// changed (scale levels, colours, window start, limits); then they are drawn whole.
void LivePanel::Blu_Make_Graph() {
    // Modes 1 and 3 count the samples of the test, modes 0, 2 and 4 the live samples plus the
    // skipped ones: a skip of 10 with 20 live samples gives a window of 30. In another mode the
    // window keeps its last size.
    switch (g_Run_Mode) {
        case 1:
        case 3:
            g_Window_Samples = g_Test_Samples;
            break;
        case 0:
        case 2:
        case 4:
            g_Window_Samples = g_Walk_Stop_Skip + g_Live_Sample_No;
            break;
        default:
            break;
    }
    // This return comes before g_Plot_X_Built is set, so the maps are still built at the first
    // step with enough samples.
    if (g_Window_Samples < kFewestSamples) {
        shell::skipOnFailure([&] { Live_Check_Wait(); });
        return;
    }
    Module1::Graph_Colour_Set();
    // Each stage has its own guard, so one that fails does not keep the later ones from running.
    // The order is the stacking order: frame first, then traces, then marks on top.
    shell::skipOnFailure([&] { Live_Graph_Frame(); });
    shell::skipOnFailure([&] { Live_Phase_Show(); });
    shell::skipOnFailure([&] { Live_Graph_Plot(); });
    shell::skipOnFailure([&] { Live_Graph_Marks(); });
    shell::skipOnFailure([&] {
        if (store::trimBlanks(f.graph().Label19[12].caption()) ==
            QStringLiteral("Bluetooth_データを確認中")) {
            Live_Check_Good();
        } else {
            f.graph().Label19[15].setVisible(false);
        }
    });
    // Runs only at the first drawn step after the flag was cleared.
    if (g_Plot_X_Built == 0) {
        f.VSDraw1()->setEnabled(true);
        f.VSDraw2()->setEnabled(true);
        f.graph().Label20->setCaption(QString::number(f.VSDraw1()->scaleWidth()));
    }
    // Has to come after Live_Graph_Plot, which reads the flag as buildMaps; set earlier, the maps
    // would not be built.
    g_Plot_X_Built = 1;
}

// The plot loop replayed onto the graphs: traces on VSDraw1 and VSDraw2 at the position plus the
// pre-rest shortfall, strip marks and hatch lines at the position; then the now-line.
void LivePanel::Live_Graph_Plot() {
    // With a window start above 32767 neither branch applies and the plot keeps the first sample
    // it had.
    if (g_After_Test_Phase == 1) {
        g_Plot_First_Sample = 0;
    } else if (g_Window_First <= 32767) {
        g_Plot_First_Sample = g_Window_First;
    }
    live::PlotSettings settings;
    settings.firstSample = g_Plot_First_Sample;
    settings.windowFirst = g_Window_First;
    settings.windowSamples = g_Window_Samples;
    settings.commInterval = g_Comm_Interval_Sec;
    settings.preRestShortfall = g_Pre_Rest_Shortfall;
    settings.walkStopSample = g_Walk_Stop_Sample;
    settings.walkStopMode = g_Walk_Stop_Mode;
    // The steps are in minutes and the result is in seconds: 3 rest steps and 6 walk steps of 1
    // minute give 180 + 360 = 540.
    settings.walkEnd = g_Pre_Rest_Step * 60 * g_Pre_Rest_Steps + g_Walk_Step * 60 * g_Walk_Steps;
    settings.rangeState = g_Range_State;
    settings.rangeEndSample = g_Range_End_Sample;
    settings.dataInvalid = g_Data_File_Invalid == 1;
    settings.spo2Lower = g_Spo2_Lower_Line;
    settings.pulseUpper = g_Pulse_Upper_Line;
    settings.pulseLower = g_Pulse_Lower_Line;
    settings.buildMaps = g_Plot_X_Built == 0;

    const live::AxisScales scales = live::axisScales(f.Label2()->caption(), f.Label1()->caption(),
                                                     f.Label9()->caption(), f.Label10()->caption());
    live::TraceLook look;
    look.spo2Colour = live::paletteColour(g_Graph_Color_02);
    look.pulseColour = live::paletteColour(g_Graph_Color_03);
    look.spo2Top = scales.spo2Top.value_or(0);
    look.pulseTop = scales.pulseTop.value_or(0);
    look.spo2Height = f.VSDraw1()->scaleHeight();
    look.pulseHeight = f.VSDraw2()->scaleHeight();
    const std::uint32_t spo2Colour = look.spo2Colour;
    const std::uint32_t pulseColour = look.pulseColour;
    const double spo2Top = look.spo2Top;
    const double pulseTop = look.pulseTop;

    // The single & is deliberate in effect: && would stop at the first false and leave the other
    // graphs without their resumeRun call.
    const bool traced =
        f.VSDraw1()->resumeRun() & f.VSDraw2()->resumeRun() & f.VSDraw3()->resumeRun();
    // The comparison needs the look of the step before, so it must run before m_Live_Plot takes
    // the new one. Clearing valid makes the plot start over instead of going on from the last
    // sample.
    if (!traced || !(look == m_Live_Plot->look)) {
        m_Live_Plot->progress.valid = false;
    }
    m_Live_Plot->look = look;
    live::PlotArrays arrays = plotArrays();
    // SpO2 and pulse are passed writable because the plot repairs samples as it reaches them; the
    // times are only read.
    const live::PlotStepResult step =
        live::plotWindowOn({g_Sample_Spo2.asWritableVector(), g_Sample_Pulse.asWritableVector(),
                            g_Sample_Time.asVector()},
                           settings, arrays, live::plotArrayBound(g_Window_Samples, g_Sample_Count),
                           m_Live_Plot->progress);
    // The steps now cover the window from its start, so the kept traces are dropped; otherwise the
    // new ones would be drawn over them.
    if (!step.resumed) {
        for (platform::VSDraw* graph : {f.VSDraw1(), f.VSDraw2(), f.VSDraw3()}) {
            graph->dropRun();
        }
    }
    const live::PlotResult& plot = step.plot;
    const auto traceTo = [&](const live::PlotStep& step, bool join) {
        // Example with a shortfall of 60, an SpO2 top of 100 and a pulse top of 200: a step at x
        // 100 with SpO2 97 and pulse 80 lands at px 160, y1 30 and y2 120. The top value lies at y
        // 0 and lower values further down; a unit of height is 0.1 % SpO2 on one graph and one
        // beat on the other.
        const double px = step.x + g_Pre_Rest_Shortfall;
        const double y1 = (spo2Top - step.spo2) * 10;
        const double y2 = pulseTop - step.pulse;
        if (join) {
            f.VSDraw1()->lineTo(px, y1);
            f.VSDraw2()->lineTo(px, y2);
        } else {
            // A line of no length sets a single point that is not connected to the trace before
            // it.
            f.VSDraw1()->drawLine(px, y1, px, y1);
            f.VSDraw2()->drawLine(px, y2, px, y2);
        }
    };
    for (const live::PlotStep& step : plot.steps) {
        switch (step.kind) {
            case live::PlotStep::Kind::Start:
            case live::PlotStep::Kind::Join:
                f.VSDraw1()->setPenColor(spo2Colour);
                f.VSDraw2()->setPenColor(pulseColour);
                traceTo(step, step.kind == live::PlotStep::Kind::Join);
                break;
            case live::PlotStep::Kind::Lift:
                // The pens lift: the next valid sample is joined from the last valid level.
                traceTo(step, false);
                f.VSDraw1()->setPenColor(spo2Colour);
                f.VSDraw2()->setPenColor(pulseColour);
                break;
            case live::PlotStep::Kind::Strip:
                f.VSDraw3()->setPenColor(step.colour);
                f.VSDraw3()->drawLine(step.x, 100, step.x, -10);
                break;
            case live::PlotStep::Kind::Hatch:
                for (platform::VSDraw* graph : {f.VSDraw1(), f.VSDraw2()}) {
                    // The width is put back after the hatch line so that the traces go on with
                    // theirs. The colour needs no such care, since Start and Join set it before
                    // they draw.
                    const double width = graph->penWidth();
                    graph->setPenColor(kGrey);
                    graph->setPenWidth(0);
                    graph->drawLine(step.x, 0, step.x, graph->scaleHeight());
                    graph->setPenWidth(width);
                }
                break;
        }
    }
    // The run is closed before the now-line is drawn. That line moves with the data, so it must
    // not belong to the traces the next step resumes.
    for (platform::VSDraw* graph : {f.VSDraw1(), f.VSDraw2(), f.VSDraw3()}) {
        graph->endRun();
    }
    for (platform::VSDraw* graph : {f.VSDraw1(), f.VSDraw2()}) {
        graph->setPenColor(kGrey);
        graph->drawLine(plot.lastX, 0, plot.lastX, graph->scaleHeight());
        graph->setAction(platform::Drawing::EndDrawing);
    }
    f.VSDraw3()->setAction(platform::Drawing::EndDrawing);
}

}  // namespace live
