/*
 * Draws the laps of the compared tests into the lap graph, either as lap times or as speeds.
 * lapCompareGraphs gathers the settings in a LapCmpPass, fixes the speed scale if speeds are
 * shown, and then draws the slots in ascending order. Just before the highlighted slot it lays
 * down the grid, the standard line and the shown test's reference line. Every lap gets its height
 * from lapCmpY, which divides speeds by the scale top, so the scale has to be known before the
 * first line is drawn.
 */
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/FieldNumbers.h"
#include "common/LapTableRules.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/EvaluationPages.h"
#include "graphs/LapCompareRules.h"
#include "graphs/LapGlobals.h"
#include "graphs/LapPlotRules.h"
#include "graphs/LapRun.h"
#include "graphs/LapSpeedScale.h"
#include "platform/Colors.h"
#include "platform/VSDraw.h"
#include "store/ParamGlobals.h"
#include "store/TimeText.h"

// The lines of the compared tests never touch the lap entries: they hold the shown test's own
// laps, which the next run reads back as its laps, its averages and its distance.
namespace {

using platform::Drawing;
using platform::VSDraw;

using LapLengths = std::array<std::optional<int>, 31>;

// One run of the comparison: the surface, the walk and, for speeds, the scale and the shown
// test's lap lengths.
struct LapCmpPass {
    // The references point at the caller's page, surface and run, so a pass must not outlive the
    // call that made it.
    graphs::EvaluationPages& pages;
    VSDraw& g;
    graphs::LapRun& run;
    int walkSeconds = 0;
    bool speeds = false;
    bool metresPerMinute = true;
    // Stays 0 for lap times; it is used as a divisor for speeds only, after lapCmpSpeedScale has
    // set it.
    double scaleTop = 0;
    // Indexed by lap number, so element 0 is unused. It is filled for speeds only.
    LapLengths shownLengths{};
};

// Each test's laps are as long as the course it was walked on: a compared test's course is the
// one its record holds, the shown test's the one its lap table shows.
LapLengths lapCmpSlotLengths(const LapCmpPass& p, int slot) {
    // Any slot outside 1 to 10 falls back to the shown test's lengths, which can differ from lap
    // to lap.
    if (slot < 1 || slot > 10) {
        return p.shownLengths;
    }
    LapLengths lengths{};
    // One course length serves all laps of the test. If it cannot be read, all laps are left
    // without a length and lapCmpSpeed keeps its last speed.
    lengths.fill(mainwindow::wholeNumber16(store::trimBlanks(g_Lap_Length_Table.at(slot))));
    return lengths;
}

void lapCmpShow(platform::ControlArray<platform::Label>& labels, int index, bool shown) {
    shell::skipOnFailure([&] { labels[index].setVisible(shown); });
}

void lapCmpEnable(graphs::EvaluationPages& pages, int index, bool enabled) {
    shell::skipOnFailure([&] { pages.Command17[index].setEnabled(enabled); });
}

// The lap-time axis captions for lap times, the speed axis captions for speeds.
void lapCmpPageSetUp(graphs::EvaluationPages& pages, bool speeds) {
    // Button 22 goes with speeds, buttons 1 and 2 with lap times, so the two groups are never
    // enabled together here.
    lapCmpEnable(pages, 22, speeds);
    lapCmpEnable(pages, 1, !speeds);
    lapCmpEnable(pages, 2, !speeds);
    for (int i = 71; i <= 81; ++i) {
        lapCmpShow(pages.Label18, i, speeds);
    }
    for (int i = 2; i <= 12; ++i) {
        lapCmpShow(pages.Label18, i, !speeds);
    }
}

// Returns the slot's seconds by lap number and marks the laps whose time cannot be read. Such a
// lap and one that reads as 0 both give 0 seconds; only noTime tells them apart.
std::array<int, 31> lapCmpSlotSeconds(int slot, std::array<bool, 31>& noTime) {
    std::array<int, 31> seconds{};
    for (int lap = 1; lap <= graphs::kLapCount; ++lap) {
        const std::optional<int> sec = graphs::lapTableSeconds(g_Lap_Time_Table.at(slot).at(lap));
        noTime.at(lap) = !sec;
        seconds.at(lap) = sec.value_or(0);
    }
    return seconds;
}

// The speed of a lap in the unit shown; a lap whose length cannot be read keeps the speed of
// the lap before, as the page has always computed it.
double lapCmpSpeed(LapCmpPass& p, const LapLengths& lengths, int lap, int seconds) {
    // The last speed is kept in run, so the laps of a test must be passed in ascending order for
    // the fallback to mean the lap before. Both units are stored together: 90 m/min is kept as 5.4
    // km/h.
    const std::optional<int> length = lengths.at(lap);
    if (length) {
        if (const std::optional<double> mmin = graphs::lapSpeed(*length, seconds, true)) {
            p.run.Lap_Mmin = *mmin;
            p.run.Lap_Kmh = *mmin * 60 / 1000;
        }
    }
    return p.metresPerMinute ? p.run.Lap_Mmin : p.run.Lap_Kmh;
}

// Turns a lap into a y position, measured downward from the upper edge, so longer times and higher
// speeds both lie higher on the graph.
double lapCmpY(LapCmpPass& p, const LapLengths& lengths, int lap, int seconds) {
    const double top = p.run.Lap_Axis_Top;
    if (!p.speeds) {
        // One unit is one second: with a top of 200 and an axis zero of 0, a lap of 45 s lies at
        // 155.
        return top - p.run.Lap_Axis_Zero - seconds;
    }
    // Speeds are scaled to the axis: with a top of 200 and a scale top of 100, a speed of 75 is
    // 150 units high and lies at 50 when the axis zero is 0.
    const double height = top * lapCmpSpeed(p, lengths, lap, seconds) / p.scaleTop;
    return top - (height + p.run.Lap_Axis_Zero);
}

// Joins the laps that lapPlotSteps selects and puts a marker on each: ovals for speeds, rectangles
// for lap times.
void lapCmpLine(LapCmpPass& p, const LapLengths& lengths, const std::array<int, 31>& seconds,
                const std::array<bool, 31>& breaks, double halfWidth, double halfHeight) {
    for (const graphs::LapPlotStep& step : graphs::lapPlotSteps(seconds, breaks, p.walkSeconds)) {
        const double y = lapCmpY(p, lengths, step.lap, seconds.at(step.lap));
        if (step.startsPiece) {
            // A line of no length sets the starting point for the next lineTo, so nothing joins
            // this piece to the one before.
            p.g.drawLine(step.x, y, step.x, y);
        } else {
            p.g.lineTo(step.x, y);
        }
        const double x1 = step.x - halfWidth;
        const double x2 = step.x + halfWidth;
        if (p.speeds) {
            p.g.drawRoundedRectangle(x1, y - halfHeight, x2, y + halfHeight, 500, 500);
        } else {
            p.g.drawRectangle(x1, y - halfHeight, x2, y + halfHeight);
        }
    }
}

void lapCmpGrid(LapCmpPass& p) {
    Drawing& g = p.g;
    // A step of 0 or less would keep the loop below from ever reaching the bottom. The replacement
    // is written to the globals, so it also holds after this run.
    if (g_Lap_Axis_Sec <= 0) {
        g_Lap_Axis_Sec = 30;
        g_Lap_Axis_Step_No = 3;
    }
    g.setPenWidth(0);
    p.run.Grid_Sec = 0;
    do {
        p.run.Grid_Sec += g_Lap_Axis_Sec;
        const double y = p.run.Grid_Sec;
        g.setPenColor(platform::colour::kGrey);
        g.setPenStyle(Drawing::Dot);
        g.drawLine(0, y, 1440, y);
        g.setPenColor(platform::colour::kBlack);
        g.setPenStyle(Drawing::Solid);
        g.drawLine(0, y, 20, y);
        // The speed axis stands right of the graph, so it gets ticks on that edge too.
        if (p.speeds) {
            g.drawLine(1420, y, 1440, y);
        }
    } while (g.scaleHeight() > p.run.Grid_Sec + g_Lap_Axis_Sec);
}

void lapCmpStandardLine(LapCmpPass& p) {
    Drawing& g = p.g;
    const double top = p.run.Lap_Axis_Top;
    g.setPenWidth(0);
    g.setPenColor(live::paletteColour(g_Graph_Color_24));
    if (p.speeds) {
        const QString& standard = p.metresPerMinute ? g_Std_Speed_Mmin : g_Std_Speed_Kmh;
        // A standard that cannot be read counts as 0 and puts the line on the baseline. With a top
        // of 200 and a scale top of 120, a standard of 60 lies at 100.
        const double y = top - top * mainwindow::readNumber(standard).value_or(0) / p.scaleTop;
        g.setPenStyle(Drawing::DashDotDot);
        g.drawLine(20, y, 1420, y);
    } else {
        const double y = top - graphs::lapTableSeconds(g_Std_Lap_Time).value_or(0);
        g.setPenStyle(Drawing::Dash);
        g.drawLine(20, y, 1440, y);
    }
    // lapCmpReference sets no pen style of its own, so without this its line would come out
    // dashed.
    g.setPenStyle(Drawing::Solid);
}

// The shown test's own laps as the reference: red, black-filled markers a little wider than
// the tests' ones, bridging laps without time.
void lapCmpReference(LapCmpPass& p) {
    std::array<int, 31> seconds{};
    for (int lap = 1; lap <= graphs::kLapCount; ++lap) {
        // g_Own_Lap_Sec counts from 0, the plot arrays from lap 1.
        seconds.at(lap) = g_Own_Lap_Sec.at(lap - 1);
    }
    Drawing& g = p.g;
    g.setBrushStyle(Drawing::SolidFill);
    g.setBrushColor(platform::colour::kBlack);
    g.setPenColor(live::paletteColour(g_Graph_Color_28));
    g.setPenWidth(0);
    const double top = p.run.Lap_Axis_Top;
    p.run.Marker_Half_Width = p.speeds ? 17 : 13;
    p.run.Marker_Half_Height = top * (p.speeds ? 0.023 : 0.02);
    lapCmpLine(p, p.shownLengths, seconds, {}, p.run.Marker_Half_Width, p.run.Marker_Half_Height);
}

// The order is the stacking: grid lowest, then the standard line, then the reference. The
// highlighted test is drawn after this and lies on top of all three.
void lapCmpHighlight(LapCmpPass& p) {
    lapCmpGrid(p);
    lapCmpStandardLine(p);
    lapCmpReference(p);
}

void lapCmpSlot(LapCmpPass& p, int slot, bool highlighted) {
    std::array<bool, 31> breaks{};
    const std::array<int, 31> seconds = lapCmpSlotSeconds(slot, breaks);
    // By now breaks holds only the unreadable times. For other slots, and for speeds, a time of 0
    // does not break the line by itself.
    if (highlighted && !p.speeds) {
        // A time that reads as 0 seconds breaks the marked test's line too.
        for (int lap = 1; lap <= graphs::kLapCount; ++lap) {
            breaks.at(lap) = breaks.at(lap) || seconds.at(lap) == 0;
        }
    }
    // Colours depend on the slot number alone, so a test looks the same whether or not it is
    // highlighted.
    const graphs::LapSlotPens pens = graphs::lapSlotPens(slot);
    Drawing& g = p.g;
    g.setPenStyle(Drawing::Solid);
    g.setBrushStyle(Drawing::SolidFill);
    g.setBrushColor(pens.fill);
    g.setPenColor(pens.pen);
    p.run.Marker_Half_Width = p.speeds ? 13 : 12;
    p.run.Marker_Half_Height = p.run.Lap_Axis_Top * 0.02;
    lapCmpLine(p, lapCmpSlotLengths(p, slot), seconds, breaks, p.run.Marker_Half_Width,
               p.run.Marker_Half_Height);
}

// The fastest lap over all slots, each speed rounded as the lap table shows it.
double lapCmpFastest(LapCmpPass& p) {
    double fastest = 0;
    // Runs over all slots, not just those to be drawn, so the scale does not jump when another
    // test is selected.
    for (int slot = 1; slot <= graphs::kLapSlots; ++slot) {
        std::array<bool, 31> noTime{};
        const std::array<int, 31> seconds = lapCmpSlotSeconds(slot, noTime);
        const LapLengths lengths = lapCmpSlotLengths(p, slot);
        for (int lap = 1; lap <= graphs::kLapCount; ++lap) {
            // Laps without a time have no speed and must not reach lapCmpSpeed, which could return
            // the speed of an earlier lap for them.
            if (seconds.at(lap) == 0) {
                continue;
            }
            const double speed = lapCmpSpeed(p, lengths, lap, seconds.at(lap));
            // One decimal for m/min, two for km/h: 83.47 m/min counts as 83.5.
            const QString shown = mainwindow::fixedText(speed, p.metresPerMinute ? 1 : 2);
            fastest = std::max(fastest, mainwindow::readNumber(shown).value_or(0));
        }
    }
    return fastest;
}

void lapCmpSpeedScale(LapCmpPass& p) {
    const graphs::LapSpeedScale scale = graphs::lapSpeedScale(lapCmpFastest(p), p.metresPerMinute);
    p.scaleTop = scale.top;
    const QStringList captions = graphs::lapSpeedCaptions(scale);
    for (int i = 0; i < captions.size(); ++i) {
        // Caption 71 is the topmost tick and the numbers run downward; 81, set below, names the
        // unit.
        shell::skipOnFailure([&] { p.pages.Label18[71 + i].setCaption(captions.at(i)); });
    }
    shell::skipOnFailure([&] {
        p.pages.Label18[81].setCaption(p.metresPerMinute ? QStringLiteral("分速 (m)")
                                                         : QStringLiteral("時速 (Km)"));
    });
}

}  // namespace

