/*
 * Draws the graph of recovery time against walking distance and fills the table beside it. The
 * surface is scaled in seconds across and metres down, with extents read from the last tick
 * captions in Label74, so distances are turned over before they are drawn. Texts go into the
 * Label25 cells first, and the numbers are read back from them into a CorrelationRun, which the
 * marker step plots. On the way the drawing leaves g_Cmp_Max_Distance and g_Cmp_Max_Time for
 * History_Distance_Axis_Set. Label reads and writes run inside skipOnFailure, so one that fails
 * does not stop the rest.
 */
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/FieldNumbers.h"
#include "common/LauncherRequests.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/CompareSlots.h"
#include "graphs/CorrelationValues.h"
#include "graphs/EvalGraphGlobals.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_CompareGraphs.h"
#include "graphs/RecoveryText.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"

namespace {

using shell::skipOnFailure;

// The cell blocks below start ten apart, so more slots would run one column into the next: slot 10
// of the SpO2 block would be 143, the first distance cell.
constexpr int kCorrelationSlots = 10;
// Lines run this far, past the right or bottom edge of any scale the pickers choose.
constexpr double kCorrelationFar = 1000;

// The cells of slot i in the table beside the graph.
constexpr int correlationSpo2Cell(int i) {
    return 133 + i;
}
constexpr int correlationDistanceCell(int i) {
    return 143 + i;
}
constexpr int correlationDateCellIndex(int i) {
    return 153 + i;
}
constexpr int correlationReferenceCell(int i) {
    return 163 + i;
}
constexpr int correlationPulseCell(int i) {
    return 173 + i;
}

// The values of one drawing, all starting at 0 as the steps that fail leave them.
struct CorrelationRun {
    std::array<int, kCorrelationSlots> distance{};
    std::array<int, kCorrelationSlots> spo2{};
    std::array<int, kCorrelationSlots> pulse{};
    std::array<double, kCorrelationSlots> markerY{};
    double width = 0;
    double height = 0;
    // Distance at the top edge, taken from the caption of tick 11. It is kept apart from height,
    // which is what the surface reports.
    int top = 0;
    // The rest after the walk in seconds; upper and lower are the standard distances in metres.
    int rest = 0;
    int upper = 0;
    int lower = 0;
};

std::uint32_t correlationPalette(const QString& entry) {
    return live::paletteColour(entry);
}

void correlationSwatches(graphs::EvaluationPages& pages) {
    for (int i = 0; i < kCorrelationSlots; ++i) {
        // A slot has two swatches: 59 - i in this page's table, counting down, and 30 + i in the
        // distance page's, counting up. Slot 3 paints 56 and 33.
        const std::uint32_t colour = graphs::compareSlotSwatch(i);
        skipOnFailure([&] { pages.Label21[59 - i].setBackColor(colour); });
        skipOnFailure([&] { pages.Label21[30 + i].setBackColor(colour); });
    }
}

void correlationCaptionColours(graphs::EvaluationPages& pages) {
    // In Label74, 2 to 11 are the distance ticks, 20 to 29 the time ticks and 0 the time unit;
    // Label18[30] is the distance unit.
    const std::uint32_t colour = correlationPalette(g_Graph_Color_36);
    for (const int i :
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 0}) {
        skipOnFailure([&] { pages.Label74[i].setForeColor(colour); });
    }
    skipOnFailure([&] { pages.Label18[30].setForeColor(colour); });
}

// The extents come from the last tick captions; each is read back as the surface holds it.
void correlationScale(graphs::EvaluationPages& pages, platform::VSDraw& g, CorrelationRun& run) {
    // When a setting does not convert, the assignment is not reached and the field stays 0.
    skipOnFailure([&] { run.upper = mainwindow::wholeNumber16(g_Std_Distance_Upper).value(); });
    skipOnFailure([&] { run.lower = mainwindow::wholeNumber16(g_Std_Distance_Lower).value(); });
    skipOnFailure([&] {
        const int extent = graphs::tickCaptionSeconds(pages.Label74[29].caption());
        // An extent that is not positive leaves the surface on the scale it has. A caption read as
        // 540 seconds makes it 540 units wide.
        if (extent > 0) {
            g.setScaleWidth(extent);
        }
    });
    run.width = g.scaleWidth();
    // Minutes become seconds to match the horizontal scale: 3 gives 180.
    skipOnFailure([&] { run.rest = mainwindow::wholeNumber16(g_Post_Rest_Minutes).value() * 60; });
    skipOnFailure([&] {
        run.top = graphs::correlationTopDistance(pages.Label74[11].caption());
        if (run.top > 0) {
            g.setScaleHeight(run.top);
        }
    });
    run.height = g.scaleHeight();
}

