#include <algorithm>

#include "common/FieldNumbers.h"
#include "common/MainWindowGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/ComparePanelView.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/LivePageView.h"
#include "graphs/Module1_TrendGraph.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

// The list runs down both graphs and the strip under them.
constexpr double kSampleListHeightOfGraph = 2.46;
// Wide enough for a row of the list and its scroll bar; it stands over the right end of the
// graphs, so the cursor it moves stays in sight.
constexpr int kSampleListWidth = 2880;

// An axis caption as the 16-bit copies of the scale keep it; a caption without a number leaves
// the copies as they were.
void buttonsKeepLimit(const platform::Label& caption, int& axisCopy, int& scaleCopy) {
    if (const std::optional<int> value = mainwindow::wholeNumber16(caption.caption())) {
        axisCopy = *value;
        scaleCopy = *value;
    }
}

}  // namespace

void graphs::GraphPanel::connectScaleButtons() {
    f.SSCommand6()[0].setGeometryTwips(11100, 6270, 1900, 420);
    f.SSCommand6()[0].setCaption(QStringLiteral("標準 スケール"));
    // The walk-test graph's save stands at the foot of the graph column, clear of the captions
    // and the lists that open above it.
    Command6->setGeometryTwips(11100, 8910, 3880, 420);
    Command6->setCaption(QStringLiteral("保 存"));
    // The sample rows line up in columns only in a font of one width.
    List2->setFontAll(QStringLiteral("ＭＳ ゴシック"), 10);
    connect(&f.SSCommand6()[0], &platform::SSCommand::Click, this,
            [this] { f.SSCommand6_Click(0); });
}

// The scale button's press once a window is shown: the other scale, its limits kept in both
// copies of the scale, and the whole span or a made walk-test graph with its Borg marks and
// markers drawn again.
void graphs::GraphPanel::Scale_Toggle() {
    const int shownSamples = g_Window_Samples;
    Auto_Graph();
    buttonsKeepLimit(*Label2, g_Axis_Spo2_Top, g_Scale_Spo2_Top);
    buttonsKeepLimit(*Label1, g_Axis_Spo2_Bottom, g_Scale_Spo2_Bottom);
    buttonsKeepLimit(*Label9, g_Axis_Pulse_Top, g_Scale_Pulse_Top);
    buttonsKeepLimit(*Label10, g_Axis_Pulse_Bottom, g_Scale_Pulse_Bottom);
    if (g_Full_Span_View == 1) {
        All_Spn_6mw_Show();
        return;
    }
    if (store::trimBlanks(SSCommand11->caption()) != QStringLiteral("作 成")) {
        return;
    }
    VSDraw1->setBackColor(platform::colour::kWhite);
    VSDraw2->setBackColor(platform::colour::kWhite);
    // The redraw may have set the window's length from another test's protocol; the overlays
    // belong to the window on show.
    g_Window_Samples = shownSamples;
    Module1::Borg_Graph_Draw();
    Module1::Trend_Marker_Draw();
    Module1::Borg_Graph_Draw();
    if (g_Past_Test_State == 1) {
        f.compare().Compare_6mw_GF2();
        Compare_Break_Show();
        WT_Make_Graph2();
    }
}

// The sample list over the graphs: shown and filled when hidden, hidden when shown.
void graphs::GraphPanel::Sample_List_Toggle() {
    if (g_Window_Samples == 0 || g_Window_Samples == 1) {
        return;
    }
    f.window().setMousePointer(platform::Form::Hourglass);
    const bool borgStrips = Label35[0].visible();
    if (!List2->visible()) {
        if (borgStrips) {
            f.VSDraw7()[3].setVisible(false);
            f.VSDraw7()[4].setVisible(false);
        }
        const int right = VSDraw1->leftTwips() + VSDraw1->widthTwips();
        const int top = VSDraw1->topTwips();
        // The time axis and the result pages' tabs under the strip stay in sight.
        const int bottom = VSDraw3->topTwips() + VSDraw3->heightTwips();
        List2->setGeometryTwips(
            right - kSampleListWidth, top, kSampleListWidth,
            std::min(qRound(VSDraw2->heightTwips() * kSampleListHeightOfGraph), bottom - top));
        List2->setVisible(true);
        List2->raise();
        List2->clear();
        f.Frame27()->setEnabled(false);
        f.live().SSCommand2()->setEnabled(false);
        Module1::Sample_List_Show();
    } else {
        if (borgStrips) {
            f.VSDraw7()[3].setVisible(true);
            f.VSDraw7()[4].setVisible(true);
        }
        List2->setHeightTwips(0);
        List2->setVisible(false);
        if (f.Frame4()->visible()) {
            f.SSFrame2()->setEnabled(true);
            f.SSFrame4()->setEnabled(true);
            f.Frame27()->setEnabled(true);
            f.live().SSCommand2()->setEnabled(true);
        }
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}
