/*
 * Finishes a run of the lap page once the lap entries are in: it computes the lap table and
 * averages, then writes titles, dates, minute axis and standard values. lapSecondPass reads the
 * entries, has lapPassTable do the arithmetic and spreads the result over labels, run and globals.
 * lapTitles reads the average captions back from the labels that lapSecondPass filled, so it has
 * to come after it. While tests are compared, lapTitles may replace those averages with the ones
 * of the compared test.
 */
#include <QString>
#include <array>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/FieldNumbers.h"
#include "common/LapClosingTexts.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/PastTestFile.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "graphs/LapGlobals.h"
#include "graphs/LapRun.h"
#include "graphs/TestDataFields.h"
#include "platform/Colors.h"
#include "platform/Drawing.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

// A share of the axis height, not a length: with an axis top of 300 each tick is 9 units long.
constexpr double kClosingTickRise = 0.03;
constexpr double kClosingStripFont = 600;
constexpr double kClosingStripWidth = 1000;
constexpr double kClosingStripY = 200;

// Each caption is written under its own guard, so a failure costs this one caption and the steps
// after it still run.
void closingSetCaption(platform::ControlArray<platform::Label>& labels, int index,
                       const QString& caption) {
    shell::skipOnFailure([&] { labels[index].setCaption(caption); });
}

// The guard stands inside the loop: one label that fails does not keep the later ones from being
// switched.
void closingEnable(graphs::EvaluationFrame& f, std::initializer_list<int> indexes, bool on) {
    for (const int index : indexes) {
        shell::skipOnFailure([&] { f.Label25()[index].setEnabled(on); });
    }
}

// Ends the drawing action that lapCompareGraphs begins on the same surface, then adds the minute
// ticks to the graph and the minute captions to the strip below. The two halves are independent:
// without a graph the strip is still filled.
void closingMinuteAxis(graphs::EvaluationFrame& f, graphs::EvaluationPages& pages,
                       const graphs::LapRun& run) {
    // Minutes that cannot be read as a whole number count as 0.
    const int minutes = mainwindow::wholeNumber16(store::trimBlanks(g_Walk_Minutes)).value_or(0);
    if (platform::VSDraw* graph = pages.VSDraw6.at(3)) {
        graph->setAction(platform::Drawing::EndDrawing);
        graph->setPenWidth(0);
        graph->setPenColor(platform::syscolor::kWindowText);
        const double top = run.Lap_Axis_Top;
        for (const double x : graphs::lapMinuteTickXs(minutes)) {
            // y grows downward and Lap_Axis_Top is the baseline at the bottom, so a tick rises by
            // subtracting: with a top of 300 it runs from 300 to 291.
            graph->drawLine(x, top, x, top - kClosingTickRise * top);
        }
    }
    shell::skipOnFailure([&] {
        platform::VSDraw& strip = f.VSDraw7()[2];
        strip.setFontSize(kClosingStripFont);
        // Caption positions are thousandths of the strip's width, whatever its size on the page.
        strip.setScaleWidth(kClosingStripWidth);
        strip.clear();
        for (const graphs::LapMinuteCaption& caption : graphs::lapMinuteCaptions(minutes)) {
            strip.setTextColor(live::paletteColour(g_Graph_Color_36));
            strip.setTextX(caption.x);
            strip.setTextY(kClosingStripY);
            strip.setText(caption.text);
        }
    });
}

// The row of g_Lap_Time_Table with the shown test's laps as opened; the compared tests are looked
// up under their own index, 1 to 10.
constexpr int kClosingShownSlot = 11;