void correlationHomePoint(platform::VSDraw& g) {
    g.drawLine(0, 0, 0, 0);
}

// Works from back to front: the filled band, the rest line, the grid and then the standard
// distance lines, so that the fill covers none of them. bandPen sets the outline of the band
// alone; the other lines use width 0.
void correlationFrame(platform::VSDraw& g, const CorrelationRun& run, double bandPen) {
    g.setDrawMode(1);
    g.setPenColor(correlationPalette(g_Graph_Color_14));
    g.setPenStyle(platform::Drawing::Dash);
    g.setPenWidth(bandPen);
    g.setBrushColor(correlationPalette(g_Graph_Color_37));
    g.setBrushStyle(platform::Drawing::SolidFill);
    // Y grows downwards, so the upper standard gives the smaller y. With top 900, upper 500, lower
    // 400 and 180 seconds of rest, the band runs from (0, 400) to (180, 500).
    g.drawRectangle(0, run.top - run.upper, run.rest, run.top - run.lower);

    g.setPenWidth(0);
    g.setPenColor(correlationPalette(g_Graph_Color_24));
    g.setPenStyle(platform::Drawing::Dash);
    g.drawLine(run.rest, 0, run.rest, kCorrelationFar);
    correlationHomePoint(g);

    // A step of 0 gives no spacing for a grid, so 30 m with step number 3 takes its place. Both
    // globals keep these values after the drawing.
    if (g_Dist_Axis_M == 0) {
        g_Dist_Axis_M = 30;
        g_Dist_Axis_Step_No = 3;
    }
    g.setDrawMode(1);
    for (const int y : graphs::correlationGridLines(g_Dist_Axis_M, g.scaleHeight())) {
        // The grey dotted pen is set again on each turn because the short black tick at the left
        // edge changes it. At a width of 540 that tick is 10.8 long.
        g.setPenWidth(0);
        g.setPenColor(platform::colour::kGrey);
        g.setPenStyle(platform::Drawing::Dot);
        g.drawLine(0, y, kCorrelationFar, y);
        g.setPenColor(platform::colour::kBlack);
        g.setPenStyle(platform::Drawing::Solid);
        g.drawLine(0, y, 0.02 * run.width, y);
    }
    correlationHomePoint(g);

    g.setDrawMode(1);
    g.setPenStyle(platform::Drawing::Dash);
    g.setPenWidth(0);
    g.setPenColor(correlationPalette(g_Graph_Color_24));
    for (const int distance : {run.upper, run.lower}) {
        const double y = run.top - distance;
        // Goes from 20 back to the left edge, and lineTo then carries the same dashed line on to
        // the right.
        g.drawLine(20, y, 0, y);
        g.lineTo(kCorrelationFar, y);
    }
    correlationHomePoint(g);
    g.setAction(platform::Drawing::EndDrawing);
}

// Columns are passed as index functions, so one loop can blank the whole table at the start of a
// drawing and the two recovery columns later.
void correlationBlankCells(graphs::EvaluationFrame& f,
                           std::initializer_list<int (*)(int)> columns) {
    for (int i = 0; i < kCorrelationSlots; ++i) {
        for (int (*cell)(int) : columns) {
            skipOnFailure([&] { f.Label25()[cell(i)].setCaption(QString()); });
        }
    }
}

void correlationTimeGrid(platform::VSDraw& g, const CorrelationRun& run) {
    if (g_Dist_Time_Axis_Sec == 0) {
        g_Dist_Time_Axis_Sec = 30;
        g_Dist_Time_Axis_Step_No = 3;
    }
    for (const int x : graphs::correlationGridLines(g_Dist_Time_Axis_Sec, g.scaleWidth())) {
        g.setPenWidth(0);
        g.setPenColor(platform::colour::kGrey);
        g.setPenStyle(platform::Drawing::Dot);
        g.drawLine(x, 0, x, kCorrelationFar);
        g.setPenColor(platform::colour::kBlack);
        g.setPenStyle(platform::Drawing::Solid);
        // The tick rises from the bottom edge by 4% of the height: at 900 it goes from 900 to 864.
        g.drawLine(x, run.height, x, 0.96 * run.height);
    }
    correlationHomePoint(g);
}

