#include <algorithm>
#include <optional>

#include "common/LiveGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/BorgOverlay.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/ShownMarkerInput.h"
#include "graphs/TestDataFields.h"
#include "graphs/TrendMarkerPass.h"
#include "graphs/WholeSpanLayout.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

using shell::skipOnFailure;

namespace {

constexpr std::uint32_t kSpanPhaseLine = 0x808080;

void spanFullHeightLine(platform::VSDraw& graph, double x) {
    graph.drawLine(x, graph.scaleHeight(), x, 0);
}

bool spanChestTableEmpty(graphs::GraphFrame& f) {
    for (int i = 0; i <= 74; ++i) {
        if (!store::trimBlanks(f.testData().Text10()[i].text()).isEmpty()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The whole recording with the walk test found in it: the phase lines where the test's walk
// starts and ends, the markers, the comment ticks and the Borg marks, on a scale that holds
// both the recording and the protocol.
void graphs::GraphPanel::All_Spn_6mw_Show() {
    skipOnFailure(Module1::Graph_Colour_Set);
    const std::optional<graphs::SpanProtocol> protocol = graphs::spanProtocol(
        g_Pre_Rest_Minutes, g_Walk_Minutes, g_Post_Rest_Minutes, g_Sample_Interval);
    if (protocol) {
        const int width = graphs::spanScaleWidth(protocol->total, g_Window_Samples);
        VSDraw1->setScaleWidth(width);
        VSDraw2->setScaleWidth(width);
    }

    // Where the test lies: a walk start later than the recording puts the lines beyond it.
    std::optional<int> restStart;
    skipOnFailure([&] {
        const int walkStart = graphs::spanWalkStartSeconds(
            {g_Walk_Start_Clock, g_Walk_Start_Offset, g_Saved_Window_First}, g_Plot_Time);
        restStart = graphs::spanRestStart(walkStart, g_Plot_Time, g_Window_Samples,
                                          g_Pre_Rest_Minutes, g_Sample_Interval);
    });
    g_Plot_Window_Offset = g_Full_Span_View == 1 ? g_Opened_Window_First : 0;
    if (restStart && protocol) {
        const graphs::SpanBands bands = graphs::spanBands(*restStart, *protocol);
        g_Band_Rest_Start = bands.restStart;
        g_Band_Walk_Start = bands.walkStart;
        g_Band_Walk_End = bands.walkEnd;
        g_Band_Rest_End = bands.restEnd;
        for (const int x : {bands.walkStart, bands.walkEnd}) {
            for (platform::VSDraw* graph : {VSDraw1, VSDraw2}) {
                graph->setPenColor(kSpanPhaseLine);
                spanFullHeightLine(*graph, x);
            }
        }
    }

    skipOnFailure([] {
        graphs::spanMarkRests(g_Sample_Spo2_Marked.asWritableVector(), g_Sample_Spo2.asVector(),
                              g_Window_First, g_Window_Samples, g_Sample_Count, g_Rest_Marker_Count,
                              g_Rest_Marker_Start, g_Rest_Marker_End);
    });

    // The markers of the whole recording, from its first sample; the rest breaks and the walk
    // stop's extent stay those of the walk-test view.
    skipOnFailure([this] {
        graphs::MarkerPassInput in = graphs::shownMarkerInput();
        in.windowFirst = 0;
        in.fullSpan = false;
        in.showComments =
            g_Show_Comment_Mark == 1 && g_Window_First_Kept == 0 && g_After_Test_Phase != 1;
        in.commentOffset = Test_Record.Window_First;
        drawTrendMarkers(graphs::trendMarkerPass(in));
    });

    if (spanChestTableEmpty(f) || !protocol || !restStart) {
        return;
    }
    g_Pre_Rest_Samples = protocol->preRest;
    skipOnFailure([&] {
        if (const std::optional<analysis::BorgLayout> layout = graphs::shownBorgLayout()) {
            drawBorgOverlay(*layout, {.shift = double(*restStart),
                                      .lines = graphs::BorgMinuteLines::BetweenMarks,
                                      .promptTicks = true,
                                      .curveNeedsEnabledBox = true,
                                      .markNeedsEnabledBox = true,
                                      .blankCellsWhenHidden = false,
                                      .chestOutline = platform::colour::kBlack});
        }
    });
}
