/*
 * Turns clicks on the marker graphs into rest ranges, and fills the same tables from a stored
 * test. Break_Haba_Set steps g_Range_State from 0 (no point) to 1 (start pending) to 2 (end
 * taken), and a range that has a length brings it back to 0. The finished range goes into
 * g_Rest_Marker_Start and g_Rest_Marker_End, its texts into Label38 and its marks into
 * g_Sample_Spo2_Marked, after which the trend is drawn again. Break_Data_Get fills those from
 * Test_Record and the sample series, so the window and sample globals must be set before it runs.
 */
#include "analysis/AnalysisGlobals.h"
#include "analysis/BorgPhases.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/ProgramFolders.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/RestRangeGlobals.h"
#include "graphs/RestRanges.h"
#include "graphs/TestDataFields.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/RoundHalfEven.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace {

constexpr std::uint32_t kRestTint = 0xC0E0FF;

// An empty text stands for a position outside the plot as well as for one without a time; both
// point methods refuse a click that gives it.
QString restPlotTime(int pos) {
    return pos >= 0 && std::size_t(pos) < g_Plot_Time.size()
               ? std::as_const(g_Plot_Time)[std::size_t(pos)]
               : QString();
}

// Positions outside the table give 0, so the result alone does not tell them from a plotted sample
// number 0.
int restPlotSample(int pos) {
    return pos >= 0 && std::size_t(pos) < g_Plot_Sample_No.size()
               ? std::as_const(g_Plot_Sample_No)[std::size_t(pos)]
               : 0;
}

void restEdgeLine(platform::VSDraw* graph, int pos) {
    graph->setPenColor(platform::colour::kWhite);
    graph->drawLine(pos, 0, pos, graph->scaleHeight());
}

// The band between the two points, shown until the redraw replaces it.
void restHighlight(platform::VSDraw* graph, int from, int to) {
    graph->setPenColor(live::paletteColour(g_Graph_Color_10));
    const int height = store::roundHalfEven(graph->scaleHeight());
    // One horizontal line per unit of height fills the band, so a scale height of 100 takes 101
    // lines. The caller has not put the ends in order yet, and from may lie right of to.
    for (int y = 0; y <= height; ++y) {
        graph->drawLine(from, 0, from, y);
        graph->drawLine(from, y, to, y);
    }
}

}  // namespace