// Slot 0 is the shown test, read from the captions its analysis wrote.
void correlationShownDistances(graphs::EvaluationFrame& f) {
    skipOnFailure([&f] {
        const QString header = f.Label11()[4].caption().trimmed();
        // Drops the first six characters of the heading and keeps what follows; a shorter heading
        // gives an empty date.
        g_Hist_Test_Date[0] = header.mid(6).trimmed();
    });
    skipOnFailure([] { g_Hist_Walk_Dist[0] = launcher::Label17()[40].caption().trimmed(); });
    skipOnFailure([] { g_Hist_Ref_Dist[0] = launcher::Label17()[85].caption().trimmed(); });
}

// Writes the cells first and then takes the numbers back from them, so the graph plots what the
// table shows. A slot whose distance comes back as 0 loses its distance and reference texts but
// keeps its date cell. That 0 also keeps the slot out of the recovery cells and the markers.
void correlationDistances(graphs::EvaluationFrame& f, CorrelationRun& run) {
    for (int i = 0; i < kCorrelationSlots; ++i) {
        const auto s = std::size_t(i);
        skipOnFailure([&] {
            f.Label25()[correlationDateCellIndex(i)].setCaption(
                graphs::correlationDateCell(g_Hist_Test_Date[s]));
        });
        skipOnFailure([&] {
            // An empty history entry still gets the unit, which leaves a bare " m" for the second
            // loop to clear when it reads as 0.
            f.Label25()[correlationDistanceCell(i)].setCaption(g_Hist_Walk_Dist[s].trimmed() +
                                                               QStringLiteral(" m"));
        });
        skipOnFailure([&] {
            f.Label25()[correlationReferenceCell(i)].setCaption(g_Hist_Ref_Dist[s].trimmed() +
                                                                QStringLiteral(" m"));
        });
    }
    // Reset on each drawing, so that a longer walk from an earlier selection does not hold the
    // axis wide.
    g_Cmp_Max_Distance = 0;
    for (int i = 0; i < kCorrelationSlots; ++i) {
        // A reference into the run, so a cell that fails to parse keeps the 0 it started with.
        int& d = run.distance[std::size_t(i)];
        skipOnFailure([&] {
            d = graphs::correlationCellDistance(f.Label25()[correlationDistanceCell(i)].caption());
        });
        if (d > g_Cmp_Max_Distance) {
            g_Cmp_Max_Distance = d;
        }
        if (d == 0) {
            skipOnFailure([&] { f.Label25()[correlationDistanceCell(i)].setCaption(QString()); });
            skipOnFailure([&] { f.Label25()[correlationReferenceCell(i)].setCaption(QString()); });
        }
    }
}

// The seconds of a recovery cell; a cell without a time keeps its mark or blanks.
int correlationRecovery(platform::Label& cell) {
    const int seconds = graphs::recoverySeconds(cell.caption());
    // Both recovery columns share this maximum. It moves when a time plus a tenth passes it, so
    // 100 seconds is compared as 110; a cell without a time compares as 0 and cannot raise it.
    if (seconds * 1.1 > g_Cmp_Max_Time) {
        g_Cmp_Max_Time = graphs::correlationTimeMargin(seconds);
    }
    if (seconds != 0) {
        return seconds;
    }
    const graphs::CorrelationMark mark = graphs::correlationMark(cell.caption());
    if (!mark.keepText) {
        cell.setCaption(QString());
    }
    // These seconds can place a marker although they took no part in the maximum above.
    return mark.seconds;
}

// Needs run.distance, so correlationDistances must come first: a slot without a distance is passed
// over and its two cells stay blank. Slot 0 is refreshed from the shown test's captions before the
// cells are written.
void correlationRecoveries(graphs::EvaluationFrame& f, CorrelationRun& run) {
    correlationBlankCells(f, {correlationSpo2Cell, correlationPulseCell});
    skipOnFailure([&] { g_Hist_Spo2_Recovery[0] = f.Label17()[19].caption().trimmed(); });
    skipOnFailure([&] { g_Hist_Pulse_Recovery[0] = f.Label17()[20].caption().trimmed(); });
    for (int i = 0; i < kCorrelationSlots; ++i) {
        if (run.distance[std::size_t(i)] == 0) {
            continue;
        }
        skipOnFailure([&] {
            f.Label25()[correlationSpo2Cell(i)].setCaption(g_Hist_Spo2_Recovery[std::size_t(i)]);
        });
        skipOnFailure([&] {
            f.Label25()[correlationPulseCell(i)].setCaption(g_Hist_Pulse_Recovery[std::size_t(i)]);
        });
    }
    g_Cmp_Max_Time = 0;
    for (int i = 0; i < kCorrelationSlots; ++i) {
        const auto s = std::size_t(i);
        skipOnFailure(
            [&] { run.spo2[s] = correlationRecovery(f.Label25()[correlationSpo2Cell(i)]); });
        skipOnFailure(
            [&] { run.pulse[s] = correlationRecovery(f.Label25()[correlationPulseCell(i)]); });
    }
}

