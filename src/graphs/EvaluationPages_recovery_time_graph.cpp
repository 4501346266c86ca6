/*
 * Draws the recovery times of up to ten tests as two joined series and writes the same tests into
 * the table beside them. The axis height comes from the tick-9 caption and must be set before
 * anything is placed, as each position is worked out from it. The shown test is first copied into
 * slot 0 of the g_Hist arrays; all slots then go through recoveryTimeValues, whose result feeds
 * the table, the two series and g_Cmp_Max_Time. Small steps run under skipOnFailure, so one that
 * fails leaves the others to go on.
 */
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/FieldNumbers.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/CompareSlots.h"
#include "graphs/EvalGraphGlobals.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_CompareGraphs.h"
#include "graphs/RecoveryText.h"
#include "graphs/RecoveryTimeValues.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"

namespace {

constexpr std::uint32_t kRecoveryGraphGrey = platform::colour::kGrey;
constexpr double kRecoveryGraphScaleWidth = 940;
// Lies beyond the scale width of 940, so lines across reach the right edge.
constexpr double kRecoveryLineEnd = 1000;
constexpr double kRecoveryMarkHalfWidth = 12;
constexpr int kRecoveryDefaultStep = 30;
constexpr int kRecoveryDefaultStepNo = 3;

std::uint32_t recoveryEntry(const QString& entry) {
    return live::paletteColour(entry);
}

// The indexes are those given out by makeRecoveryPage: swatches from Label21[40], ticks in
// Label72[2] to [11], and the two axis titles in Label18[13] and [85].
void recoveryColours(graphs::EvaluationPages& pages) {
    for (int i = 0; i < graphs::kRecoverySlots; ++i) {
        shell::skipOnFailure(
            [&] { pages.Label21[40 + i].setBackColor(graphs::compareSlotSwatch(i)); });
    }
    const std::uint32_t captions = recoveryEntry(g_Graph_Color_36);
    for (int i = 2; i <= 11; ++i) {
        shell::skipOnFailure([&] { pages.Label72[i].setForeColor(captions); });
    }
    for (const int i : {13, 85}) {
        shell::skipOnFailure([&] { pages.Label18[i].setForeColor(captions); });
    }
}

// The time axis runs from 0 s at the bottom edge to the tick-9 caption's time at the top.
int recoveryExtents(graphs::EvaluationPages& pages, platform::VSDraw& graph) {
    // Stays 0 when the caption cannot be read, and the scale height is then set from that 0.
    int end = 0;
    shell::skipOnFailure([&] { end = graphs::tickCaptionSeconds(pages.Label72[11].caption()); });
    graph.setScaleHeight(end);
    // Read back from the surface as a whole number; the rest line and both series subtract from
    // this one value, so they share the same bottom edge.
    const int height = static_cast<int>(graph.scaleHeight());
    graph.setScaleWidth(kRecoveryGraphScaleWidth);
    graph.setPenStyle(platform::Drawing::Dash);
    graph.setDrawMode(1);
    return height;
}

// A rest time that is no whole number draws no line.
void recoveryRestLine(platform::VSDraw& graph, int height) {
    const std::optional<int> minutes = mainwindow::wholeNumber16(g_Post_Rest_Minutes);
    if (!minutes) {
        return;
    }
    // Positions count down from the top, so a time is taken off the height. With a height of 600
    // and 3 minutes the line stands at 600 - 180 = 420.
    const double y = height - *minutes * 60;
    graph.setPenWidth(0);
    graph.setPenColor(recoveryEntry(g_Graph_Color_24));
    graph.setPenStyle(platform::Drawing::Dash);
    // The short piece ends at the left edge and leaves the current point there for the long line
    // across.
    graph.drawLine(20, y, 0, y);
    graph.lineTo(kRecoveryLineEnd, y);
}

// Dotted lines across at every step, measured from the top, with a short solid mark at the left.
void recoveryGrid(platform::VSDraw& graph) {
    // A step of 0 would leave the grid without spacing, so the default is stored in the globals as
    // well as used here.
    if (g_Time_Axis_Sec == 0) {
        g_Time_Axis_Sec = kRecoveryDefaultStep;
        g_Time_Axis_Step_No = kRecoveryDefaultStepNo;
    }
    const int step = g_Time_Axis_Sec;
    for (int k = 1;; ++k) {
        // Working in double keeps the product clear of integer overflow for a large step.
        const double y = double(k) * step;
        graph.setPenColor(kRecoveryGraphGrey);
        graph.setPenStyle(platform::Drawing::Dot);
        graph.setPenWidth(0);
        graph.drawLine(0, y, kRecoveryLineEnd, y);
        graph.setPenColor(platform::colour::kBlack);
        graph.setPenStyle(platform::Drawing::Solid);
        graph.drawLine(0, y, 20, y);
        // The test follows the drawing, so one line is drawn even for a step of 0 or less. With a
        // step of 30 and a height of 270 the lines stand at 30 to 240: at k = 8 the next one would
        // be at 270, on the edge, and the loop stops. The lines meet the tick captions when the
        // height is a whole multiple of the step.
        if (step <= 0 || graph.scaleHeight() <= double(k + 1) * step) {
            break;
        }
    }
}

// Slot 0 is the shown test, taken from its result captions on every run.
void recoveryShownTest(graphs::EvaluationFrame& f) {
    shell::skipOnFailure(
        [&] { g_Hist_Test_Date[0] = f.Label11()[4].caption().trimmed().mid(6).trimmed(); });
    const std::pair<std::array<QString, 31>*, int> results[] = {{&g_Hist_Spo2_Recovery, 19},
                                                                {&g_Hist_Pulse_Recovery, 20},
                                                                {&g_Hist_Spo2_Ref_Pair, 34},
                                                                {&g_Hist_Pulse_Ref_Pair, 35}};
    // Each caption is read on its own, so one that fails leaves the old text in slot 0 of its
    // array and the other three are still refreshed.
    for (const auto& [array, label] : results) {
        shell::skipOnFailure([&] { (*array)[0] = f.Label17()[label].caption().trimmed(); });
    }
}

// Writes every slot, filled or not, so a row that has no test now does not go on showing the text
// of an earlier run. The index starts match the firstCell values in the page layout.
void recoveryTable(graphs::EvaluationFrame& f, const graphs::RecoveryTimeValues& values) {
    for (int i = 0; i < graphs::kRecoverySlots; ++i) {
        const graphs::RecoveryRow& row = values.rows.at(std::size_t(i));
        const std::pair<int, const QString*> cells[] = {{52 + i, &row.date},
                                                        {62 + i, &row.spo2Time},
                                                        {42 + i, &row.spo2Pair},
                                                        {72 + i, &row.pulseTime},
                                                        {32 + i, &row.pulsePair}};
        for (const auto& [index, text] : cells) {
            shell::skipOnFailure([&] { f.Label25()[index].setCaption(*text); });
        }
    }
}

enum class RecoveryMark { Circle, Box };

// The circle series sets its own pen colour at each point; the box series draws with the pen the
// caller has set. Half the mark height is 2 percent of the axis, so marks look equally tall on any
// axis: 0.02 * 600 = 12 units up and down.
void recoverySeries(platform::VSDraw& graph, const graphs::RecoverySeries& series,
                    RecoveryMark mark, int height) {
    const double half = 0.02 * height;
    for (const graphs::RecoveryPoint& point : graphs::recoveryPoints(series)) {
        const double x = graphs::compareSlotX(point.slot);
        // A time of 150 s on a height of 600 gives 450, which is 150 above the bottom edge.
        const double y = height - point.seconds;
        graph.setPenWidth(0);
        if (mark == RecoveryMark::Circle) {
            graph.setPenColor(recoveryEntry(g_Graph_Color_28));
            graph.setBrushColor(graphs::compareSlotFill(point.slot, g_Graph_Color_28));
        } else {
            graph.setBrushColor(graphs::compareSlotFill(point.slot, g_Graph_Color_27));
        }
        // A zero-length line moves the current point without joining it to the point before, which
        // leaves a gap in the series.
        if (point.startsLine) {
            graph.drawLine(x, y, x, y);
        } else {
            graph.lineTo(x, y);
        }
        if (mark == RecoveryMark::Circle) {
            graph.drawEllipse(x - kRecoveryMarkHalfWidth, y - half, x + kRecoveryMarkHalfWidth,
                              y + half);
        } else {
            graph.drawRectangle(x - kRecoveryMarkHalfWidth, y - half, x + kRecoveryMarkHalfWidth,
                                y + half);
        }
    }
}

void recoveryColumnMarks(platform::VSDraw& graph) {
    graph.setAction(platform::Drawing::EndDrawing);
    graphs::drawColumnFeet(graph, graph.scaleHeight());
    graph.setAction(platform::Drawing::EndDrawing);
}

}  // namespace

