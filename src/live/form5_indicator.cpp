#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/RtBorgEntry.h"
#include "live/RtColours.h"
#include "live/RtIndicator.h"
#include "live/form5.h"
#include "platform/Colors.h"
#include "platform/Drawing.h"
#include "store/ShownTest.h"

namespace {

constexpr double kIndicatorHeight = 800;
constexpr int kPhaseHatchDensity = 160;
constexpr int kRestHatchDensity = 220;
constexpr std::uint32_t kPhaseHatch = 32896;
constexpr std::uint32_t kCommentMark = 49152;
constexpr std::uint32_t kRestBand = 12648384;
constexpr std::uint32_t kMinuteTick = 4210752;

void fullHeightLine(platform::VSDraw& draw, double x) {
    draw.drawLine(x, kIndicatorHeight, x, 0);
}

}  // namespace

void form5::GF_DSP() {
    borgHalfMinuteStep();
    drawIndicator();
    if (!borgChartsAndLock()) {
        return;
    }
    if (m_Redraw_Only == 1) {
        m_Redraw_Only = 0;
        return;
    }
    borgMinuteStep();
}

void form5::Hoko_jikan_dsp() {
    VSDraw1->clear();
    m_Redraw_Only = 1;
    GF_DSP();
    m_Time_Scale = 1;
    const int totalMin = m_Pre_Rest_Min + m_Walk_Min + m_Post_Rest_Min;
    m_Graph_Width = static_cast<std::int16_t>(totalMin * 60 * live::rtUnitsPerSecond(totalMin));
    m_Phase_Minutes_Text = QString::number(m_Pre_Rest_Min) + QStringLiteral(" 分 - ") +
                           QString::number(m_Walk_Min) + QStringLiteral(" 分 - ") +
                           QString::number(m_Post_Rest_Min) + QStringLiteral(" 分");
    drawPhaseHatching(VSDraw1->scaleWidth());
    drawMinuteTicks(false);
}

// The strip is drawn anew from the run members at every tick.
void form5::drawIndicator() {
    platform::VSDraw& draw = *VSDraw1;
    draw.setBackColor(platform::syscolor::kWindowBackground);
    draw.setScaleHeight(kIndicatorHeight);
    draw.clear();
    draw.setPenWidth(0);
    draw.setPenColor(platform::colour::kWhite);
    draw.setPenStyle(platform::Drawing::Solid);
    draw.setBrushColor(live::rtcolour::kLightBlue);
    draw.setBrushStyle(platform::Drawing::SolidFill);
    m_Time_Scale = 1;
    const int runSec = borgRunSec();
    const std::optional<live::RtAxis> axis =
        live::rtAxis(m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min, runSec);
    if (!axis) {
        m_Total_Min = 0;
        return;
    }
    m_Graph_Width = axis->graphWidth;
    draw.setScaleWidth(axis->xExtent);
    m_Total_Min = axis->totalMin;
    m_Progress_X = axis->progressX;
    m_Walk_Start_X = axis->walkStartX;
    m_Walk_End_X = axis->walkEndX;
    m_Post_Rest_Width = axis->postRestWidth;

    draw.drawRectangle(0, 0, m_Progress_X, 1000);

    // One filled box per colour shows what a line per x unit would.
    draw.setPenWidth(2);
    for (const live::RtProgressZone& zone :
         live::rtProgressZones(*axis, m_Stop_Marker_X, g_Walk_Stop_Mode)) {
        draw.setPenColor(zone.colour);
        draw.setBrushColor(zone.colour);
        draw.drawRectangle(zone.from, kIndicatorHeight, zone.to, 0);
    }

    drawPhaseHatching(axis->xExtent);

    if (m_Walk_Start_X <= m_Stop_Marker_X && m_Stop_Marker_X <= m_Walk_Start_X + m_Walk_End_X) {
        draw.setPenColor(live::rtcolour::kLightRed);
        draw.setPenWidth(8);
        fullHeightLine(draw, m_Stop_Marker_X);
    }

    draw.setPenColor(kCommentMark);
    draw.setPenWidth(10);
    std::set<int> comments;
    for (int n = 1; n <= 10 && g_Comment_Time[n] != 0; ++n) {
        if (g_Comment_Time[n] >= 1 && g_Comment_Time[n] <= m_Progress_X) {
            comments.insert(g_Comment_Time[n]);
        }
    }
    for (int x : comments) {
        draw.drawLine(x, 64, x, 0);
    }

    drawRestHatching(axis->xExtent);
    draw.setPenWidth(0);
    const int rests = std::min(m_Rest_Count, 10);
    for (int n = 1; n <= rests; ++n) {
        draw.setBrushStyle(platform::Drawing::SolidFill);
        draw.setBrushColor(kRestBand);
        draw.drawRectangle(g_Break_Start_Pos[n], kIndicatorHeight, g_Break_End_Pos[n], 2);
    }
    for (int n = 1; n <= rests; ++n) {
        if (m_Rest_Start_X[n] > m_Rest_End_X[n]) {
            draw.setBrushStyle(platform::Drawing::SolidFill);
            draw.setBrushColor(kRestBand);
            draw.drawRectangle(m_Rest_Start_X[n], kIndicatorHeight, m_Progress_X + 2, 2);
        }
    }

    drawMinuteTicks(true);

    Borg_Input_Ichi_SET();
    draw.setPenWidth(8);
    const std::vector<double> minutes = live::rtMinutePositions(m_Graph_Width, m_Total_Min);
    for (int m = 0; m < int(minutes.size()) && m < 75; ++m) {
        if (g_Borg_Prompt_Minutes[m] == 1) {
            draw.setPenColor(live::rtcolour::kOrange);
            draw.drawLine(minutes[m], 32, minutes[m], 0);
        }
    }
}