// The compared test's own averages, on the course it was walked on: the entries, and so the
// pass, keep the shown test's laps. No_1 is the shown test as it was opened, whose laps and
// course the slot of the shown test and the settings keep; laps typed since are not its.
void closingComparedAverages(graphs::EvaluationFrame& f, graphs::EvaluationPages& pages,
                             int cmpIndex) {
    // Index 0 stands for the shown test and is mapped to row 11 with the course from the settings.
    // Index 3, for example, takes both laps and course from row 3.
    const int slot = cmpIndex == 0 ? kClosingShownSlot : cmpIndex;
    const QString course = cmpIndex == 0 ? g_Lap_Length : g_Lap_Length_Table[std::size_t(slot)];
    std::array<QString, 30> laps;
    for (int i = 0; i < 30; ++i) {
        // The table counts laps from 1 and the array from 0, so laps[0] is lap 1 and laps[29] is
        // lap 30.
        laps[std::size_t(i)] = g_Lap_Time_Table[std::size_t(slot)][std::size_t(i + 1)];
    }
    const mainwindow::LapAverageCaptions averages =
        mainwindow::lapAverageCaptionsOnCourse(laps, course);
    closingSetCaption(f.Label25(), 0, averages.lapTime);
    // Label 4 follows the chosen unit, while Label39 below gets km/h in either case.
    closingSetCaption(f.Label25(), 4,
                      g_Lap_Speed_Unit != 0 ? averages.perMinute : averages.perHour);
    pages.Label39->setCaption(averages.perHour);
}

}  // namespace

// Collects the input, lets lapPassTable compute, then writes everything back. An optional result
// without a value leaves its label or box as it was.
void graphs::EvaluationPages::lapSecondPass(LapRun& run) {
    LapPassInput in;
    for (int i = 0; i < 30; ++i) {
        // An entry whose text cannot be fetched stays an empty string in the input.
        shell::skipOnFailure(
            [&] { in.entries[std::size_t(i)] = f.testData().Combo13()[i].text(); });
    }
    in.lapLength = g_Lap_Length;
    in.cmpCount = g_Cmp_Count;
    in.walkDistance = Test_Record.Walk_Distance;
    shell::skipOnFailure([&] { in.distanceBox = f.testData().Text9()[3].text(); });
    in.walkRemainder = g_Walk_Remainder;
    // Lap_Distance goes in here and is overwritten with the result below, so a second call on the
    // same run starts from the new distance.
    in.lapDistance = run.Lap_Distance;
    const LapPassResult r = lapPassTable(in);

    for (int i = 0; i < 30; ++i) {
        run.Lap_Sec[std::size_t(i)] = r.lapSec[std::size_t(i)];
    }
    run.Lap_Sec_Total = r.lapSecTotal;
    run.Lap_Distance = r.lapDistance;
    g_Lap_Max_Sec = r.maxSec;
    if (r.walkDistanceBlanked) {
        Test_Record.Walk_Distance.clear();
    }
    if (r.averageLapTime) {
        closingSetCaption(f.Label25(), 0, *r.averageLapTime);
    }
    if (r.distanceBox) {
        shell::skipOnFailure([&] { f.testData().Text9()[3].setText(*r.distanceBox); });
    }
    for (int i = 0; i < 30; ++i) {
        // While past tests are compared the entries keep the shown test's laps untouched.
        shell::skipOnFailure([&] {
            f.testData().Combo13()[i].setLocked(g_Cmp_Count != 0);
            if (g_Cmp_Count == 0) {
                f.testData().Combo13()[i].setBackColor(platform::syscolor::kWindowBackground);
            }
        });
        // Label76 holds three blocks of thirty: lengths from 0, m/min from 30, km/h from 60. Lap 5
        // fills 4, 34 and 64. lapCompareGraphs reads the lengths back from the first block.
        closingSetCaption(Label76, i, r.lengths[std::size_t(i)]);
        closingSetCaption(Label76, 30 + i, r.mmin[std::size_t(i)]);
        closingSetCaption(Label76, 60 + i, r.kmh[std::size_t(i)]);
    }
    if (r.averageMmin) {
        closingSetCaption(f.Label25(), 5, *r.averageMmin);
    }
    if (r.averageKmh) {
        Label39->setCaption(*r.averageKmh);
    }

    shell::skipOnFailure([&] {
        // Built from captions 0 and 5 as they now stand, so this must follow the writes above.
        const LapAverageHeading heading =
            lapAverageHeading(f.Label25()[0].caption(), f.Label25()[5].caption(),
                              f.Label25()[6].caption(), g_Lap_Speed_Unit);
        f.Label25()[4].setCaption(heading.averageSpeed);
        if (heading.copyToKmhLine) {
            Label36->setCaption(heading.averageSpeed);
        }
        // Without a lap the averages are greyed, but the standard values in 3 and 82 stay enabled.
        if (heading.noLap) {
            closingEnable(f, {0, 4}, false);
            Label39->setEnabled(false);
            Label39->setCaption(QStringLiteral("平均 時速 ："));
            closingEnable(f, {3, 82}, true);
        } else {
            closingEnable(f, {0, 4, 3, 82}, true);
            Label39->setEnabled(true);
        }
    });
}

