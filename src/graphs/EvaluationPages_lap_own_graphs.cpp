/*
 * Draws the shown test's own laps into the lap graph, as lap times, as speeds, or as both on one
 * surface. Each graph method works out its points, draws the standard line and the laps, and then
 * enables the buttons and captions that belong to it; the matching ControlsOff method switches
 * those off. Both halves set button 22, so the later call decides its state. Results such as
 * Plot_X and the marker size are left in the run.
 */
#include <QString>
#include <QStringList>
#include <vector>

#include "common/LapTableRules.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "graphs/LapPlotRules.h"
#include "graphs/LapRun.h"
#include "graphs/LapSpeedScale.h"
#include "platform/Colors.h"
#include "platform/VSDraw.h"
#include "store/ParamGlobals.h"

namespace {

// The standard lines stop 20 units short of both edges of a graph 1440 units wide.
constexpr double kOwnLapLineLeft = 20;
constexpr double kOwnLapLineRight = 1420;
constexpr double kOwnLapTimeHalfWidth = 12;
constexpr double kOwnLapSpeedHalfWidth = 15;
// Half the marker's height as a share of the axis height: 4 units up and down for an axis top of
// 200.
constexpr double kOwnLapMarkerRise = 0.02;
// Radii past the marker's box round it into an oval.
constexpr double kOwnLapOvalRadius = 500;
// Labels 2 to 11 are the time ticks from bottom to top and 12 is their unit; 71 to 80 are the
// speed ticks from top to bottom and 81 is their unit.
constexpr int kOwnLapTimeTicksFirst = 2;
constexpr int kOwnLapTimeTicksLast = 12;
constexpr int kOwnLapSpeedTicksFirst = 71;
constexpr int kOwnLapSpeedUnit = 81;

template <class T>
void ownLapEnable(const platform::ControlArray<T>& controls, int index, bool on) {
    // An index without a control is passed over, so a partly built page does no harm here.
    if (T* control = controls.at(index)) {
        control->setEnabled(on);
    }
}

void ownLapShowLabels(graphs::EvaluationPages& pages, int first, int last, bool shown) {
    // The last index is included, which is how the unit label is switched along with its ticks.
    for (int k = first; k <= last; ++k) {
        if (platform::Label* label = pages.Label18.at(k)) {
            label->setVisible(shown);
        }
    }
}

void ownLapCaption(graphs::EvaluationPages& pages, int index, const QString& caption) {
    if (platform::Label* label = pages.Label18.at(index)) {
        label->setCaption(caption);
    }
}

// Lines come from the point before; a new segment is reached by a move.
template <class Marker>
void ownLapLine(platform::VSDraw& graph, const std::vector<graphs::LapPlotPoint>& points,
                Marker marker) {
    // A point that is not joined starts with a line of no length, which places the pen for the
    // next lineTo. The marker callback runs once for every point, after its line.
    for (const graphs::LapPlotPoint& p : points) {
        if (p.joined) {
            graph.lineTo(p.x, p.y);
        } else {
            graph.drawLine(p.x, p.y, p.x, p.y);
        }
        marker(p);
    }
}

void ownLapTimeControls(graphs::EvaluationFrame& f, graphs::EvaluationPages& pages,
                        bool lapTimesShown) {
    ownLapEnable(pages.Command17, 22, lapTimesShown);
    ownLapShowLabels(pages, kOwnLapTimeTicksFirst, kOwnLapTimeTicksLast, lapTimesShown);
    ownLapEnable(pages.Command17, 1, lapTimesShown);
    ownLapEnable(pages.Command17, 2, lapTimesShown);
    ownLapEnable(f.Label25(), 0, lapTimesShown);
    ownLapEnable(f.Label25(), 82, lapTimesShown);
    // The speed averages stay enabled next to the lap times only in dual display. With lap times
    // off they are enabled in any case, so lapTimeControlsOff turns them on.
    const bool speedsShown = !lapTimesShown || g_Lap_Dual_Display == 1;
    ownLapEnable(f.Label25(), 4, speedsShown);
    ownLapEnable(f.Label25(), 3, speedsShown);
}

void ownLapSpeedControls(graphs::EvaluationPages& pages, bool shown) {
    ownLapEnable(pages.Command17, 22, shown);
    ownLapShowLabels(pages, kOwnLapSpeedTicksFirst, kOwnLapSpeedUnit, shown);
}

}  // namespace

