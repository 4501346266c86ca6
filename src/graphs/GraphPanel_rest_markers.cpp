/*
 * Edits the rest ranges marked on the shown recording and keeps buttons, graphs and captions in
 * step with them. SSCommand4 runs the editor, with its own text colour and caption serving as the
 * state; SSCommand5 steps the ranges back or forward, and SSCommand9 drops them all. The ranges
 * live in the g_Rest_Marker globals and as marks in g_Sample_Spo2_Marked, so both are brought up
 * to date before the graphs are drawn again. makeMarkerControls has to run before
 * connectRestControls, which uses the buttons it creates.
 */
#include "common/LiveGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/LivePageView.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/RestRanges.h"
#include "graphs/TestDataFields.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

constexpr std::uint32_t kMarkingRed = 255;
constexpr std::uint32_t kMarkingTint = 0xC0E0FF;
constexpr std::uint32_t kMarkingHoverFace = 0xE0E0E0;
using platform::colour::kWhite;
using shell::skipOnFailure;

// The caption of SSCommand11 is the record of a made graph, so giving that button another text
// also turns off the Borg redraw here. Outer blanks are trimmed, but the inner one counts.
bool markingGraphMade(const graphs::GraphPanel& g) {
    return store::trimBlanks(g.SSCommand11->caption()) == QStringLiteral("作 成");
}

graphs::rest::Ranges markingRanges() {
    graphs::rest::Ranges r;
    r.count = g_Rest_Marker_Count;
    r.made = g_Rest_Marker_Pos;
    r.start = g_Rest_Marker_Start;
    r.end = g_Rest_Marker_End;
    return r;
}

}  // namespace

void graphs::GraphPanel::makeMarkerControls() {
    restMarkerFrame = new platform::Frame(&f.Frame23()[0]);
    walkStopMarkerFrame = new platform::Frame(&f.Frame23()[0]);
    SSCommand4 = new platform::SSCommand(restMarkerFrame);
    SSCommand7 = new platform::SSCommand(walkStopMarkerFrame);
    SSCommand9 = new platform::SSCommand(restMarkerFrame);
    SSCommand5 = platform::makeControls<platform::SSCommand>(restMarkerFrame, {0, 1, 2});
}

void graphs::GraphPanel::connectRestControls() {
    connect(SSCommand4, &platform::SSCommand::Click, this, &graphs::GraphPanel::SSCommand4_Click);
    connect(SSCommand7, &platform::SSCommand::Click, this, &graphs::GraphPanel::SSCommand7_Click);
    SSCommand5[0].setCaption(QStringLiteral("－"));
    SSCommand5[1].setCaption(QStringLiteral("＋"));
    connect(SSCommand9, &platform::SSCommand::Click, this, &graphs::GraphPanel::SSCommand9_Click);
    SSCommand5.connectEach(&platform::SSCommand::Click, [this](int i) { SSCommand5_Click(i); });
    // Each lambda holds its own copy of the button pointer, which stays usable after the loop
    // variable is gone.
    for (platform::SSCommand* button :
         {SSCommand4, SSCommand7, SSCommand9, &SSCommand5[0], &SSCommand5[1], &SSCommand5[2]}) {
        connect(button, &platform::SSCommand::MouseMove, this,
                [button] { button->setBackColor(kMarkingHoverFace); });
        connect(button, &platform::SSCommand::MouseLeave, this,
                [button] { button->setBackColor(platform::syscolor::kButtonFace); });
    }
}

void graphs::GraphPanel::Marker_Graphs_Tint(std::uint32_t colour) {
    VSDraw1->setBackColor(colour);
    VSDraw2->setBackColor(colour);
}

// An empty optional leaves that button as it was, while false disables it.
void graphs::GraphPanel::Rest_Step_Buttons(std::optional<bool> back, std::optional<bool> forward) {
    if (back) {
        SSCommand5[0].setEnabled(*back);
    }
    if (forward) {
        SSCommand5[1].setEnabled(*forward);
    }
}

// The graphs again after the ranges changed; the Borg overlay only on a made walk-test graph.
void graphs::GraphPanel::Rest_Ranges_Redraw() {
    // On a made graph the markers are drawn a second time, after the Borg overlay, so they come
    // last.
    Module1::Trend_Graph_Draw();
    Module1::Trend_Marker_Draw();
    if (markingGraphMade(*this)) {
        Module1::Borg_Graph_Draw();
        Module1::Trend_Marker_Draw();
    }
}

// The rest-range editor: idle starts editing, "中 止" drops a pending point, "設 定" finishes.
void graphs::GraphPanel::SSCommand4_Click() {
    if (g_Full_Span_View == 1 || g_Window_Samples == 0) {
        platform::Beep();
        return;
    }
    // Hiding this frame while it is shown also brings back the column controls that
    // MonitorColumnAside had hidden for it, before the editor changes any of them.
    skipOnFailure([&] { f.Frame15()->setVisible(false); });
    // The text colour is tested before the caption: plain means idle, red means editing. Only
    // while editing does the caption tell a pending point (中 止) from none (設 定).
    if (SSCommand4->foreColor() == platform::syscolor::kButtonText) {
        Rest_Editor_Start();
        return;
    }
    if (SSCommand4->caption() == QStringLiteral("中 止")) {
        // The red text is left alone, so the editor stays open after a point is dropped.
        SSCommand4->setCaption(QStringLiteral("設 定"));
        Marker_Graphs_Tint(kMarkingTint);
        g_Range_State = 0;
        skipOnFailure([&] { Rest_Ranges_Redraw(); });
        return;
    }
    Rest_Editor_Finish();
}