void graphs::EvaluationPages::lapTitles(LapRun& run) {
    LapTitleInput in;
    in.cmpCount = g_Cmp_Count;
    in.cmpIndex = g_Lap_Cmp_Index;
    in.refMode = g_Lap_Ref_Mode;
    in.displayMode = g_Lap_Display_Mode;
    in.dual = g_Lap_Dual_Display;
    in.speedUnit = g_Lap_Speed_Unit;
    in.histDates = g_Hist_Test_Date;
    shell::skipOnFailure([&] { in.averageLapTime = f.Label25()[0].caption(); });
    shell::skipOnFailure([&] { in.averageSpeed = f.Label25()[4].caption(); });
    const platform::Label* header = f.Label11().at(4);
    if (header) {
        in.shownDateLine = header->caption();
    }
    const LapTitleTexts t = lapTitleTexts(in);

    // lapTitleTexts may settle on another index; it is stored because lapCompareGraphs takes its
    // slot range from this global.
    g_Lap_Cmp_Index = t.cmpIndex;
    closingSetCaption(f.Label25(), 30, t.title);
    // Pairs each label with the text meant for it. The pointers lead into t, which lives to the
    // end of the method; a text without a value leaves its label alone.
    const std::pair<int, const std::optional<QString>*> cells[] = {
        {12, &t.refHeading}, {13, &t.cmpNumber},   {17, &t.cmpDate},
        {18, &t.refDate},    {11, &t.keptLapTime}, {10, &t.keptSpeed}};
    for (const auto& [index, text] : cells) {
        if (*text) {
            closingSetCaption(f.Label25(), index, **text);
        }
    }
    // Clearing wins over the compared averages. The range check keeps the row lookup within 0 to
    // 10; with any other index the averages of lapSecondPass stay.
    if (t.clearAverages) {
        closingSetCaption(f.Label25(), 0, QString());
        closingSetCaption(f.Label25(), 4, QString());
        Label39->setCaption(QString());
    } else if (g_Cmp_Count != 0 && t.cmpIndex >= 0 && t.cmpIndex <= 10) {
        shell::skipOnFailure([&] { closingComparedAverages(f, *this, t.cmpIndex); });
    }
    // Without the patient header's date line there is no line to extend.
    if (header && t.dateLine) {
        closingSetCaption(f.Label25(), 31, *t.dateLine);
    }
    closingMinuteAxis(f, *this, run);
}

// Takes nothing from the run: the captions come from the standard values in the settings alone,
// lap time in 82, m/min in 3 and km/h in 29.
void graphs::EvaluationPages::lapStandardValues(LapRun& /*run*/) {
    const std::array<QString, 3> captions =
        lapStandardCaptions(g_Std_Lap_Time, g_Std_Speed_Mmin, g_Std_Speed_Kmh);
    closingSetCaption(f.Label25(), 82, captions[0]);
    closingSetCaption(f.Label25(), 3, captions[1]);
    closingSetCaption(f.Label25(), 29, captions[2]);
}
