/*
 * Fills the lap table with speeds worked out from the typed lap times and prepares the axis and
 * grid that the lap graphs use. Lap_Speed_Analysis runs the opening, the axis and then the loop
 * over the laps, and the three share one LapRun that carries sums, maxima and per-lap lists. The
 * loop leaves the longest lap in g_Lap_Max_Sec; Lap_Axis_Set turns that into tick captions, and
 * lapAxisSurface reads the top one on the following run. That is why runLapPage runs the analysis
 * twice.
 */
#include <cstdint>
#include <optional>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/FieldNumbers.h"
#include "common/LapTableRules.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SkipOnFailure.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "graphs/LapGlobals.h"
#include "graphs/LapRun.h"
#include "graphs/TestDataFields.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

constexpr std::uint32_t kLapTableGrey = 0x808080;
constexpr double kLapTableWidth = 1440;
constexpr double kLapTableTick = 20;
constexpr int kLapTableDefaultStep = 30;
constexpr int kLapTableDefaultStepNo = 3;
constexpr int kLapTableLaps = 30;

QString lapTableMminHeading() {
    return QStringLiteral("平均 分速 ：");
}

QString lapTableKmhHeading() {
    return QStringLiteral("平均 時速 ：");
}

// Each line is a zero-length line at its start, which only sets the current point, and a line
// on from there.
void lapTableLine(platform::VSDraw& graph, double x1, double y, double x2) {
    graph.drawLine(x1, y, x1, y);
    graph.lineTo(x2, y);
}

// Draws at least one line, because the test comes after the drawing. With a step of 30 and a scale
// height of 300 the lines stand at 30 to 270: at 270 the test 300 > 300 fails, so none lies on the
// far edge. Grid_Sec keeps the last position drawn.
void lapTableGrid(platform::VSDraw& graph, graphs::LapRun& run) {
    run.Grid_Sec = 0;
    // A step of 0 would never move the loop on, so the default is stored in the globals and used
    // from then on.
    if (g_Lap_Axis_Sec == 0) {
        g_Lap_Axis_Sec = kLapTableDefaultStep;
        g_Lap_Axis_Step_No = kLapTableDefaultStepNo;
    }
    const int step = g_Lap_Axis_Sec;
    do {
        run.Grid_Sec += step;
        const double y = run.Grid_Sec;
        graph.setPenColor(kLapTableGrey);
        graph.setPenStyle(platform::Drawing::Dot);
        graph.setPenWidth(0);
        lapTableLine(graph, 0, y, kLapTableWidth);
        graph.setPenColor(platform::colour::kBlack);
        graph.setPenStyle(platform::Drawing::Solid);
        lapTableLine(graph, 0, y, kLapTableTick);
        lapTableLine(graph, kLapTableWidth - kLapTableTick, y, kLapTableWidth);
        // The step > 0 test below ends the loop after one pass for a negative step, which would
        // otherwise keep moving away from the scale height.
        graph.drawLine(0, 0, 0, 0);
    } while (step > 0 && graph.scaleHeight() > run.Grid_Sec + step);
}

// Without a comparison the shown test's laps also give the average lap time and, unless the
// record holds a walking distance, the distance field.
void lapTableOwnTotals(graphs::EvaluationFrame& f, graphs::LapRun& run, int i) {
    // The caption is rewritten at each lap that has an entry, so the last such lap decides what
    // stays on show. The count passed on is i + 1, the lap's place in the table.
    run.Lap_Sec_Total += run.Lap_Sec[i];
    shell::skipOnFailure(
        [&] { f.Label25()[0].setCaption(graphs::averageLapTimeText(run.Lap_Sec_Total, i + 1)); });
    // The distance comes from the lap's place, not from a running sum: a lap length of 50 at i = 3
    // gives 4 * 50 = 200. A length that is no number leaves Lap_Distance as it was.
    if (const std::optional<int> length = mainwindow::wholeNumber16(g_Lap_Length)) {
        run.Lap_Distance = (i + 1) * *length;
    }
    shell::skipOnFailure([&] {
        const graphs::LapDistanceBox next =
            graphs::lapDistanceBox(Test_Record.Walk_Distance, f.testData().Text9()[3].text(),
                                   g_Walk_Remainder, run.Lap_Distance, run.Walk_Remainder_M);
        Test_Record.Walk_Distance = next.walkDistance;
        run.Walk_Remainder_M = next.remainderM;
        if (next.box) {
            f.testData().Text9()[3].setText(*next.box);
        }
    });
}

// Label76 is used in blocks of thirty: 0 to 29 hold the lap lengths that are read, 30 to 59 take
// the m/min figures and 60 to 89 the km/h figures.
void lapTableCaption(graphs::EvaluationPages& pages, int index, const QString& caption) {
    shell::skipOnFailure([&] { pages.Label76[index].setCaption(caption); });
}