void graphs::GraphPanel::Rest_Editor_Start() {
    SSCommand4->setForeColor(kMarkingRed);
    SSCommand9->setVisible(true);
    SSCommand5[0].setVisible(true);
    SSCommand5[1].setVisible(true);
    SSCommand4->setCaption(QStringLiteral("設 定"));
    for (QWidget* control : std::initializer_list<QWidget*>{
             &f.SSCommand6()[0], Command6, SSCommand11, &f.SSPanel6()[3], f.live().SSCommand2(),
             f.Frame27(), SSCommand7, f.SSFrame4()}) {
        control->setEnabled(false);
    }
    Marker_Graphs_Tint(kMarkingTint);
    const graphs::rest::StepButtons steps = graphs::rest::stepButtonsFor(g_Rest_Marker_Pos);
    Rest_Step_Buttons(steps.back, steps.forward);
}

void graphs::GraphPanel::Rest_Editor_Finish() {
    SSCommand4->setForeColor(platform::syscolor::kButtonText);
    SSCommand9->setEnabled(true);
    SSCommand9->setVisible(false);
    SSCommand5[0].setVisible(false);
    SSCommand5[1].setVisible(false);
    SSCommand4->setCaption(QStringLiteral("作 成"));
    for (QWidget* control :
         std::initializer_list<QWidget*>{&f.SSCommand6()[0], Command6, SSCommand11,
                                         &f.SSPanel6()[3], SSCommand7, f.SSFrame4()}) {
        control->setEnabled(true);
    }
    Marker_Graphs_Tint(kWhite);
    // Reset before the redraw so that a half-marked range is not carried into it.
    g_Range_State = 0;
    skipOnFailure([&] { Rest_Ranges_Redraw(); });
}

// Drops every range of the shown recording; the test file keeps its ranges until saved.
void graphs::GraphPanel::SSCommand9_Click() {
    SSCommand9->setVisible(false);
    SSCommand5[0].setVisible(false);
    SSCommand5[1].setVisible(false);
    SSCommand4->setCaption(QStringLiteral("設 定"));
    // This closes the editor too: with the plain colour set, SSCommand4_Click takes its start
    // branch next time, whatever the caption says.
    SSCommand4->setForeColor(platform::syscolor::kButtonText);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Command6, SSCommand11, SSCommand7, f.SSFrame2()}) {
        control->setEnabled(true);
    }
    Marker_Graphs_Tint(kWhite);
    // The window is passed as two positions: a first sample of 10 with 300 samples gives 10 and
    // 310. The marks must be undone before the graphs are drawn again below.
    graphs::rest::unmarkRange(g_Sample_Spo2_Marked.asWritableVector(), g_Sample_Spo2.asVector(),
                              g_Window_First, g_Window_First + g_Window_Samples);
    g_Rest_Marker_Pos = 0;
    g_Rest_Marker_Count = 0;
    g_Rest_Marker_Start.fill(0);
    g_Rest_Marker_End.fill(0);
    g_Break_Start_Pos.fill(0);
    g_Break_End_Pos.fill(0);
    Module1::Trend_Graph_Draw();
    if (markingGraphMade(*this)) {
        Module1::Borg_Graph_Draw();
        Module1::Trend_Marker_Draw();
    }
    // Ten captions, two for each of five rows, the same pairing by which Rest_Step clears a row.
    for (int i = 0; i <= 9; ++i) {
        f.testData().Label38()[i].setCaption(QString());
    }
    g_Live_Ended = 0;
}

void graphs::GraphPanel::SSCommand5_Click(int Index) {
    // Index 2 resets the walk stop; 1 steps the rest ranges forward and 0 steps them back.
    if (Index == 2) {
        Walk_Stop_Reset();
        return;
    }
    Rest_Step(Index == 1);
}

void graphs::GraphPanel::Rest_Step(bool forward) {
    graphs::rest::Ranges ranges = markingRanges();
    const graphs::rest::StepOutcome out =
        forward ? graphs::rest::stepForward(ranges, g_Sample_Spo2_Marked.asWritableVector(),
                                            g_Sample_Count)
                : graphs::rest::stepBack(ranges, g_Sample_Spo2_Marked.asWritableVector(),
                                         g_Sample_Spo2.asVector());
    // The count has to reach its global before the redraw, since the drawing calls get no ranges
    // passed to them.
    g_Rest_Marker_Count = ranges.count;
    if (out.redraw) {
        Rest_Ranges_Redraw();
    }
    Rest_Step_Buttons(out.buttons.back, out.buttons.forward);
    // A row owns two neighbouring captions: row 3 clears 6 and 7. Without a cleared row the
    // captions stay as they are.
    if (out.clearedRow) {
        f.testData().Label38()[2 * *out.clearedRow].setCaption(QString());
        f.testData().Label38()[2 * *out.clearedRow + 1].setCaption(QString());
    }
}