// A point of the rest-range editor at g_Marker_Click_Pos: the first point starts a range, the
// second ends it.
void graphs::GraphPanel::Break_Haba_Set() {
    if (g_Rest_Marker_Count >= graphs::rest::kMaxRanges) {
        SSCommand9->setEnabled(true);
        platform::Beep();
        return;
    }
    // The state is copied because Rest_Point_First moves g_Range_State to 1; testing the global
    // again below would take the same click as the second point too.
    const int state = g_Range_State;
    if (state == 0 && !Rest_Point_First(g_Marker_Click_Pos)) {
        return;
    }
    if (state == 1 && !Rest_Point_Second(g_Marker_Click_Pos)) {
        return;
    }
    if (g_Range_State == 2 && g_Range_End_Index < g_Range_Start_Index) {
        std::swap(g_Range_Start_Index, g_Range_End_Index);
        g_Range_Start = g_Range_Start_Index;
    }
    g_Range_Start_Sample = restPlotSample(g_Range_Start_Index);
    g_Range_End_Sample = restPlotSample(g_Range_End_Index);
    VSDraw1->setAction(platform::Drawing::EndDrawing);
    VSDraw2->setAction(platform::Drawing::EndDrawing);
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

bool graphs::GraphPanel::Rest_Point_First(int pos) {
    if (restPlotTime(pos).isEmpty()) {
        platform::Beep();
        return false;
    }
    const int count = g_Rest_Marker_Count;
    // Label38 holds two captions per range, the start text at 2 * count and the length text right
    // after it: with two ranges made, the third uses 4 and 5. A range beyond kTableRows is still
    // recorded, only without captions.
    if (count < graphs::rest::kTableRows) {
        f.testData().Label38()[2 * count].setCaption(graphs::rest::startText(Label19[1].caption()));
    }
    for (platform::VSDraw* graph : {VSDraw1, VSDraw2}) {
        graph->setPenWidth(1);
        restEdgeLine(graph, pos);
    }
    g_Range_State = 1;
    g_Range_Start_Index = pos;
    g_Range_Start = pos;
    // Reset only now, because the start text above is made from the caption this replaces.
    Label19[1].setCaption(QStringLiteral("休憩範囲 _ 00：00"));
    SSCommand9->setEnabled(false);
    SSCommand4->setCaption(QStringLiteral("中 止"));
    return true;
}

// A second point where no sample is plotted leaves the first one pending; one giving no length
// adds nothing and waits for "中 止".
bool graphs::GraphPanel::Rest_Point_Second(int pos) {
    if (restPlotTime(pos).isEmpty()) {
        platform::Beep();
        return false;
    }
    g_Range_State = 2;
    for (platform::VSDraw* graph : {VSDraw1, VSDraw2}) {
        restEdgeLine(graph, pos);
    }
    g_Range_End_Index = pos;
    VSDraw1->setPenWidth(0);
    VSDraw2->setPenWidth(0);
    // The band is drawn only in the graph that was clicked, while the edge lines go into both.
    if (g_Marker_Click == 1 || g_Marker_Click == 2) {
        restHighlight(g_Marker_Click == 1 ? VSDraw1 : VSDraw2, g_Range_Start_Index,
                      g_Range_End_Index);
    }
    SSCommand9->setEnabled(false);
    SSCommand5[0].setEnabled(false);
    SSCommand5[1].setEnabled(false);
    SSCommand4->setCaption(QStringLiteral("中 止"));
    f.window().setMousePointer(platform::Form::Hourglass);
    // The second click may lie left of the first: 500 then 420 becomes start 420 and end 500. The
    // start and length worked out below rely on this order.
    if (g_Range_End_Index < g_Range_Start_Index) {
        std::swap(g_Range_Start_Index, g_Range_End_Index);
        g_Range_Start = g_Range_Start_Index;
    }
    const QString first = restPlotTime(g_Range_Start_Index);
    const int count = g_Rest_Marker_Count;
    if (count < graphs::rest::kTableRows) {
        f.testData().Label38()[2 * count + 1].setCaption(
            graphs::rest::lengthText(Label19[1].caption()));
    }
    g_Rest_Draw_Count = count + 1;
    const int length =
        graphs::rest::lengthSamples(first, restPlotTime(g_Range_End_Index), g_Sample_Interval);
    const int start = graphs::rest::startSample(g_Sample_Time.asVector(), first,
                                                g_Window_First + g_Window_Samples);
    // With no length, the count and the tables stay as they were and g_Range_State stays 2, so
    // Break_Haba_Set hands further clicks to neither point method.
    if (length == 0) {
        return false;
    }
    // The range tables count from 1. With two ranges made, a start of 300 and a length of 60 put
    // 300 and 360 into slot 3.
    const int made = count + 1;
    g_Rest_Marker_Count = made;
    g_Rest_Marker_Pos = made;
    g_Rest_Marker_Start[std::size_t(made)] = start;
    g_Rest_Marker_End[std::size_t(made)] = start + length;
    const graphs::rest::StepButtons steps = graphs::rest::stepButtonsFor(made);
    Rest_Step_Buttons(steps.back, steps.forward);
    if (start == 0) {
        SSCommand5[1].setEnabled(false);
    }
    graphs::rest::markRange(g_Sample_Spo2_Marked.asWritableVector(), start, start + length,
                            g_Sample_Count);
    g_Range_State = 0;
    Module1::Trend_Graph_Draw();
    Module1::Trend_Marker_Draw();
    // The Borg marks are drawn on a white ground and the markers once more after them; the rest
    // tint is set again at the end.
    if (store::trimBlanks(SSCommand11->caption()) == QStringLiteral("作 成")) {
        Marker_Graphs_Tint(platform::colour::kWhite);
        Module1::Borg_Graph_Draw();
        Module1::Trend_Marker_Draw();
    }
    SSCommand9->setEnabled(true);
    SSCommand4->setCaption(QStringLiteral("設 定"));
    Marker_Graphs_Tint(kRestTint);
    return true;
}

// The ranges, walk stop, rest texts and Borg values of the shown test as it was opened (the test
// in memory), and their marks on the rebuilt window. A recording straight from the download has
// none yet.
void graphs::GraphPanel::Break_Data_Get() {
    if (store::trimBlanks(f.Label23()[5].caption()) ==
        QStringLiteral("〔 ダウンロード ・ データ File 〕")) {
        return;
    }
    g_Rest_Marker_Count = Test_Record.Rest_Marker_Count;
    for (std::size_t n = 1; n <= 10; ++n) {
        g_Rest_Marker_Start[n] = Test_Record.Rest_Marker_Start[n];
        g_Rest_Marker_End[n] = Test_Record.Rest_Marker_End[n];
    }
    g_Walk_Stop_Sample = Test_Record.Walk_Stop_Sample;
    g_Live_Start_Flag = Test_Record.Live_Start_Flag;
    // Two neighbouring texts belong to one range, in the order of Label38, so these ten serve five
    // ranges, while the start and end tables above take ten.
    const std::array<QString*, 10> texts = store::breakTexts(Test_Record);
    for (int i = 0; i <= 9; ++i) {
        f.testData().Label38()[i].setCaption(*texts[std::size_t(i)]);
    }
    for (int i = 0; i <= 74; ++i) {
        f.testData().Text10()[i].setText(analysis::storedBorgBoxText(Test_Record.Borg_Chest, i));
        f.testData().Text14()[i].setText(analysis::storedBorgBoxText(Test_Record.Borg_Legs, i));
    }
    // Built from the globals just filled, so that the marks agree with the tables the editor goes
    // on with.
    graphs::rest::Ranges ranges;
    ranges.count = g_Rest_Marker_Count;
    ranges.start = g_Rest_Marker_Start;
    ranges.end = g_Rest_Marker_End;
    graphs::rest::loadMarks(g_Sample_Spo2_Marked.asWritableVector(), g_Sample_Spo2.asVector(),
                            ranges, g_Window_First + g_Window_Samples, g_Sample_Count);
}
