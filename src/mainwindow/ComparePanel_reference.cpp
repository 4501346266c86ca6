/*
 * Brings a past test's record into the comparison: its distance, reference and achievement texts,
 * its window and times, and its Borg values as marks on the two trend graphs. The results land in
 * the shared g_Cmp_ globals, the history lists and the launcher's labels. The speeds and the Borg
 * phases also depend on the walk minutes already held in g_Walk_Minutes, so that text has to be in
 * place before these methods run. The helpers at the top hold the drawing and the number work that
 * the three ComparePanel methods hand over to them.
 */
#include <array>

#include "analysis/AnalysisGlobals.h"
#include "analysis/WindowBorgMarks.h"
#include "common/CompareGlobals.h"
#include "common/CompareValues.h"
#include "common/FieldNumbers.h"
#include "common/LauncherRequests.h"
#include "common/LiveGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TestDataCheck.h"
#include "graphs/GraphPanel.h"
#include "graphs/PastGraphGlobals.h"
#include "mainwindow/CompareFrame.h"
#include "mainwindow/CompareHeader.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "store/CompareSeries.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

namespace cmpheader = mainwindow::cmpheader;

// Indexes into the Label17 array, blanked by cmpRefBlankCells when the chest side is not
// displayed; the next list serves the leg side in the same way.
constexpr std::array kCmpRefChestCells{33, 32, 95, 96, 17, 18, 97, 98, 31, 30, 99, 100, 39, 21};
constexpr std::array kCmpRefLegCells{111, 112, 123, 124, 115, 117, 125,
                                     126, 119, 121, 127, 129, 108, 107};

// The result cells of a Borg side that is not displayed.
template <std::size_t N>
void cmpRefBlankCells(mainwindow::CompareFrame& f, const std::array<int, N>& cells) {
    for (const int cell : cells) {
        // An index without a control in the array is passed over, so the lists may name cells that
        // the frame does not hold.
        if (f.Label17().contains(cell)) {
            f.Label17()[cell].setCaption(QStringLiteral("---"));
        }
    }
}

// Gives both graphs the same solid pen and no fill, so the Borg marks come out as outlines and the
// curves under them stay visible. It runs before each side of each slot, so no mark depends on pen
// settings left by earlier drawing.
void cmpRefPens(mainwindow::CompareFrame& f) {
    for (platform::VSDraw* graph : {f.graph().VSDraw2, f.graph().VSDraw1}) {
        graph->setPenWidth(0);
        graph->setPenColor(0);
        graph->setPenStyle(platform::Drawing::Solid);
        graph->setBrushStyle(platform::Drawing::NoFill);
        graph->setBrushColor(platform::syscolor::kButtonFace);
    }
}

void cmpRefSpread(std::vector<double>& plot, const cmpheader::PastBorgSlot& slot, double value) {
    // Both ends are included and the range is clipped to the plot: position 10 with length 5 fills
    // entries 10 to 15, while position -2 with length 5 fills only 0 to 3.
    for (int j = std::max(slot.position, 0);
         j <= slot.position + slot.length && j < int(plot.size()); ++j) {
        plot[std::size_t(j)] = value;
    }
}

void cmpRefMark(mainwindow::CompareFrame& f, const cmpheader::PastBorgSlot& slot, double value,
                const cmpheader::MarkSpan& span, double depth) {
    for (platform::VSDraw* graph : {f.graph().VSDraw1, f.graph().VSDraw2}) {
        const double h = graph->scaleHeight();
        // The level and the mark's height both follow each graph's own scale height, so one value
        // sits at the matching place on both. With a scale height of 100, a depth of 0.08 makes
        // the mark 8 units high.
        const double y = analysis::borgLevel(value, h, g_Borg_Scale_Max);
        graph->drawRectangle(slot.position - span.before, y, slot.position + span.after,
                             y + depth * h);
    }
}

