/*
 * Keeps the value axes of the SpO2 and pulse-rate graphs: it switches between the standard and the
 * automatic scale and draws grid, captions and level lines. The axis captions Label2 and Label1
 * (SpO2 top and bottom) and Label9 and Label10 (pulse top and bottom) carry the limits; Auto_Graph
 * and Auto_Seigen write them and Standard_Line reads them back as text. The captions must
 * therefore be set before the lines are drawn. Only scaleReset also writes the numeric copies
 * here; after Auto_Graph, Scale_Toggle takes two of the three sets over from the captions.
 */
#include "analysis/AnalysisGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/MainWindowGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/LivePageView.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/ScaleLimits.h"
#include "graphs/StandardLines.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

constexpr std::uint32_t kScaleGridGrey = 0x808080;
constexpr std::uint32_t kScaleBlack = 0;

// Each grid line dotted grey across the window, with a short black tick at the left edge.
void scaleGridDraw(platform::VSDraw& graph, const graphs::StandardLines& lines) {
    // The zero-length drawLine puts the pen at the left edge so that lineTo starts there, and the
    // one at 0, 0 takes it back to the origin. The tick covers 2 % of the scale width: 8 units on
    // a width of 400.
    for (const int y : lines.gridRows) {
        graph.setPenColor(kScaleGridGrey);
        graph.setPenStyle(platform::Drawing::Dot);
        graph.setPenWidth(0);
        graph.drawLine(0, y, 0, y);
        graph.lineTo(g_Window_Samples, y);
        graph.drawLine(0, 0, 0, 0);
        graph.setPenColor(kScaleBlack);
        graph.setPenStyle(platform::Drawing::Solid);
        graph.setPenWidth(0);
        graph.drawLine(0, y, 0, y);
        graph.lineTo(0.02 * graph.scaleWidth(), y);
        graph.drawLine(0, 0, 0, 0);
    }
}

// The top value at the strip's top, then one caption per grid line down the strip, but for those
// that the axis caption over the strip's top would half hide on a short graph; the top value
// keeps the text x the strip had.
void scaleCaptionsDraw(platform::VSDraw& strip, const QWidget& topCaption,
                       const graphs::StandardLines& lines) {
    // The strip is scaled to 1000 units whatever its size, and caption i stands at captionStep *
    // i: with a step of 200, caption 3 is at 600. The list must hold at least one caption, since
    // front() is read unchecked.
    strip.clear();
    strip.setScaleHeight(1000);
    strip.setTextY(1);
    strip.setText(lines.captions.front());
    // Both points go through global coordinates, so the two widgets need not share a parent. A
    // caption ending at 130 over a strip starting at 120 covers 10 pixels of it.
    const int covered = topCaption.mapToGlobal(QPoint(0, topCaption.height())).y() -
                        strip.mapToGlobal(QPoint()).y();
    const int first = live::firstUncoveredLabel(lines.captionStep, covered, strip.height());
    for (std::size_t i = std::size_t(first); i < lines.captions.size(); ++i) {
        strip.setTextX(1);
        strip.setTextY(double(lines.captionStep) * double(i));
        strip.setTextColor(kScaleBlack);
        strip.setTextAngle(0);
        strip.setText(lines.captions[i]);
        strip.refresh();
    }
}

// A level line from the left edge to the longest test drawn.
void scaleLevelDraw(platform::VSDraw& graph, double y, int style, std::uint32_t colour) {
    graph.setPenStyle(style);
    graph.setDrawMode(1);
    graph.setPenWidth(0);
    graph.setPenColor(colour);
    graph.drawLine(0, y, 0, y);
    graph.lineTo(g_Max_Sample_Count, y);
    graph.drawLine(0, 0, 0, 0);
}

// The scale height is set first because the grid and limit rows are given in its units.
void scaleAxisDraw(platform::VSDraw& graph, platform::VSDraw& strip, const QWidget& topCaption,
                   const graphs::StandardLines& lines, std::uint32_t levelColour) {
    graph.setScaleHeight(lines.scaleHeight);
    scaleGridDraw(graph, lines);
    scaleCaptionsDraw(strip, topCaption, lines);
    for (const double y : lines.limitRows) {
        scaleLevelDraw(graph, y, platform::Drawing::Solid, levelColour);
    }
}

// The values are matched by position, high before low and SpO2 before pulse; an exchanged pair
// would still compile.
graphs::AxisLimits scaleStandardLimits() {
    return {g_Std_Scale_Spo2_High, g_Std_Scale_Spo2_Low, g_Std_Scale_Pulse_High,
            g_Std_Scale_Pulse_Low};
}

}  // namespace

