/*
 * Draws walking distances and reference distances by test slot and fills the table beside them.
 * The surface takes its height from the top tick caption, and each distance is placed by
 * subtracting it from that height. Slot 0 of the g_Hist arrays is refreshed from the result
 * captions first, then all slots are handed as text to refDistanceTable, whose rows feed both the
 * table cells and the two series. Its largest distance goes to g_Cmp_Max_Distance after this run's
 * axis is already set.
 */
#include <cstdint>
#include <optional>

#include "common/CompareGlobals.h"
#include "common/LauncherRequests.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/RefDistanceTable.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/CompareSlots.h"
#include "graphs/EvalGraphGlobals.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_CompareGraphs.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/TimeText.h"

namespace {

using graphs::kRefDistanceSlots;

constexpr std::uint32_t kRefGraphGrey = 0x808080;
constexpr std::uint32_t kRefGraphCircleEdge = 0x404040;
constexpr double kRefGraphWidth = 940;
// Past the scale width of 940, so that lines run out to the right edge.
constexpr double kRefGraphLineEnd = 1000;
constexpr double kRefGraphMarkHalf = 12;
// Half the height of a mark as a share of the axis height, so marks keep their look when the axis
// changes: a height of 600 gives 12 units each way.
constexpr double kRefGraphMarkRise = 0.02;
constexpr int kRefGraphDefaultStep = 30;
constexpr int kRefGraphDefaultStepNo = 3;

// Called once for each of the two limits; text that holds no whole number draws nothing. On a
// height of 600 a limit of 450 m is drawn at 600 - 450 = 150 from the top.
void refGraphStandardLine(platform::VSDraw& graph, double height, const QString& metres) {
    const std::optional<int> value = graphs::refDistanceWhole(store::trimBlanks(metres));
    if (!value) {
        return;
    }
    graph.setPenWidth(0);
    graph.setPenColor(live::paletteColour(g_Graph_Color_24));
    graph.setPenStyle(platform::Drawing::Dash);
    graph.drawLine(20, height - *value, 0, height - *value);
    graph.lineTo(kRefGraphLineEnd, height - *value);
    // Leaves the current point at the origin, so a later lineTo does not start from the end of
    // this line.
    graph.drawLine(0, 0, 0, 0);
}

void refGraphGrid(platform::VSDraw& graph) {
    // With a step of 0 there would be no grid to space out, so the default goes into the globals
    // and is kept for later runs.
    if (g_Ref_Dist_Axis_M == 0) {
        g_Ref_Dist_Axis_M = kRefGraphDefaultStep;
        g_Ref_Dist_Axis_Step_No = kRefGraphDefaultStepNo;
    }
    const int step = g_Ref_Dist_Axis_M;
    for (int k = 1;; ++k) {
        const double y = k * step;
        graph.setPenColor(kRefGraphGrey);
        graph.setPenStyle(platform::Drawing::Dot);
        graph.setPenWidth(0);
        graph.drawLine(0, y, 0, y);
        graph.lineTo(kRefGraphLineEnd, y);
        graph.setPenColor(platform::colour::kBlack);
        graph.setPenStyle(platform::Drawing::Solid);
        graph.drawLine(0, y, 0, y);
        graph.lineTo(20, y);
        graph.drawLine(0, 0, 0, 0);
        // Checked after drawing, so at least one line appears and a step of 0 or less ends the
        // loop there. With a step of 50 and a height of 450 the lines run from 50 to 400, because
        // 450 > 450 fails at k = 8.
        if (step <= 0 || !(graph.scaleHeight() > (k + 1) * step)) {
            return;
        }
    }
}

// Sets what both series have in common. The pen colour is left to the caller, as boxes and circles
// have different edges.
void refGraphMarkStyle(platform::VSDraw& graph, int slot) {
    graph.setPenWidth(0);
    graph.setBrushStyle(platform::Drawing::SolidFill);
    graph.setBrushColor(graphs::compareSlotFill(slot, g_Graph_Color_27));
}

// Each box follows the line that reaches it; a slot without a distance breaks the line.
void refGraphWalkSeries(platform::VSDraw& graph, const graphs::RefDistanceTable& table,
                        int height) {
    const double rise = kRefGraphMarkRise * height;
    bool newLine = true;
    for (int i = 0; i < kRefDistanceSlots; ++i) {
        // With the flag at 1 the function returns at slot 0, before anything is drawn.
        if (g_Data_File_Invalid == 1) {
            return;
        }
        refGraphMarkStyle(graph, i);
        graph.setPenColor(platform::syscolor::kWindowText);
        const int metres = table.rows[i].walkM;
        // A distance of 0 stands for no value. For walks of 400, 0, 420 and 430 the first box
        // stands alone, the third slot starts a new line and the fourth is joined to it.
        if (metres == 0) {
            newLine = true;
            continue;
        }
        const double x = graphs::compareSlotX(i);
        const double y = height - metres;
        // A new line begins with a zero-length one, which sets the point the next lineTo runs
        // from.
        if (newLine) {
            graph.drawLine(x, y, x, y);
        } else {
            graph.lineTo(x, y);
        }
        newLine = false;
        graph.drawRectangle(x - kRefGraphMarkHalf, y - rise, x + kRefGraphMarkHalf, y + rise);
    }
}

// The circles are not joined, so a slot that is left out needs no line break.
void refGraphRefSeries(platform::VSDraw& graph, const graphs::RefDistanceTable& table, int height) {
    const double rise = kRefGraphMarkRise * height;
    for (int i = 0; i < kRefDistanceSlots; ++i) {
        if (g_Data_File_Invalid == 1) {
            return;
        }
        refGraphMarkStyle(graph, i);
        graph.setPenColor(kRefGraphCircleEdge);
        const graphs::RefDistanceRow& row = table.rows[i];
        // A reference is shown only beside a walk, so a slot lacking either distance gets no
        // circle and no range.
        if (row.walkM == 0 || row.refM == 0) {
            continue;
        }
        const double x = graphs::compareSlotX(i);
        const double y = height - row.refM;
        // The range reaches rangeM to both sides of the reference: with a height of 600, a
        // reference of 500 and a range of 50 it runs from 50 to 150 around y = 100. The circle
        // comes afterwards, and its solid fill covers the middle of the line.
        graph.drawLine(x, y - row.rangeM, x, y + row.rangeM);
        graph.drawEllipse(x - kRefGraphMarkHalf, y - rise, x + kRefGraphMarkHalf, y + rise);
    }
}

void refGraphFoot(platform::VSDraw& graph, int height) {
    graph.setAction(platform::Drawing::EndDrawing);
    graph.drawLine(0, 0, 0, 0);
    graphs::drawColumnFeet(graph, height);
    graph.setAction(platform::Drawing::EndDrawing);
}

// Gathers the slots as they stand, so slot 0 has to be refreshed before the call.
graphs::RefDistanceTexts refGraphTexts() {
    graphs::RefDistanceTexts texts;
    for (int i = 0; i < kRefDistanceSlots; ++i) {
        texts.dates[i] = g_Hist_Test_Date[i];
        texts.walks[i] = g_Hist_Walk_Dist[i];
        texts.refs[i] = g_Hist_Ref_Dist[i];
        texts.achievements[i] = g_Hist_Achievement[i];
    }
    texts.walkMinutes = g_Walk_Minutes;
    return texts;
}

void refGraphFillTable(graphs::EvaluationFrame& f, const graphs::RefDistanceTable& table) {
    for (int i = 0; i < kRefDistanceSlots; ++i) {
        const graphs::RefDistanceRow& row = table.rows[i];
        // The first number of each pair is the cell of slot 0. With ten slots the blocks 19 to 28
        // and 83 to 132 stay clear of Label25[31], which the lap page writes, and of 32 to 81,
        // which belong to the recovery table.
        const std::pair<int, const QString*> cells[] = {{103, &row.date},       {93, &row.walk},
                                                        {83, &row.achievement}, {113, &row.ref},
                                                        {123, &row.perMinute},  {19, &row.perHour}};
        for (const auto& [first, caption] : cells) {
            shell::skipOnFailure([&] { f.Label25()[first + i].setCaption(*caption); });
        }
    }
}

}  // namespace

