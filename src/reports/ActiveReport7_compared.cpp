#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/CompareValues.h"
#include "common/LauncherRequests.h"
#include "common/ReportFieldText.h"
#include "common/SkipOnFailure.h"
#include "graphs/PastGraphGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/PastTestList.h"
#include "reports/ActiveReport7.h"
#include "reports/ItemReportRules.h"
#include "reports/ReportTwoText.h"
#include "store/ParamGlobals.h"
#include "store/TimeText.h"

namespace {

using reports::labelName;

const QString kR7fFive = QStringLiteral("_____");
const QString kR7fSeven = QStringLiteral("_______");
const QString kR7fEight = QStringLiteral("________");
const QString kR7fNine = QStringLiteral("_________");
const QString kR7fTen = QStringLiteral("__________");

// The compared test's cells that the page hides while no compared test is loaded.
constexpr int kR7fHiddenCells[] = {389, 390, 388, 221, 483, 484, 488, 486, 512, 414, 412, 415,
                                   413, 422, 420, 423, 421, 437, 441, 438, 443, 439, 442, 440,
                                   444, 448, 451, 449, 453, 447, 452, 450, 454, 458, 461, 457,
                                   463, 459, 462, 460, 464, 445, 446, 455, 456, 465, 466};

// The rest of the compared test's cells. Hidden as well without a compared test: a report run
// again keeps its cells, and the grey line of an earlier compared test must not print beside
// another shown test.
constexpr int kR7fOtherCells[] = {
    480,  482,  1138, 1142, 1076, 1070, 1071, 540,  541,  542,  543,  545,  546,  551,
    552,  1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 527,
    528,  564,  568,  1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011,
    1012, 1013, 1014, 1015, 1016, 575,  576,  577,  498,  501,  499,  502,  500,  503,
    864,  863,  469,  473,  470,  474,  471,  475,  1083, 1084, 1104, 1117, 1129, 1106,
    1118, 1130, 1098, 1108, 1112, 1121, 1125, 1133, 1100, 1110, 1114, 1122, 1126, 1134};

// The compared test's free items 1 to 20.
constexpr int kR7fFreeItemCells[] = {527,  528,  564,  568,  1001, 1002, 1003, 1004, 1005, 1006,
                                     1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016};

// Laps 1 to 10 of the compared test: time cell, lap-length cell.
constexpr int kR7fLapCells[10][2] = {{540, 541},   {542, 543},   {545, 546},   {551, 552},
                                     {1048, 1049}, {1050, 1051}, {1052, 1053}, {1054, 1055},
                                     {1056, 1057}, {1058, 1059}};

// The compared test's recovery column: time cell and its source, value-pair cell and its
// source (indexes of the main window's result labels), for SpO2, pulse rate, Borg chest and legs.
constexpr int kR7fRecoveryCells[4][4] = {
    {469, 79, 473, 82}, {470, 80, 474, 83}, {471, 81, 475, 84}, {1083, 108, 1084, 107}};

// The compared test's extremes, row by row: value and time cells before, during and after the
// walk, and the result labels they copy.
struct R7fExtremeRow {
    int cells[6];
    int sources[6];
};
constexpr R7fExtremeRow kR7fExtremeRows[] = {
    {{437, 439, 448, 447, 458, 459}, {49, 51, 57, 59, 65, 66}},
    {{438, 440, 449, 450, 457, 460}, {50, 52, 58, 60, 67, 68}},
    {{441, 442, 451, 452, 461, 462}, {56, 54, 61, 63, 69, 70}},
    {{443, 444, 453, 454, 463, 464}, {55, 53, 62, 64, 71, 72}},
    {{445, 1104, 455, 1117, 465, 1129}, {74, 101, 76, 103, 78, 106}},
    {{446, 1106, 456, 1118, 466, 1130}, {73, 102, 75, 104, 77, 105}},
    {{1098, 1108, 1112, 1121, 1125, 1133}, {113, 129, 116, 131, 120, 134}},
    {{1100, 1110, 1114, 1122, 1126, 1134}, {114, 130, 118, 132, 122, 133}},
};

// The text a rule makes of a source, or the underscores when the source cannot be read.
template <class Read>
QString r7fReadOr(Read read, const QString& fallback) {
    QString text = fallback;
    shell::skipOnFailure([&] { text = read(); });
    return text;
}

const QString kR7fPerMinute = QStringLiteral("平均 分速 ：");
const QString kR7fPerHour = QStringLiteral("平均 時速 ：");

// An average speed of the lap page's label `source`.
QString r7fAverageSpeed(int source, const QString& heading) {
    return r7fReadOr(
        [&] {
            return reports::lapAverageText(Forms::Form2().Label25[source].caption(), heading,
                                           kR7fSeven);
        },
        kR7fSeven);
}

// An average lap time of the lap page's label `source` with the lap length of its test.
QString r7fAverageLapTime(int source, const QString& lapLength) {
    return r7fReadOr(
        [&] {
            return reports::lapTimeWithLength(Forms::Form2().Label25[source].caption(), lapLength,
                                              kR7fEight);
        },
        kR7fEight);
}

}  // namespace