void graphs::EvaluationPages::lapCompareGraphs(LapRun& run) {
    LapCmpPass p{*this, VSDraw6[3], run};
    p.g.setAction(Drawing::BeginDrawing);
    run.Lap_New_Segment.fill(0);
    run.Ref_New_Segment.fill(0);
    p.walkSeconds = graphs::lapWalkSeconds(g_Walk_Minutes);
    // Mode 1 means lap times; every other value draws speeds.
    p.speeds = g_Lap_Display_Mode != 1;
    p.metresPerMinute = g_Lap_Speed_Unit != 0;
    lapCmpPageSetUp(*this, p.speeds);
    if (p.speeds) {
        for (int k = 0; k < kLapCount; ++k) {
            // The lengths come from the lap table's captions, so lapSecondPass must have filled
            // them. They are needed before the scale, because lapCmpFastest looks up lengths for
            // every slot.
            shell::skipOnFailure(
                [&] { p.shownLengths.at(k + 1) = lapCaptionLength(Label76[k].caption()); });
        }
        lapCmpSpeedScale(p);
    }
    p.g.setPenWidth(0);
    const LapSlotRange range = lapSlotRange(g_Lap_Cmp_Index, g_Lap_Ref_Mode);
    for (int slot = range.first; slot <= range.last; ++slot) {
        const bool highlighted = slot == range.highlight;
        // Slots below the highlighted one are already drawn and end up under the grid and the
        // reference; those after it are drawn over them.
        if (highlighted) {
            lapCmpHighlight(p);
        }
        lapCmpSlot(p, slot, highlighted);
    }
}