// Filled circles at the SpO2 recovery, filled squares at the PR recovery, at each distance.
void correlationMarkers(platform::VSDraw& g, const CorrelationRun& run) {
    // Half sizes are shares of the scale, so a marker keeps its size on the surface when the axes
    // change. At 540 by 900, w is 6.912 and h is 17.1.
    const double h = g.scaleHeight() * 0.02 * 0.95;
    const double w = g.scaleWidth() * 0.016 * 0.8;
    g.setBrushStyle(platform::Drawing::SolidFill);
    for (int t = 0; t < kCorrelationSlots; ++t) {
        const auto s = std::size_t(t);
        g.setPenWidth(0);
        g.setPenColor(correlationPalette(g_Graph_Color_28));
        g.setPenStyle(platform::Drawing::Solid);
        g.setBrushColor(graphs::compareSlotFill(t, g_Graph_Color_28));
        // A 0 stands for no value, so a test needs both a recovery time and a distance to get a
        // marker.
        if (run.spo2[s] != 0 && run.distance[s] != 0) {
            g.drawEllipse(run.spo2[s] - w, run.markerY[s] - h, run.spo2[s] + w, run.markerY[s] + h);
        }
    }
    // The solid pen style is still the one the first loop set. Squares come second and so lie over
    // any circle they meet.
    g.setPenWidth(0);
    g.setPenColor(correlationPalette(g_Graph_Color_27));
    for (int t = 0; t < kCorrelationSlots; ++t) {
        const auto s = std::size_t(t);
        g.setBrushColor(graphs::compareSlotFill(t, g_Graph_Color_27));
        if (run.pulse[s] != 0 && run.distance[s] != 0) {
            g.drawRectangle(run.pulse[s] - w, run.markerY[s] - h, run.pulse[s] + w,
                            run.markerY[s] + h);
        }
    }
}

}  // namespace

// Recovery time against walking distance for the shown test and up to nine past tests, inside
// the band of the standard distances and the post-walk rest, with the table beside it.
void graphs::EvaluationPages::History_Distance_Graph() {
    Module1::Graph_Colour_Set();
    correlationSwatches(*this);
    correlationCaptionColours(*this);
    const double bandPen = g_Print_Drawing == 1 ? g_Print_Line_Width : 0;

    platform::VSDraw& g = VSDraw6[1];
    CorrelationRun run;
    g.setAction(platform::Drawing::BeginDrawing);
    // Must come before the frame and the grids, which place their lines by the extents it reads.
    correlationScale(*this, g, run);
    correlationFrame(g, run, bandPen);

    correlationBlankCells(f,
                          {correlationSpo2Cell, correlationDistanceCell, correlationDateCellIndex,
                           correlationReferenceCell, correlationPulseCell});
    correlationTimeGrid(g, run);
    correlationShownDistances(f);
    correlationDistances(f, run);
    if (g_Data_File_Invalid != 1) {
        for (int i = 0; i < kCorrelationSlots; ++i) {
            const auto s = std::size_t(i);
            if (run.distance[s] != 0) {
                // With a height of 900, a distance of 420 lies at y 480. Slots without a distance
                // keep 0, and correlationMarkers passes over them.
                run.markerY[s] = run.height - run.distance[s];
            }
        }
    }
    g.setAction(platform::Drawing::EndDrawing);

    skipOnFailure([&] {
        Label18[24].setCaption(QStringLiteral("歩行後 安静時間 ： ") + g_Post_Rest_Minutes +
                               QStringLiteral(" 分"));
    });
    correlationRecoveries(f, run);
    g.setAction(platform::Drawing::EndDrawing);
    // With an invalid data file the table is still filled and the maxima are still set, but no
    // markers are drawn.
    if (g_Data_File_Invalid != 1) {
        correlationMarkers(g, run);
    }
    g.setAction(platform::Drawing::EndDrawing);
}
