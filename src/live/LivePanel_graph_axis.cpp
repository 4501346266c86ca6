#include "common/LiveGlobals.h"
#include "common/LiveTimeAxis.h"
#include "common/SettingsGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
namespace {

using platform::colour::kGrey;

void phaseLine(platform::VSDraw& graph, double x) {
    graph.setPenColor(kGrey);
    graph.drawLine(x, 0, x, graph.scaleHeight());
}

}  // namespace

namespace live {

// The whole protocol across both graphs, with a grey line at the end of the pre-walk rest and
// one at the start of the recovery.
void LivePanel::Range_Rest() {
    const std::optional<live::ProtocolSamples> samples = live::protocolSamples(
        g_Pre_Rest_Minutes, g_Walk_Minutes, g_Post_Rest_Minutes, g_Comm_Interval_Sec);
    if (!samples) {
        return;
    }
    f.graph().VSDraw1->setScaleWidth(samples->total);
    f.graph().VSDraw2->setScaleWidth(samples->total);
    g_Window_Samples = samples->total;
    g_Band_Rest_Start = 0;
    g_Band_Walk_Start = samples->preRest;
    phaseLine(*f.graph().VSDraw1, samples->preRest);
    phaseLine(*f.graph().VSDraw2, samples->preRest);
    g_Band_Rest_End = samples->total;
    g_Band_Walk_End = samples->total - samples->recovery;
    phaseLine(*f.graph().VSDraw1, g_Band_Walk_End);
    phaseLine(*f.graph().VSDraw2, g_Band_Walk_End);
    f.graph().VSDraw1->setAction(platform::Drawing::EndDrawing);
    f.graph().VSDraw2->setAction(platform::Drawing::EndDrawing);
}

// The nine captions of the time axis for the span the graphs show.
void LivePanel::Blu_GF_Time_Show() {
    const std::optional<std::array<QString, 9>> captions =
        live::timeAxisCaptions(g_Window_Samples, g_Comm_Interval_Sec);
    if (!captions) {
        return;
    }
    for (int k = 0; k <= 8; ++k) {
        f.graph().Label3[k].setCaption((*captions)[k]);
    }
}

}  // namespace live
