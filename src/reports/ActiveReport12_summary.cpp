/*
 * Fills the scale captions of the lap graph and the lines of averages for the shown and the
 * compared test. The shown test's lines come from captions of the main window, while the compared
 * test's averages are calculated from its slot of the lap-time table. In both blocks an average
 * that consists of its heading alone means there are no laps, and the speed lines are then cut to
 * their headings too. lapComparisonChosen decides whether the report start goes on to
 * fillComparedSummary or to fillWithoutComparison.
 */
#include <QString>
#include <array>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/PastTestFile.h"
#include "common/ReportFieldText.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "reports/ActiveReport12.h"
#include "reports/LapReportRules.h"
#include "store/ParamGlobals.h"
#include "store/TimeText.h"

namespace {

using reports::labelName;
using store::trimBlanks;

// Index 12 serves twice: its visibility decides whether the left scale prints, and it is also the
// k = 0 entry of the colour loop in fillGraphCaptions.
constexpr int r12SumLapTimeUnit = 12;
constexpr int r12SumSpeedTitle = 81;
constexpr int r12SumTimeAxisCaption = 82;
const QString kNoPerMinute = QStringLiteral("平均 分速：");
const QString kNoPerHour = QStringLiteral("平均 時速：");

// The lap length the average lines name, as the lap table of the main window shows it.
QString r12SumLapLength() {
    return reports::lapLengthWhole(Forms::Form2().evaluation().Label76[0].caption());
}

}  // namespace

// Each scale follows the visibility of one caption on the evaluation page: the left one that of
// the lap-time unit, the right one that of the speed title. A hidden scale has its ten captions
// emptied, not copied.
void ActiveReport12::fillGraphCaptions() {
    Form2& f = Forms::Form2();
    // True is the fallback: if the step does not set it, the captions are still copied.
    bool lapTimes = true;
    step([&] { lapTimes = f.evaluation().Label18[r12SumLapTimeUnit].visible(); });
    if (lapTimes) {
        step([&] {
            label(QStringLiteral("Label643"))
                .setCaption(trimBlanks(f.evaluation().Label18[r12SumLapTimeUnit].caption()));
        });
        // The source counts down while the labels go down the scale: k = 1 fills Label644 from
        // Label18[11], k = 10 fills Label653 from Label18[2].
        for (int k = 1; k <= 10; ++k) {
            step([&] {
                label(labelName(643 + k)).setCaption(f.evaluation().Label18[12 - k].caption());
            });
        }
        // Starts at 0 so that the unit in Label643 takes its colour from Label18[12] as well.
        for (int k = 0; k <= 10; ++k) {
            step([&] {
                label(labelName(643 + k)).setForeColour(f.evaluation().Label18[12 - k].foreColor());
            });
        }
        step([&] {
            label(QStringLiteral("Label816"))
                .setForeColour(f.evaluation().Label18[r12SumTimeAxisCaption].foreColor());
        });
    } else {
        for (int k = 1; k <= 10; ++k) {
            step([&] { label(labelName(643 + k)).setCaption(QString()); });
        }
    }
    bool speeds = true;
    step([&] { speeds = f.evaluation().Label18[r12SumSpeedTitle].visible(); });
    step([&] {
        label(QStringLiteral("Label804"))
            .setCaption(speeds ? trimBlanks(f.evaluation().Label18[r12SumSpeedTitle].caption())
                               : QString());
    });
    // Here source and label rise together: k = 1 fills Label805 from Label18[71], k = 10 fills
    // Label814 from Label18[80].
    for (int k = 1; k <= 10; ++k) {
        step([&] {
            label(labelName(804 + k))
                .setCaption(speeds ? f.evaluation().Label18[70 + k].caption() : QString());
        });
    }
    step(
        [&] { label(QStringLiteral("Label640")).setCaption(trimBlanks(f.Label25[30].caption())); });
}