// The SpO2 and PR recovery times of the shown test and the past tests, one column each, against
// the post-walk rest; fills the table beside it and finds the largest time the axis must show.
void graphs::EvaluationPages::History_Time_Graph() {
    Module1::Graph_Colour_Set();
    recoveryColours(*this);
    platform::VSDraw* graph = &VSDraw6[0];
    graph->setAction(platform::Drawing::BeginDrawing);
    graph->setPenColor(kRecoveryGraphGrey);
    graph->setDrawMode(1);
    graph->setPenWidth(0);
    const int height = recoveryExtents(*this, *graph);
    recoveryRestLine(*graph, height);
    recoveryGrid(*graph);
    shell::skipOnFailure([&] {
        Label18[18].setCaption(QStringLiteral("歩行後 安静時間 ： ") + g_Post_Rest_Minutes +
                               QStringLiteral(" 分"));
    });
    // Must come before the slots are gathered below, or slot 0 would still hold the test of an
    // earlier run.
    recoveryShownTest(f);
    std::array<graphs::RecoveryRow, graphs::kRecoverySlots> tests;
    for (int i = 0; i < graphs::kRecoverySlots; ++i) {
        const std::size_t n = std::size_t(i);
        tests.at(n) = {g_Hist_Test_Date.at(n), g_Hist_Spo2_Recovery.at(n),
                       g_Hist_Spo2_Ref_Pair.at(n), g_Hist_Pulse_Recovery.at(n),
                       g_Hist_Pulse_Ref_Pair.at(n)};
    }
    const graphs::RecoveryTimeValues values = graphs::recoveryTimeValues(tests);
    recoveryTable(f, values);
    // Set whether or not the series are drawn. The axis of this run is already fixed by now, so
    // the value can matter only to a later choice of step.
    g_Cmp_Max_Time = values.maxSeconds;
    // A flag of 1 leaves out both series, but the table, grid and test numbers are still produced.
    if (g_Data_File_Invalid != 1) {
        recoverySeries(*graph, values.spo2, RecoveryMark::Circle, height);
        graph->setPenWidth(0);
        // The pen for the boxes and their joining lines, since recoverySeries sets none for them.
        graph->setPenColor(recoveryEntry(g_Graph_Color_31));
        recoverySeries(*graph, values.pulse, RecoveryMark::Box, height);
    }
    graphs::drawTestNumbers(f.VSDraw7()[6], 10);
    recoveryColumnMarks(*graph);
}