// The points and the run's fields are computed even without a surface; only the drawing depends on
// it.
void graphs::EvaluationPages::lapTimeGraph(LapRun& run) {
    platform::VSDraw* graph = VSDraw6.at(3);
    run.Std_Lap_Sec = lapStandardSeconds(g_Std_Lap_Time);
    run.Marker_Half_Width = kOwnLapTimeHalfWidth;
    run.Marker_Half_Height = kOwnLapMarkerRise * run.Lap_Axis_Top;
    // The axis range is read back from the caption of the top tick, so that caption must be set
    // before this method runs. A missing or unreadable one counts as 0.
    const platform::Label* topTick = Label18.at(11);
    const int axisTop =
        lapAxisCaptionSeconds(topTick != nullptr ? topTick->caption() : QString()).value_or(0);
    const LapPlotLine line =
        lapTimePoints(run.Lap_Sec, run.Lap_New_Segment, run.Lap_Axis_Top, run.Lap_Axis_Zero,
                      lapWalkSeconds(g_Walk_Minutes), g_Data_File_Invalid == 1);
    run.Plot_X = line.endX;
    if (graph != nullptr) {
        // One unit is one second: with 180 at the top tick and a standard of 60 s the line lies at
        // 120.
        const double standardY = axisTop - run.Std_Lap_Sec;
        graph->setPenStyle(platform::Drawing::Dash);
        graph->setPenWidth(0);
        graph->setPenColor(live::paletteColour(g_Graph_Color_24));
        graph->drawLine(kOwnLapLineLeft, standardY, kOwnLapLineRight, standardY);
        graph->drawLine(0, 0, 0, 0);
        // Back to a solid pen, or the laps would be dashed like the standard line.
        graph->setPenStyle(platform::Drawing::Solid);
        graph->setPenColor(live::paletteColour(g_Graph_Color_28));
        graph->setBrushStyle(platform::Drawing::SolidFill);
        graph->setBrushColor(platform::colour::kBlack);
        const double halfWidth = run.Marker_Half_Width;
        const double halfHeight = run.Marker_Half_Height;
        ownLapLine(*graph, line.points, [&](const LapPlotPoint& p) {
            graph->drawRectangle(p.x - halfWidth, p.y - halfHeight, p.x + halfWidth,
                                 p.y + halfHeight);
        });
    }
    ownLapTimeControls(f, *this, true);
}

void graphs::EvaluationPages::lapTimeControlsOff() {
    ownLapTimeControls(f, *this, false);
}

void graphs::EvaluationPages::lapSpeedGraph(LapRun& run) {
    const bool metresPerMinute = g_Lap_Speed_Unit != 0;
    // A reference into the run, not a copy: the assignment below replaces the fastest speed of the
    // chosen unit with the top of the scale. The other unit's maximum is untouched.
    double& fastest = metresPerMinute ? run.Lap_Mmin_Max : run.Lap_Kmh_Max;
    const LapSpeedScale scale = lapSpeedScale(fastest, metresPerMinute);
    fastest = scale.top;
    ownLapCaption(*this, kOwnLapSpeedUnit,
                  metresPerMinute ? QStringLiteral("分速 (m)") : QStringLiteral("時速 (Km)"));
    const QStringList captions = lapSpeedCaptions(scale);
    // Fills the ticks from 71 downward with as many captions as the scale supplies.
    for (int k = 0; k < captions.size(); ++k) {
        ownLapCaption(*this, kOwnLapSpeedTicksFirst + k, captions[k]);
    }
    const double standardHeight = lapStandardSpeedHeight(
        run.Lap_Axis_Top, metresPerMinute ? g_Std_Speed_Mmin : g_Std_Speed_Kmh, scale.top);
    run.Marker_Half_Width = kOwnLapSpeedHalfWidth;
    run.Marker_Half_Height = run.Lap_Axis_Top * kOwnLapMarkerRise;
    // The list of speeds must be in the same unit as scale.top, so both are chosen by
    // metresPerMinute.
    const LapPlotLine line =
        lapSpeedPoints(metresPerMinute ? run.Lap_Mmin_List : run.Lap_Kmh_List, scale.top,
                       run.Lap_Sec, run.Lap_New_Segment, run.Lap_Axis_Top, run.Lap_Axis_Zero,
                       lapWalkSeconds(g_Walk_Minutes), g_Data_File_Invalid == 1);
    run.Plot_X = line.endX;
    if (platform::VSDraw* graph = VSDraw6.at(3)) {
        // The height is counted from the baseline and y from the upper edge: a height of 50 under
        // an axis top of 200 gives 150.
        const double standardY = run.Lap_Axis_Top - standardHeight;
        graph->setPenStyle(platform::Drawing::DashDotDot);
        graph->setPenWidth(0);
        graph->setPenColor(live::paletteColour(g_Graph_Color_24));
        graph->drawLine(kOwnLapLineLeft, standardY, kOwnLapLineLeft, standardY);
        graph->lineTo(kOwnLapLineRight, standardY);
        graph->setPenStyle(platform::Drawing::Solid);
        // Hollow ovals keep the speeds apart from the black-filled rectangles of the lap times
        // when both graphs share the surface.
        graph->setBrushStyle(platform::Drawing::NoFill);
        graph->setBrushColor(platform::colour::kBlack);
        graph->setPenColor(live::paletteColour(g_Graph_Color_28));
        const double halfHeight = run.Marker_Half_Height;
        ownLapLine(*graph, line.points, [&](const LapPlotPoint& p) {
            graph->drawRoundedRectangle(p.x - kOwnLapSpeedHalfWidth, p.y - halfHeight,
                                        p.x + kOwnLapSpeedHalfWidth, p.y + halfHeight,
                                        kOwnLapOvalRadius, kOwnLapOvalRadius);
        });
    }
    // Stands outside the surface check, so the ticks and the button follow the mode even when
    // nothing could be drawn.
    ownLapSpeedControls(*this, true);
}

// Hides the speed ticks with their unit and disables button 22. A call after lapTimeGraph
// therefore undoes the enabling done there.
void graphs::EvaluationPages::lapSpeedControlsOff() {
    ownLapSpeedControls(*this, false);
}