void ActiveReport7::fillComparedTest() {
    bool loaded = true;
    shell::skipOnFailure([&] { loaded = launcher::Label15()[12].visible(); });
    fillLapAverages();
    if (loaded) {
        fillComparedWalk();
        fillComparedLapsAndItems();
        fillComparedTimesAndValues();
        fillComparedResults();
    } else {
        hideComparedTest();
    }
    fillComparedLegend();
}

void ActiveReport7::showAndSet(int number, const QString& text) {
    step([&] {
        platform::ReportLabel& cell = label(labelName(number));
        cell.setVisible(true);
        cell.setCaption(text);
    });
}

// The shown test's lap averages and the standard values. They are filled whether or not a
// compared test is loaded, so that a report run again never keeps an earlier shown test's.
void ActiveReport7::fillLapAverages() {
    Form2& f = Forms::Form2();
    const auto set = [&](int number, const QString& text) {
        step([&] { label(labelName(number)).setCaption(text); });
    };
    set(856, r7fAverageSpeed(5, kR7fPerMinute));
    set(1065, r7fAverageSpeed(6, kR7fPerHour));
    step([&] { set(854, reports::textAfterColon(f.Label25[2].caption(), 10)); });
    step([&] { set(1064, reports::textAfterColon(f.Label25[1].caption(), 10)); });
    set(1072, r7fAverageLapTime(11, g_Lap_Length));
    step([&] { set(1073, reports::lapTimeWithLength(f.Label25[82].caption(), g_Lap_Length)); });
}

// Oxygen, walk values and lap averages of the compared test.
void ActiveReport7::fillComparedWalk() {
    for (const int n : {389, 390, 388}) {
        step([&] { label(labelName(n)).setVisible(true); });
    }
    step([&] {
        label(QStringLiteral("Label390"))
            .setCaption(store::trimBlanks(launcher::Label17()[46].caption()));
    });
    step([&] {
        platform::ReportLabel& flow = label(QStringLiteral("Label390"));
        flow.setCaption(reports::valueOrUnderscores(flow.caption(), kR7fFive));
        // The heading follows the flow cell; the loader's "___" also means no oxygen.
        label(QStringLiteral("Label389")).setCaption(reports::oxygenTexts(flow.caption()).caption);
    });
    step([&] {
        label(QStringLiteral("Label388"))
            .setCaption(store::trimBlanks(launcher::Label17()[47].caption()));
    });
    showAndSet(480, reports::valueOrUnderscores(g_Cmp_Achievement_Text, kR7fFive));
    showAndSet(482, reports::valueOrUnderscores(g_Cmp_Ref_Dist_Text, kR7fFive));
    showAndSet(1138, reports::valueOrUnderscores(g_Cmp_Speed_Mmin, kR7fFive));
    showAndSet(1142, reports::valueOrUnderscores(g_Cmp_Speed_Kmh, kR7fFive));
    showAndSet(1070, r7fAverageSpeed(8, kR7fPerMinute));
    showAndSet(1071, r7fAverageSpeed(7, kR7fPerHour));
    // The compared test's average lap time with its own lap length, as its lap rows.
    showAndSet(1076, r7fAverageLapTime(9, g_Cmp_Lap_Length));
}

// Laps 1 to 10 with the compared test's own lap length, and its free items 1 to 20.
void ActiveReport7::fillComparedLapsAndItems() {
    for (int lap = 1; lap <= 10; ++lap) {
        const reports::LapCells cells =
            reports::comparedLapCells(g_Cmp_Lap_Time[std::size_t(lap)], g_Cmp_Lap_Length);
        showAndSet(kR7fLapCells[lap - 1][0], cells.time);
        showAndSet(kR7fLapCells[lap - 1][1], cells.length);
    }
    for (int item = 1; item <= 20; ++item) {
        showAndSet(kR7fFreeItemCells[item - 1],
                   reports::valueOrUnderscores(g_Cmp_Free_Item[std::size_t(item)], kR7fTen));
    }
}