void cmpRefPhaseSteps() {
    g_Pre_Rest_Step = 1;
    g_Walk_Step = 1;
    g_Post_Rest_Step = 1;
    // The pairs hold references, so assigning to steps in the loop writes the global count itself.
    const std::pair<const QString&, int&> phases[] = {{g_Pre_Rest_Minutes, g_Pre_Rest_Steps},
                                                      {g_Walk_Minutes, g_Walk_Steps},
                                                      {g_Post_Rest_Minutes, g_Post_Rest_Steps}};
    for (const auto& [minutes, steps] : phases) {
        // A text that is no 16-bit whole number leaves that phase's earlier step count as it was.
        // With one step a minute, a walk time of "6" gives 6 steps.
        if (const std::optional<int> whole = mainwindow::wholeNumber16(minutes)) {
            steps = *whole;
        }
    }
}

// The compared test's distance and the speeds worked out from it come from one record.
void takePastSpeeds(const store::Test_Record& past) {
    g_Cmp_Walk_Dist_Text = mainwindow::trimBlanks(past.Walk_Distance);
    // Cleared before the checks, so each early return leaves empty speeds and not those of the
    // test compared before.
    g_Cmp_Speed_Mmin.clear();
    g_Cmp_Speed_Kmh.clear();
    if (g_Cmp_Walk_Dist_Text.isEmpty()) {
        return;
    }
    const auto distance = mainwindow::wholeNumber16(g_Cmp_Walk_Dist_Text);
    // The walk time goes through the 16-bit reading in seconds, so 546 minutes (32760 s) still
    // passes and 547 does not. A text that is no number becomes 0 and ends in the return below.
    const auto minutes = mainwindow::wholeNumber16(g_Walk_Minutes.toDouble() * 60);
    if (!distance || !minutes || *minutes == 0) {
        return;
    }
    // 420 m in 6 minutes is 420 / 360 * 60 = 70.0 m a minute, and 70 * 60 / 1000 = 4.2 km an hour.
    const double perMinute = double(*distance) / *minutes * 60;
    g_Cmp_Speed_Mmin = mainwindow::fixedText(perMinute, 1);
    g_Cmp_Speed_Kmh = mainwindow::fixedText(perMinute * 60 / 1000, 1);
}

}  // namespace