// The shown test and up to nine past tests: walking distance as joined boxes, the reference as
// a circle with its range, on the distance axis of the last pick; also the table beside it and
// the largest distance the next pick must show.
void graphs::EvaluationPages::History_RefDistance_Graph() {
    Module1::Graph_Colour_Set();
    for (int i = 0; i < kRefDistanceSlots; ++i) {
        // The swatches here start at Label21[30]; those of the recovery page start at 40, and both
        // take their colours from compareSlotSwatch, so a slot looks the same on both pages.
        shell::skipOnFailure([&] { Label21[30 + i].setBackColor(graphs::compareSlotSwatch(i)); });
    }
    const std::uint32_t captions = live::paletteColour(g_Graph_Color_36);
    for (int k = 2; k <= 11; ++k) {
        shell::skipOnFailure([&] { Label73[k].setForeColor(captions); });
    }
    shell::skipOnFailure([&] { Label18[84].setForeColor(captions); });

    platform::VSDraw& graph = VSDraw6[2];
    graph.setAction(platform::Drawing::BeginDrawing);
    graph.setPenColor(kRefGraphGrey);
    graph.setDrawMode(1);
    graph.setPenWidth(0);
    shell::skipOnFailure([&] {
        // A top caption without a whole number keeps the scale height from before, and the height
        // is read back below so that it fits either case.
        if (const std::optional<int> top = graphs::refDistanceWhole(Label73[11].caption())) {
            graph.setScaleHeight(*top);
        }
    });
    const int height = static_cast<int>(graph.scaleHeight());
    graph.setScaleWidth(kRefGraphWidth);
    graph.setPenStyle(platform::Drawing::Dash);
    graph.setDrawMode(1);

    refGraphStandardLine(graph, height, g_Std_Distance_Upper);
    refGraphStandardLine(graph, height, g_Std_Distance_Lower);
    graph.setAction(platform::Drawing::EndDrawing);
    graph.setPenStyle(platform::Drawing::Solid);
    refGraphGrid(graph);

    shell::skipOnFailure(
        [&] { g_Hist_Test_Date[0] = f.Label11()[4].caption().trimmed().mid(6).trimmed(); });
    // The three captions share one guard: if one fails, those after it are not read and keep their
    // old text, while those before it are already replaced.
    shell::skipOnFailure([&] {
        const auto& results = launcher::Label17();
        g_Hist_Walk_Dist[0] = results[40].caption().trimmed();
        g_Hist_Ref_Dist[0] = results[85].caption().trimmed();
        g_Hist_Achievement[0] = results[86].caption().trimmed();
    });
    const graphs::RefDistanceTable table = graphs::refDistanceTable(refGraphTexts());
    refGraphFillTable(f, table);
    g_Cmp_Max_Distance = table.maxDistance;

    // The order decides what lies on top: the references are drawn after the boxes and so cover
    // them where the two meet.
    refGraphWalkSeries(graph, table, height);
    graph.setAction(platform::Drawing::EndDrawing);
    graph.drawLine(0, 0, 0, 0);
    refGraphRefSeries(graph, table, height);
    shell::skipOnFailure([&] { graphs::drawTestNumbers(f.VSDraw7()[5], 0); });
    refGraphFoot(graph, height);
}