// Blood gases, test times, walk stop and blood pressure of the compared test.
void ActiveReport7::fillComparedTimesAndValues() {
    const auto bloodGas = [&](int number, const QString& value) {
        step([&] {
            QString text = kR7fTen;
            shell::skipOnFailure([&] {
                platform::ReportLabel& scratch = label(QStringLiteral("Label580"));
                scratch.setCaption(value);
                if (!store::trimBlanks(scratch.caption()).isEmpty()) {
                    text = store::trimBlanks(value);
                }
            });
            showAndSet(number, text);
        });
    };
    bloodGas(575, g_Cmp_Blood_pH);
    bloodGas(576, g_Cmp_Blood_PaO2);
    bloodGas(577, g_Cmp_Blood_PaCO2);
    step([&] {
        showAndSet(221, reports::reportDateText(
                            reports::textAfterColon(launcher::Label15()[12].caption(), 12)));
    });
    showAndSet(483, reports::reportTimeText(g_Cmp_Start_Time));
    showAndSet(484, reports::reportTimeText(g_Cmp_End_Time));
    showAndSet(488, store::trimBlanks(g_Cmp_Measure_Time));
    showAndSet(486, store::trimBlanks(g_Cmp_Analysis_Time));
    showAndSet(512,
               r7fReadOr([&] { return reports::walkStopTime(Forms::Form2().Label42[0].caption()); },
                         kR7fNine));
    showAndSet(498, reports::valueOrUnderscores(g_Cmp_BP_Sys_Before, kR7fFive));
    showAndSet(501, reports::valueOrUnderscores(g_Cmp_BP_Dia_Before, kR7fFive));
    showAndSet(499, reports::valueOrUnderscores(g_Cmp_BP_Sys_During, kR7fFive));
    showAndSet(502, reports::valueOrUnderscores(g_Cmp_BP_Dia_During, kR7fFive));
    showAndSet(500, reports::valueOrUnderscores(g_Cmp_BP_Sys_After, kR7fFive));
    showAndSet(503, reports::valueOrUnderscores(g_Cmp_BP_Dia_After, kR7fFive));
}

// Rests, recovery times and extremes of the compared test in the results table.
void ActiveReport7::fillComparedResults() {
    const QString* const starts[] = {&g_Cmp_Rest1_Start, &g_Cmp_Rest2_Start, &g_Cmp_Rest3_Start,
                                     &g_Cmp_Rest4_Start, &g_Cmp_Rest5_Start};
    const QString* const lengths[] = {&g_Cmp_Rest1_Length, &g_Cmp_Rest2_Length, &g_Cmp_Rest3_Length,
                                      &g_Cmp_Rest4_Length, &g_Cmp_Rest5_Length};
    constexpr int restCells[5][2] = {{414, 412}, {415, 413}, {422, 420}, {423, 421}, {864, 863}};
    for (int k = 0; k < 5; ++k) {
        showAndSet(restCells[k][0], reports::valueOrUnderscores(*starts[k], kR7fNine));
        showAndSet(restCells[k][1], reports::valueOrUnderscores(*lengths[k], kR7fNine));
    }
    Form2& f = Forms::Form2();
    const auto copy = [&](int cell, int source) {
        step([&] { showAndSet(cell, store::trimBlanks(f.Label17[source].caption())); });
    };
    for (const auto& r : kR7fRecoveryCells) {
        copy(r[0], r[1]);
        copy(r[2], r[3]);
    }
    for (const R7fExtremeRow& row : kR7fExtremeRows) {
        for (int i = 0; i < 6; ++i) {
            copy(row.cells[i], row.sources[i]);
        }
    }
}

void ActiveReport7::hideComparedTest() {
    for (const int n : kR7fHiddenCells) {
        step([&] { label(labelName(n)).setVisible(false); });
    }
    for (const int n : kR7fOtherCells) {
        step([&] { label(labelName(n)).setVisible(false); });
    }
}

// The legend names the compared test while its grey values print: the one the print run took
// in again.
void ActiveReport7::fillComparedLegend() {
    step([&] {
        platform::ReportLabel& legend = label(QStringLiteral("Label496"));
        legend.setCaption(reports::comparedNoteText(
            mainwindow::reloadedPastSlot(g_Lap_Cmp_Index, g_Cmp_Count, g_Cmp_Load_Index) + 1));
        bool shown = true;
        shell::skipOnFailure([&] { shown = label(QStringLiteral("Label221")).visible(); });
        legend.setVisible(shown);
    });
}