void form5::drawPhaseHatching(double xExtent) {
    VSDraw1->setPenColor(kPhaseHatch);
    VSDraw1->setPenWidth(0);
    live::RtHatching pre(xExtent, kPhaseHatchDensity);
    for (int x : pre.lines(0, m_Walk_Start_X, true)) {
        fullHeightLine(*VSDraw1, x);
    }
    live::RtHatching post(xExtent, kPhaseHatchDensity);
    for (int x : post.lines(m_Walk_End_X, m_Walk_End_X + m_Post_Rest_Width, true)) {
        fullHeightLine(*VSDraw1, x);
    }
}

// One hatching counter runs on across the rests; an open rest gets a line at its start.
void form5::drawRestHatching(double xExtent) {
    VSDraw1->setPenWidth(0);
    VSDraw1->setPenColor(live::rtcolour::kSilver);
    live::RtHatching hatching(xExtent, kRestHatchDensity);
    const int rests = std::min(m_Rest_Count, 10);
    for (int n = 1; n <= rests; ++n) {
        const int from = m_Rest_Start_X[n];
        const int to = m_Rest_End_X[n];
        if (from <= to) {
            g_Break_Start_Pos[n] = from;
            g_Break_End_Pos[n] = to;
            if (!(from == 0 && to == 0 && m_Rest_Count == 1)) {
                for (int x : hatching.lines(from, to, n == 1)) {
                    fullHeightLine(*VSDraw1, x);
                }
            }
        }
        if (from != 0 && to == 0) {
            fullHeightLine(*VSDraw1, from);
        }
    }
}

void form5::drawMinuteTicks(bool walkGrid) {
    const std::vector<double> minutes = live::rtMinutePositions(m_Graph_Width, m_Total_Min);
    for (int m = 0; m < int(minutes.size()); ++m) {
        const double x = minutes[m];
        VSDraw1->setPenWidth(5);
        VSDraw1->setPenColor(kMinuteTick);
        VSDraw1->drawLine(x, kIndicatorHeight, x, 720);
        if (walkGrid && m >= m_Pre_Rest_Min + 1 && m <= m_Pre_Rest_Min + m_Walk_Min - 1) {
            VSDraw1->setPenWidth(1);
            VSDraw1->setPenColor(live::rtcolour::kSilver);
            VSDraw1->drawLine(x, 720, x, 0);
        }
    }
}
