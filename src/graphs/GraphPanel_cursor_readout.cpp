/*
 * Keeps a vertical cursor line on the three graphs and shows the values at that position in the
 * page's labels. Mouse moves over the first two graphs and single cursor steps meet in
 * Cursor_Readout, which gathers captions and recording state into two structs, lets
 * graphs::cursorReadout rewrite the texts and puts them back into the labels. The third graph goes
 * its own way and turns one sample into an alarm note in Label8. g_Mouse_Plot_Pos is the shared
 * position: the mouse path stores it and the step code moves on from it. wireCursorReadout must
 * run first, because it creates the lines that the read-out moves.
 */
#include <cmath>

#include "analysis/AnalysisGlobals.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/AlarmClass.h"
#include "graphs/CursorReadout.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/PastGraphGlobals.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

const QString kCursorWaiting = QStringLiteral("測定待機中");

// The compared test has no Borg series of its own yet; its Borg read-out stays as it is.
const std::vector<double> kCursorNoBorg;

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int cursorRound(double v) {
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

void graphs::GraphPanel::wireCursorReadout() {
    platform::VSDraw* graphs[] = {VSDraw1, VSDraw2, VSDraw3};
    for (int i = 0; i < 3; ++i) {
        // The line is made on its own graph and stays hidden until a read-out places it; the
        // read-out later takes the line's height from that parent.
        auto* line = new platform::Line(graphs[i]);
        line->setVisible(false);
        Line6.add(i, line);
    }
    // The axis captions the read-out recolours carry no text of their own on this page.
    for (const auto& [index, caption] : Label6) {
        caption->setVisible(false);
    }
    Label8->setVisible(false);
    Label8->setCaption(QStringLiteral("Label8"));
    Label8->setBackColor(platform::syscolor::kInfoBackground);
    Label8->setGeometryTwips(0, 60, 2400, 270);
    // Only a focus holder, so that arrow keys reach the panel and not the last entry field: it
    // takes no edit and shows no box of its own on the page.
    Text13->setGeometryTwips(0, 0, 135, 119);
    Text13->setBorderStyle(platform::TextBox::NoBorder);
    Text13->setLocked(true);
    Text13->setBackColor(platform::syscolor::kButtonFace);
    connect(VSDraw1, &platform::VSDraw::MouseMove, this, &graphs::GraphPanel::VSDraw1_MouseMove);
    connect(VSDraw2, &platform::VSDraw::MouseMove, this, &graphs::GraphPanel::VSDraw2_MouseMove);
    connect(VSDraw3, &platform::VSDraw::MouseMove, this, &graphs::GraphPanel::VSDraw3_MouseMove);
}

void graphs::GraphPanel::VSDraw1_MouseMove(int, int, double X, double) {
    Cursor_Readout(1, X);
}

void graphs::GraphPanel::VSDraw2_MouseMove(int, int, double X, double) {
    Cursor_Readout(2, X);
}

// Graph 0 is a step of the cursor: it leaves the alarm note, the axis colours and the focus
// alone, reads also while the graph waits, and puts the lines at the cursor it was given.
void graphs::GraphPanel::Cursor_Readout(int graph, double x) {
    const bool step = graph == 0;
    if (graph == 1) {
        Label8->setVisible(false);
    }
    const QString status = Label19[12].caption().trimmed();
    if (!step) {
        // The colours go back before the waiting check below, so the captions are reset even when
        // no values are read.
        for (int i : {0, 1, 2, 5, 6}) {
            Label6[i].setForeColor(platform::syscolor::kButtonText);
        }
        // An empty window also has to stop here because its sample count is the divisor for the
        // line position further down.
        if (status == kCursorWaiting || g_Window_Samples == 0) {
            return;
        }
        Text13->setFocus();
    }

    // Text that is not a number counts as 0 minutes, which leaves the length test below false for
    // any window.
    const int walkSeconds = g_Walk_Minutes.trimmed().toInt() * 60;
    platform::VSDraw* over = graph == 2 ? VSDraw2 : VSDraw1;
    // Over graph 1 the lines always follow the mouse. Over graph 2 they do so only in a short
    // enough window: 6 walk minutes give 360 seconds, so it must hold fewer than 3600 samples.
    // Otherwise the lines are hidden and the stored position stays as it was.
    const bool placeLines =
        graph == 1 || (g_Window_First >= 0 && g_Window_Samples < 10 * walkSeconds);
    if (step) {
        // Steps skip the early return above, so the division needs its own guard against an empty
        // window.
        if (g_Window_Samples != 0) {
            const int at = cursorRound(double(over->widthTwips()) * x / g_Window_Samples);
            for (int i = 0; i < 3; ++i) {
                // The line runs the full height of its graph. height() is in pixels and the points
                // are in twips, hence the factor 15: 200 pixels become 3000 twips.
                Line6[i].setPoints(at, 0, at, Line6[i].parentWidget()->height() * 15);
            }
        }
        for (int i = 0; i < 3; ++i) {
            Line6[i].setVisible(true);
        }
    } else if (placeLines) {
        // Stored before the inputs are gathered below, so the read-out already gets the new
        // position.
        g_Mouse_Plot_Pos = cursorRound(x);
        // Scales a plot position to twips on the graph: position 150 of 600 samples on a width of
        // 9000 lands at 2250. The same offset serves all three lines.
        const int at = cursorRound(double(over->widthTwips()) * x / g_Window_Samples);
        for (int i = 0; i < 3; ++i) {
            Line6[i].setPoints(at, 0, at, Line6[i].parentWidget()->height() * 15);
            Line6[i].setVisible(true);
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            Line6[i].setVisible(false);
        }
    }

    const QString create = SSCommand11->caption();
    const graphs::CursorSetting setting =
        graphs::cursorSetting(step, status, create, f.Frame4()->visible());

    // The current captions are the starting values, so a text that cursorReadout leaves alone is
    // written back unchanged.
    graphs::CursorTexts t{.time = Label19[0].caption(),
                          .phase = Label19[1].caption(),
                          .phaseShown = Label19[1].visible(),
                          .spo2 = Label19[2].caption(),
                          .pulse = Label19[3].caption(),
                          .spo2Word = Label19[8].caption(),
                          .spo2Sub = Label19[9].caption(),
                          .chestBorg = Label19[13].caption(),
                          .chestWord = Label19[10].caption(),
                          .legsBorg = SSPanel13->caption(),
                          .legsWord = SSPanel14->caption(),
                          .cmpSpo2 = Label19[6].caption(),
                          .cmpPulse = Label19[5].caption(),
                          .cmpTime = Label19[7].caption(),
                          .cmpChest = Label19[14].caption(),
                          .cmpLegs = Label19[4].caption()};
    const graphs::CursorInputs in{
        .own = {g_Plot_Time, g_Plot_Spo2, g_Plot_Pulse, g_Plot_Borg_Chest, g_Plot_Borg_Legs},
        .cmp = {g_Cmp_Plot_Time, g_Cmp_Plot_Spo2, g_Cmp_Plot_Pulse, kCursorNoBorg, kCursorNoBorg},
        .setting = setting,
        .windowSamples = g_Window_Samples,
        .windowFirst = g_Window_First,
        .plotWindowOffset = g_Plot_Window_Offset,
        .preRestSamples = g_Pre_Rest_Samples,
        .preRestMinutes = g_Pre_Rest_Minutes,
        .walkMinutes = g_Walk_Minutes,
        .interval = g_Sample_Interval,
        .walkStopSample = g_Walk_Stop_Sample,
        .walkStopMode = g_Walk_Stop_Mode,
        .stopFillCount = g_Stop_Fill_Count,
        .rangeState = g_Range_State,
        .rangeStartIndex = g_Range_Start_Index,
        .pastTestState = g_Past_Test_State,
        .borgChestDrawn = g_Borg_Chest_Drawn,
        .borgLegsDrawn = g_Borg_Legs_Drawn,
        .mousePlotPos = g_Mouse_Plot_Pos,
        .step = step,
        .stepShowsPhase = graphs::creationShown(create)};
    graphs::cursorReadout(in, x, t);

    // The numbers are Label19 indexes. 12 is absent on purpose of the loop below: it holds the
    // status text that is compared with kCursorWaiting and must not be overwritten.
    const std::pair<int, const QString*> labels[] = {
        {0, &t.time},    {1, &t.phase},      {2, &t.spo2},       {3, &t.pulse},   {8, &t.spo2Word},
        {9, &t.spo2Sub}, {13, &t.chestBorg}, {10, &t.chestWord}, {6, &t.cmpSpo2}, {5, &t.cmpPulse},
        {7, &t.cmpTime}, {14, &t.cmpChest},  {4, &t.cmpLegs}};
    for (const auto& [index, text] : labels) {
        Label19[index].setCaption(*text);
        // Only the phase label may be hidden here; the others are made visible again on every
        // read-out.
        Label19[index].setVisible(index != 1 || t.phaseShown);
    }
    if (t.phaseBlack) {
        Label19[1].setForeColor(platform::colour::kBlack);
    }
    SSPanel13->setCaption(t.legsBorg);
    SSPanel14->setCaption(t.legsWord);
    if (graph == 1) {
        f.window().setMousePointer(platform::Form::DefaultPointer);
    }
}

// Classifies the sample under the pointer and lets the note travel along with it. It moves neither
// the lines nor g_Mouse_Plot_Pos.
void graphs::GraphPanel::VSDraw3_MouseMove(int, int, double X, double) {
    if (Label19[12].caption().trimmed() == kCursorWaiting || g_Window_Samples == 0) {
        return;
    }
    const long long p = cursorRound(X);
    // The two series are checked separately, since the position must exist in both before either
    // is read.
    if (p < 0 || p >= static_cast<long long>(g_Plot_Spo2.size()) ||
        p >= static_cast<long long>(g_Plot_Pulse.size())) {
        return;
    }
    const int spo2 = std::as_const(g_Plot_Spo2)[std::size_t(p)];
    const int pulse = std::as_const(g_Plot_Pulse)[std::size_t(p)];
    // A zero in either value gives no pair to classify, and the note stays as it is.
    if (spo2 == 0 || pulse == 0) {
        return;
    }
    const int cls = graphs::alarmClass(spo2, pulse,
                                       {.spo2Lower = g_Spo2_Lower_Line,
                                        .pulseLower = g_Pulse_Lower_Line,
                                        .pulseUpper = g_Pulse_Upper_Line});
    // Number of sample positions across the planned test: 2 + 6 + 2 minutes are 600 seconds, which
    // at an interval of 5 gives 120.
    int n = cursorRound((g_Pre_Rest_Minutes.trimmed().toInt() * 60 +
                         g_Walk_Minutes.trimmed().toInt() * 60 +
                         g_Post_Rest_Minutes.trimmed().toInt() * 60) /
                        double(g_Sample_Interval));
    // On this page the width stands for the whole recording, so its own sample count replaces the
    // planned one.
    if (f.Tab_Item_Code() == QStringLiteral("1011")) {
        n = g_Sample_Count;
    }
    const QString text = graphs::alarmText(cls);
    // A null text means that the class brings no wording, and the previous caption is kept.
    if (!text.isNull()) {
        Label8->setCaption(text);
    }
    if (cls == 0) {
        Label8->setVisible(false);
        return;
    }
    if (n != 0) {
        // With a width of 9000 and n = 120, position 60 gives 4500 + 200 = 4700; the 200 twips
        // keep the note to the right of the pointer. For n = 0 the note keeps its last place.
        Label8->setLeftTwips(cursorRound(double(VSDraw3->widthTwips()) / n * X + 200));
    }
    Label8->setVisible(true);
    Label8->raise();
}