void ActiveReport12::fillShownSummary() {
    Form2& f = Forms::Form2();
    step([&] {
        label(QStringLiteral("Label8696")).setCaption(trimBlanks(f.Label25[18].caption()));
    });
    const QString noLapTime = QStringLiteral("平均ラップタイム：");
    // Starts as the bare heading, so that an average its step does not set is treated like a test
    // without laps, and the three headings print alone.
    QString average = noLapTime;
    step([&] { average = trimBlanks(f.Label25[11].caption()); });
    if (average == noLapTime) {
        step([&] { label(QStringLiteral("Label803")).setCaption(noLapTime); });
        step([&] { label(QStringLiteral("Label819")).setCaption(kNoPerMinute); });
        step([&] { label(QStringLiteral("Label8700")).setCaption(kNoPerHour); });
    } else {
        step([&] {
            label(QStringLiteral("Label803"))
                .setCaption(reports::lapTimeLine(average, r12SumLapLength()));
        });
        // Both speeds, whichever unit the lap page shows, as the block without a comparison.
        step([&] {
            label(QStringLiteral("Label819")).setCaption(trimBlanks(f.Label25[5].caption()));
        });
        step([&] {
            label(QStringLiteral("Label8700")).setCaption(trimBlanks(f.Label25[6].caption()));
        });
    }
    // This line and the next two stand outside the branch and print with or without laps. The
    // length here is g_Lap_Length, not the one r12SumLapLength takes from the lap table.
    step([&] {
        label(QStringLiteral("Label641"))
            .setCaption(reports::lapTimeLine(trimBlanks(f.Label25[82].caption()),
                                             trimBlanks(g_Lap_Length)));
    });
    step(
        [&] { label(QStringLiteral("Label815")).setCaption(trimBlanks(f.Label25[29].caption())); });
    step(
        [&] { label(QStringLiteral("Label8699")).setCaption(trimBlanks(f.Label25[3].caption())); });
}

// A line that cannot be read counts as a choice: the compared steps then skip what they cannot
// read themselves.
bool ActiveReport12::lapComparisonChosen() {
    bool chosen = true;
    // The caption is trimmed before the test, so one made up of blanks counts as no comparison.
    step([&] { chosen = !trimBlanks(Forms::Form2().Label25[17].caption()).isEmpty(); });
    return chosen;
}

void ActiveReport12::fillComparedSummary() {
    Form2& f = Forms::Form2();
    for (const int n : {8695, 8690, 8691, 8698}) {
        step([&] { label(labelName(n)).setVisible(true); });
    }
    step([&] {
        label(QStringLiteral("Label8695")).setCaption(trimBlanks(f.Label25[17].caption()));
    });
    // The compared test's own averages, worked out from the laps and the course its grey rows
    // print; a test without laps prints the headings alone.
    const int index = g_Lap_Cmp_Index;
    // Stays empty if its step does not set it; the averages below are worked out all the same.
    QString course;
    step(
        [&] { course = reports::lapComparedLength(index, r12SumLapLength(), g_Lap_Length_Table); });
    std::array<QString, 30> laps;
    step([&] {
        const int slot = reports::lapComparedSlot(index);
        for (int i = 0; i < 30; ++i) {
            // The table counts laps from 1 and this array from 0: laps[0] takes lap 1 and laps[29]
            // takes lap 30.
            laps.at(std::size_t(i)) = g_Lap_Time_Table.at(std::size_t(slot)).at(std::size_t(i + 1));
        }
    });
    const mainwindow::LapAverageCaptions averages =
        mainwindow::lapAverageCaptionsOnCourse(laps, course);
    // The match is exact: this heading, colon included, has to be the text
    // lapAverageCaptionsOnCourse gives for a test without laps, or the lines below would treat the
    // bare heading as an average.
    const bool noLaps = averages.lapTime == QStringLiteral("平均ラップタイム：");
    step([&] {
        label(QStringLiteral("Label8690"))
            .setCaption(
                QStringLiteral("選択 ") +
                (noLaps ? averages.lapTime : reports::lapTimeLine(averages.lapTime, course)));
    });
    step([&] {
        label(QStringLiteral("Label8691")).setCaption(noLaps ? kNoPerMinute : averages.perMinute);
    });
    step([&] {
        label(QStringLiteral("Label8698")).setCaption(noLaps ? kNoPerHour : averages.perHour);
    });
}

void ActiveReport12::fillWithoutComparison() {
    // Dashes stand in for the values in the same four labels that fillComparedSummary would fill.
    const std::pair<int, QString> captions[] = {
        {8695, QStringLiteral("検査日：------（選択データ）")},
        {8690, QStringLiteral("平均ラップタイム：------")},
        {8691, QStringLiteral("平均 分速 ：------")},
        {8698, QStringLiteral("平均 時速 ：------")}};
    for (const auto& [n, caption] : captions) {
        step([&] { label(labelName(n)).setCaption(caption); });
    }
    hideComparedRows();
    // Needed even on a newly built report, because the layout creates the grey km/h cells visible.
    showComparedLapCells(false);
}