namespace mainwindow {

void ComparePanel::showPastReference(const store::Test_Record& past) {
    shell::skipOnFailure([&] { takePastSpeeds(past); });
    platform::ControlArray<platform::Label>& labels17 = launcher::Label17();
    platform::ControlArray<platform::Label>& labels15 = launcher::Label15();
    const std::optional<cmpheader::PastReference> ref = cmpheader::pastReference(
        past, {g_Walk_Minutes, g_Ref_Dist_Formula_Male, g_Ref_Dist_Formula_Female});
    if (ref) {
        if (!ref->reference.isEmpty()) {
            platform::DoEvents();
        }
        g_Cmp_Ref_Dist_Text = ref->reference;
        g_Cmp_Achievement_Text = ref->achievement;
        labels17[41].setVisible(true);
        labels17[47].setCaption(ref->distanceCaption);
        labels17[47].setVisible(true);
        labels17[88].setCaption(ref->referenceCaption);
        labels17[87].setVisible(true);
        labels17[90].setCaption(ref->achievementCaption);
        labels17[89].setVisible(true);
    }
    const int i = g_Cmp_Load_Index_Graph;
    // The index is checked against the distance list before any of the three history lists is
    // written. The values are read back from the labels, so this has to follow the captions set
    // above.
    if (i >= 0 && i < int(g_Hist_Walk_Dist.size())) {
        g_Hist_Walk_Dist[std::size_t(i)] = trimBlanks(labels17[47].caption());
        g_Hist_Ref_Dist[std::size_t(i)] = trimBlanks(labels17[88].caption());
        g_Hist_Achievement[std::size_t(i)] = trimBlanks(labels17[90].caption());
    }
    labels15[12].setVisible(true);
    const QString oxygen = trimBlanks(past.O2_Flow);
    labels15[10].setCaption(oxygen.isEmpty() ? QStringLiteral("酸素なし( L/min)")
                                             : QStringLiteral("酸素使用( L/min)"));
    labels15[10].setVisible(true);
    labels17[46].setCaption(oxygen.isEmpty() ? QStringLiteral("___") : oxygen);
    labels17[46].setVisible(true);
}

void ComparePanel::takePastWindowAndTimes(const store::Test_Record& past) {
    // Kinds 1, 3 and 4 compare over the record's saved window, kind 2 over its view window. Any
    // other kind leaves the window, the sample count and the prepared flag as they were.
    switch (past.Graph_Kind) {
        case 1:
        case 3:
        case 4:
            g_Cmp_Window_First = past.Saved_Window_First;
            g_Cmp_Sample_Count = past.Saved_Window_Samples;
            g_Graphs_Prepared = 1;
            break;
        case 2:
            g_Cmp_Window_First = past.View_Window_First;
            g_Cmp_Sample_Count = past.View_Sample_Count;
            g_Graphs_Prepared = 1;
            break;
        default:
            break;
    }
    g_Cmp_Start_Date = past.Test_Date;
    g_Cmp_End_Date = past.End_Date;
    g_Cmp_Start_Time = past.Start_Time;
    g_Cmp_End_Time = past.End_Time;
    // The whole count: a long recording's time is not cut to a 16-bit count.
    g_Cmp_Measure_Time = cmpheader::pastDurationText(past.Sample_Count * g_Sample_Interval);
    // Uses the sample count chosen in the switch above, so it has to come after it; the measuring
    // time uses the record's full count.
    g_Cmp_Analysis_Time = cmpheader::pastDurationText(g_Cmp_Sample_Count * g_Sample_Interval);
}

void ComparePanel::drawPastBorgSeries(const store::Test_Record& past) {
    // Has to come first: the window length and the slot inputs below read the step counts it sets.
    cmpRefPhaseSteps();
    const int n = cmpheader::pastWindowLength(g_Pre_Rest_Steps, g_Walk_Steps, g_Post_Rest_Steps,
                                              g_Sample_Interval);
    cmpheader::PastBorgInputs in;
    in.interval = g_Sample_Interval;
    in.walkMinutes = g_Walk_Minutes;
    in.preRestSteps = g_Pre_Rest_Steps;
    in.walkSteps = g_Walk_Steps;
    in.postRestSteps = g_Post_Rest_Steps;
    in.preRestSamples = g_Cmp_Pre_Rest_Samples;
    in.postRestSamples = g_Cmp_Post_Rest_Samples;
    in.preRestShortfall = g_Cmp_Pre_Rest_Shortfall;
    in.tailShortfall = g_Tail_Shortfall;
    for (const cmpheader::PastBorgSlot& slot : cmpheader::pastBorgSlots(in)) {
        const std::size_t i = std::size_t(slot.slot);
        const double chest = past.Borg_Chest[i];
        const double legs = past.Borg_Legs[i];
        cmpRefPens(f);
        if (g_Borg_Chest_Display == 100) {
            // The plot values are filled only where the slot's entry box is enabled, whereas the
            // mark below is drawn for each slot. The fill takes g_Cmp_Borg_Chest, the mark the
            // record's own value.
            if (f.testData().Text10[slot.slot].enabled()) {
                cmpRefSpread(g_Cmp_Plot_Borg_Chest, slot, g_Cmp_Borg_Chest[i]);
            }
            g_Borg_Chest_Drawn = 1;
            cmpRefMark(f, slot, chest, cmpheader::pastChestSpan(n), 0.08);
        } else {
            cmpRefBlankCells(f, kCmpRefChestCells);
        }
        cmpRefPens(f);
        if (g_Borg_Leg_Display == 100) {
            if (f.testData().Text14[slot.slot].enabled()) {
                cmpRefSpread(g_Cmp_Plot_Borg_Legs, slot, g_Cmp_Borg_Legs[i]);
            }
            g_Borg_Legs_Drawn = 1;
            // Equal chest and leg values fall on the same level, so pastLegsSpan is told of the
            // tie when it picks the width. The leg mark is also flatter than the chest mark, 0.05
            // against 0.08 of the scale height.
            cmpRefMark(f, slot, legs, cmpheader::pastLegsSpan(n, legs == chest), 0.05);
        } else {
            cmpRefBlankCells(f, kCmpRefLegCells);
        }
    }
}

}  // namespace mainwindow