// Lap_Sec[i] must not be 0 here; lapFirstLoop skips such laps before the call. A lap of 50 m in 40
// s gives 50 / 40 * 60 = 75 m/min and 75 * 60 / 1000 = 4.5 km/h. The cast keeps the fraction of
// the division.
void lapTableSpeeds(graphs::EvaluationFrame& f, graphs::EvaluationPages& pages, graphs::LapRun& run,
                    int i, int length) {
    run.Lap_Mmin = static_cast<double>(length) / run.Lap_Sec[i] * 60;
    run.Lap_Mmin_Sum += run.Lap_Mmin;
    if (g_Lap_Calc_On_Open == 1) {
        shell::skipOnFailure(
            [&] { f.Label25()[5].setCaption(graphs::averageMminText(run.Lap_Mmin_Sum, i + 1)); });
    }
    lapTableCaption(pages, 30 + i, graphs::lapMminText(run.Lap_Mmin));
    // The list and the maximum take the value after its trip through text, while the sum above
    // adds the full value, so averages do not gather rounding errors.
    run.Lap_Mmin_List[i] = mainwindow::fixedText(run.Lap_Mmin, 1).toDouble();
    if (run.Lap_Mmin_List[i] > run.Lap_Mmin_Max) {
        run.Lap_Mmin_Max = run.Lap_Mmin_List[i];
    }

    run.Lap_Kmh = run.Lap_Mmin * 60 / 1000;
    run.Lap_Kmh_Sum += run.Lap_Kmh;
    const QString kmhAverage = graphs::averageKmhText(run.Lap_Kmh_Sum, i + 1);
    shell::skipOnFailure([&] { f.Label25()[6].setCaption(kmhAverage); });
    if (g_Lap_Calc_On_Open == 1) {
        pages.Label36->setCaption(kmhAverage);
    }
    lapTableCaption(pages, 60 + i, graphs::lapKmhText(run.Lap_Kmh));
    run.Lap_Kmh_List[i] = mainwindow::fixedText(run.Lap_Kmh, 2).toDouble();
    if (run.Lap_Kmh_List[i] > run.Lap_Kmh_Max) {
        run.Lap_Kmh_Max = run.Lap_Kmh_List[i];
    }
}

}  // namespace

// Puts the bare headings in place first, so they are what remains when no lap has a speed to show.
void graphs::EvaluationPages::lapOpening(LapRun& /*run*/) {
    Label39->setCaption(QString());
    shell::skipOnFailure([&] { f.Label25()[5].setCaption(lapTableMminHeading()); });
    shell::skipOnFailure([&] { f.Label25()[6].setCaption(lapTableKmhHeading()); });
    shell::skipOnFailure([&] { f.Label25()[0].setCaption(QStringLiteral("平均ラップタイム：")); });
    Module1::Graph_Colour_Set();
    const std::uint32_t captions = live::paletteColour(g_Graph_Color_36);
    for (const int k : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 82}) {
        shell::skipOnFailure([&] { Label18[k].setForeColor(captions); });
    }
    shell::skipOnFailure([&] { f.Label25()[31].setCaption(f.Label11()[4].caption()); });
}

void graphs::EvaluationPages::lapAxisSurface(LapRun& run) {
    platform::VSDraw* graph = &VSDraw6[3];
    graph->setAction(platform::Drawing::BeginDrawing);
    graph->setPenColor(kLapTableGrey);
    graph->setPenWidth(0);
    run.Lap_Axis_Zero = platform::dora::Time2Num(QStringLiteral("00:00:00"));
    shell::skipOnFailure([&] {
        // A caption without a time leaves the scale height of the surface unchanged. Lap_Axis_Top
        // is therefore read back from the surface and not taken from the caption.
        if (const std::optional<int> top = lapAxisCaptionSeconds(Label18[11].caption())) {
            graph->setScaleHeight(*top - run.Lap_Axis_Zero);
        }
    });
    run.Lap_Axis_Top = static_cast<int>(graph->scaleHeight());
    graph->setScaleWidth(kLapTableWidth);
    // The grid must follow the scale, since its loop is bounded by scaleHeight().
    lapTableGrid(*graph, run);
}

void graphs::EvaluationPages::lapFirstLoop(LapRun& run) {
    run.Lap_Sec_Total = 0;
    run.Lap_Kmh_Sum = 0;
    run.Lap_Mmin_Sum = 0;
    run.Lap_Kmh_Max = 0;
    run.Lap_Mmin_Max = 0;
    // This maximum is global and outlives the run; without the reset the axis could grow but not
    // shrink again.
    g_Lap_Max_Sec = 0;
    // A lap-length caption that holds no number leaves the length of the lap before.
    int length = 0;
    for (int i = 0; i < kLapTableLaps; ++i) {
        QString entry;
        shell::skipOnFailure([&] { entry = store::trimBlanks(f.testData().Combo13()[i].text()); });
        // An empty entry does not end the loop, so laps after a gap are still read.
        if (lapEntryEmpty(entry)) {
            run.Lap_Sec[i] = 0;
            continue;
        }
        run.Lap_Sec[i] = lapEntrySeconds(entry);
        if (g_Cmp_Count == 0) {
            lapTableOwnTotals(f, run, i);
        }
        if (run.Lap_Sec[i] > g_Lap_Max_Sec) {
            g_Lap_Max_Sec = run.Lap_Sec[i];
        }
        shell::skipOnFailure([&] {
            f.testData().Combo13()[i].setLocked(false);
            f.testData().Combo13()[i].setBackColor(platform::syscolor::kWindowBackground);
        });
        if (g_Lap_Cmp_Index == 0) {
            g_Own_Lap_Sec[i] = run.Lap_Sec[i];
        }
        // A time of 0 would divide by zero in lapTableSpeeds, so both speed captions are cleared
        // and the lap is marked in Lap_New_Segment instead.
        if (run.Lap_Sec[i] == 0) {
            run.Lap_Mmin = 0;
            run.Lap_Kmh = 0;
            lapTableCaption(*this, 30 + i, QString());
            lapTableCaption(*this, 60 + i, QString());
            run.Lap_New_Segment[i] = 1;
            continue;
        }
        shell::skipOnFailure([&] {
            if (const std::optional<int> shown = lapCaptionLength(Label76[i].caption())) {
                length = *shown;
            }
        });
        lapTableSpeeds(f, *this, run, i, length);
    }
}