// Draws the grid, captions and level lines of both graphs from the limits in the axis captions.
// Each graph is handled by itself: where no lines can be made from its captions, it keeps its
// scale height and its strip, and the other is still drawn.
void graphs::GraphPanel::Standard_Line() {
    Module1::Graph_Colour_Set();
    // Read after Graph_Colour_Set, so that a colour set by that call is the one used.
    const std::uint32_t levelColour = live::paletteColour(g_Graph_Color_08);
    VSDraw1->setPenColor(kScaleGridGrey);
    VSDraw1->setDrawMode(1);
    VSDraw1->setPenWidth(0);
    VSDraw2->setPenWidth(0);
    // Each braced pair is a switch and its value, so a line that is turned off still passes its
    // level along.
    const std::optional<graphs::StandardLines> spo2 = graphs::spo2StandardLines(
        Label2->caption(), Label1->caption(), {g_Show_Spo2_Upper_Line == 1, g_Spo2_Upper_Line},
        {g_Show_Spo2_Lower_Line == 1, g_Spo2_Lower_Line},
        {g_Show_Spo2_Base_Line == 1, g_Std_Line_Spo2});
    if (spo2) {
        scaleAxisDraw(*VSDraw1, f.VSDraw7()[0], *Label2, *spo2, levelColour);
    }
    VSDraw2->setPenColor(kScaleGridGrey);
    VSDraw2->setDrawMode(1);
    const std::optional<graphs::StandardLines> pulse = graphs::pulseStandardLines(
        Label9->caption(), Label10->caption(), {g_Show_Pulse_Upper_Line == 1, g_Pulse_Upper_Line},
        {g_Show_Pulse_Lower_Line == 1, g_Pulse_Lower_Line});
    if (pulse) {
        scaleAxisDraw(*VSDraw2, f.VSDraw7()[1], *Label9, *pulse, levelColour);
    }
    // Only SpO2 has a base line. It is dashed to stand apart from the solid limit lines, and the
    // pens are then put back to solid for whatever is drawn next.
    if (spo2 && spo2->baseRow) {
        scaleLevelDraw(*VSDraw1, *spo2->baseRow, platform::Drawing::Dash, levelColour);
    }
    VSDraw1->setPenStyle(platform::Drawing::Solid);
    VSDraw2->setPenStyle(platform::Drawing::Solid);
}

// The button's caption names the scale in use and decides the direction: "標準 スケール" leads to the
// automatic scale, any other text back to the standard one. The limits change in the captions
// only, before the trend is drawn.
void graphs::GraphPanel::Auto_Graph() {
    f.window().setMousePointer(platform::Form::Hourglass);
    if (store::trimBlanks(f.SSCommand6()[0].caption()) == QStringLiteral("標準 スケール")) {
        f.SSCommand6()[0].setCaption(QStringLiteral("自動 スケール"));
        g_Auto_Scale = 1;
        Auto_Seigen();
    } else {
        f.SSCommand6()[0].setCaption(QStringLiteral("標準 スケール"));
        g_Auto_Scale = 0;
        const graphs::AxisLimits standard = scaleStandardLimits();
        Label2->setCaption(QString::number(standard.spo2Top));
        Label1->setCaption(QString::number(standard.spo2Bottom));
        Label9->setCaption(QString::number(standard.pulseTop));
        Label10->setCaption(QString::number(standard.pulseBottom));
    }
    // The loaded shortfall serves a single redraw. A value of 5 is passed on here and cleared
    // below, so the next press passes 0 unless it has been set again.
    g_Pre_Rest_Shortfall = g_Loaded_Pre_Rest_Shortfall;
    Module1::Trend_Graph_Draw();
    // During a live measurement the live graph is drawn over the trend in the new scale.
    if (g_Run_Mode != 0 && g_BT_Adapter_Off != 1) {
        // The live graph is left out while the button shows that the connection is being made or
        // still offers the start.
        const QString button = store::trimBlanks(f.live().SSCommand2()->caption());
        if (button != QStringLiteral("接続中") && button != QStringLiteral("開 始")) {
            f.live().Blu_Make_Graph();
            if (g_Run_Mode == 1 || g_Run_Mode == 3) {
                f.live().Range_Rest();
            }
        }
    }
    g_Loaded_Pre_Rest_Shortfall = 0;
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// A test is shown in the standard scale, every copy of it with the captions, as the window
// loads; the automatic scale and the limits of the test before stay with that test.
void graphs::GraphPanel::scaleReset() {
    f.SSCommand6()[0].setCaption(QStringLiteral("標準 スケール"));
    g_Auto_Scale = 0;
    const graphs::AxisLimits standard = scaleStandardLimits();
    Label2->setCaption(QString::number(standard.spo2Top));
    Label1->setCaption(QString::number(standard.spo2Bottom));
    Label9->setCaption(QString::number(standard.pulseTop));
    Label10->setCaption(QString::number(standard.pulseBottom));
    // All three copies of each limit are set together, so none keeps a limit of the test shown
    // before.
    g_View_Spo2_Top = g_Scale_Spo2_Top = g_Axis_Spo2_Top = standard.spo2Top;
    g_View_Pulse_Top = g_Scale_Pulse_Top = g_Axis_Pulse_Top = standard.pulseTop;
    g_View_Spo2_Bottom = g_Scale_Spo2_Bottom = g_Axis_Spo2_Bottom = standard.spo2Bottom;
    g_View_Pulse_Bottom = g_Scale_Pulse_Bottom = g_Axis_Pulse_Bottom = standard.pulseBottom;
}

// Works out the limits from the extremes as they stand in the globals, with the standard limits as
// the second input. It writes the captions and draws nothing; the caller has to redraw.
void graphs::GraphPanel::Auto_Seigen() {
    const graphs::AxisLimits limits = graphs::automaticLimits(
        {g_Spo2_Max, g_Spo2_Min, g_Pulse_Max, g_Pulse_Min}, scaleStandardLimits());
    Label9->setCaption(QString::number(limits.pulseTop));
    Label10->setCaption(QString::number(limits.pulseBottom));
    Label2->setCaption(QString::number(limits.spo2Top));
    Label1->setCaption(QString::number(limits.spo2Bottom));
}
