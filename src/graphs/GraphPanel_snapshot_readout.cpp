/*
 * Shows the values under the pointer while it moves over the small copy of the graphs.
 * makeSnapshotReadout builds the labels and cursor lines once and connects the mouse moves of the
 * picture boxes to Picture1_MouseMove. Each move gathers the plot globals into an input, loads
 * labels and selection into a state, lets snapshotReadout change that state, and writes it back to
 * the widgets and globals. The handler does nothing until the selection count, Label65(5), is
 * visible.
 */
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/PastGraphGlobals.h"
#include "graphs/SnapshotReadout.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// One row of the label table. makeSnapshotReadout unpacks the fields by position, so their order
// is tied to the table and to that binding alike.
struct SnapLabelPlace {
    int index;
    const char* caption;
    int left;
    int top;
    int width;
};

// The read-out's labels under the copy: caption, left, top and width in twips. The read-out
// writes every value label when the pointer first crosses the copy; until then they are empty
// and only the headings stand.
constexpr SnapLabelPlace kSnapLabels[] = {
    {0, "", 7800, 4320, 2400},        {1, "", 7800, 4620, 2400},  {2, "SpO", 10260, 4320, 360},
    {3, "2", 10620, 4380, 120},       {4, "", 10740, 4320, 600},  {5, "", 10740, 4620, 600},
    {6, "", 11400, 4320, 900},        {7, "", 11400, 4620, 900},  {8, "胸部", 12360, 4020, 600},
    {9, "", 12360, 4320, 900},        {10, "", 12360, 4620, 900}, {11, "", 7800, 4020, 3000},
    {12, "下肢部", 13320, 4020, 720}, {13, "", 13320, 4320, 900}, {14, "", 13320, 4620, 900}};

// Line13(0) runs through the SpO2 copy, (1) through the PR copy, (2) through the strip.
constexpr int kSnapLineBox[] = {1, 2, 0};

}  // namespace

void graphs::GraphPanel::makeSnapshotReadout() {
    QWidget* page = f.SSTab2()->page(2);
    // The indices must cover 0 to 14 without a gap, because the mouse handler reads and writes all
    // of them. Labels 2 and 3 together form SpO2, the "2" standing 60 twips lower as a subscript.
    for (const auto& [index, caption, left, top, width] : kSnapLabels) {
        auto* label = new platform::Label(page);
        label->setCaption(QString::fromUtf8(caption));
        label->setGeometryTwips(left, top, width, 240);
        f.Label29().add(index, label);
    }
    // The selection count of the past-test list; the read-out runs only while it is shown.
    if (!f.Label65().contains(5)) {
        // Added only when no label has this index yet, and hidden, which keeps the read-out off
        // until the label is shown.
        auto* count = new platform::Label(&f.window());
        count->setVisible(false);
        f.Label65().add(5, count);
    }
    for (int k = 0; k <= 2; ++k) {
        platform::PictureBox& box = f.Picture1()[kSnapLineBox[k]];
        auto* line = new platform::Line(&box);
        // The line starts at x = 1 over the full height of its box; later moves change only its x.
        line->setPoints(1, 0, 1, box.heightTwips());
        Line13.add(k, line);
    }
    f.Picture1().connectEach(&platform::PictureBox::MouseMove,
                             [this](int i, int button, int shift, double x, double y) {
                                 Picture1_MouseMove(i, button, shift, x, y);
                             });
}

void graphs::GraphPanel::Picture1_MouseMove(int /*Index*/, int /*Button*/, int /*Shift*/, double X,
                                            double /*Y*/) {
    if (!f.Label65()[5].visible()) {
        return;
    }
    Text13->setFocus();

    // The box index is ignored and only the strip's scale width is passed, so X has to mean the
    // same position in all three boxes.
    const graphs::SnapshotInputs in{
        .own = {g_Plot_Time, g_Plot_Spo2, g_Plot_Pulse, g_Plot_Borg_Chest, g_Plot_Borg_Legs},
        .cmp = {g_Cmp_Plot_Time, g_Cmp_Plot_Spo2, g_Cmp_Plot_Pulse, g_Cmp_Plot_Borg_Chest,
                g_Cmp_Plot_Borg_Legs},
        .createCaption = SSCommand11->caption().trimmed(),
        .walkMinutes = g_Walk_Minutes,
        .interval = g_Sample_Interval,
        .preRestSamples = g_Pre_Rest_Samples,
        .plotWindowOffset = g_Plot_Window_Offset,
        .windowFirst = g_Window_First,
        .windowSamples = g_Window_Samples,
        .scaleWidth = f.Picture1()[0].scaleWidth(),
        .rangeState = g_Range_State,
        .rangeStartIndex = g_Range_Start_Index,
        .pastTestState = g_Past_Test_State,
        .borgChestDrawn = g_Borg_Chest_Drawn,
        .borgLegsDrawn = g_Borg_Legs_Drawn,
    };
    // The state starts from what is on show, so a label or selection value that the read-out
    // leaves alone is written back unchanged.
    graphs::SnapshotState state;
    for (int k = 0; k <= 14; ++k) {
        state.label[k] = f.Label29()[k].caption();
    }
    state.phaseShown = f.Label29()[11].visible();
    state.mousePlotPos = g_Mouse_Plot_Pos;
    // Filled by position: left, right, the two swap values, then hours, minutes and seconds. The
    // copy back at the end follows the same order by name.
    state.range = {g_Sel_Left,  g_Sel_Right,   g_Sel_Swap_Start, g_Sel_Swap_Mouse,
                   g_Sel_Hours, g_Sel_Minutes, g_Sel_Seconds};

    graphs::snapshotReadout(in, X, state);

    // Placing and showing are separate: without linesPlaced the three lines keep their old x,
    // while their visibility is set on every move.
    for (int k = 0; k <= 2; ++k) {
        platform::Line& line = Line13[k];
        if (state.linesPlaced) {
            line.setX1(state.linePos);
            line.setX2(state.linePos);
        }
        line.setVisible(state.linesShown);
    }
    g_Mouse_Plot_Pos = state.mousePlotPos;
    for (int k = 0; k <= 14; ++k) {
        f.Label29()[k].setCaption(state.label[k]);
    }
    f.Label29()[11].setVisible(state.phaseShown);
    // Black is only ever switched on here; otherwise the label keeps the colour it has.
    if (state.phaseBlack) {
        f.Label29()[11].setForeColor(platform::colour::kBlack);
    }
    const graphs::SnapshotRange& r = state.range;
    g_Sel_Left = r.left;
    g_Sel_Right = r.right;
    g_Sel_Swap_Start = r.swapStart;
    g_Sel_Swap_Mouse = r.swapMouse;
    g_Sel_Hours = r.hours;
    g_Sel_Minutes = r.minutes;
    g_Sel_Seconds = r.seconds;
}
