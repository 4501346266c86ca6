/*
 * Prints the results half of a report page in two passes. The layout function places the fixed
 * captions and the empty labels and keeps their handles in Report16Fields; fillResults then writes
 * text and colour through those handles, so the layout has to run first on the same page. The
 * figures are not computed from test data here: they are copied from captions in the main window,
 * its evaluation and test-data pages and the launcher, addressed by control index. What prints is
 * therefore what those windows hold at that moment.
 */
#include "ActiveReport16.h"
#include "ActiveReport16Fields.h"
#include "LapReportRules.h"
#include "ReportSources.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/LauncherRequests.h"
#include "common/ReportFieldText.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"

namespace reports {

namespace {

const QString kR16NoBreak = QStringLiteral("_________");
const QString kR16NoDate = QStringLiteral("________________");
// Printed as the bottom tick of both the lap-time axis and the speed axis; neither has a source
// label for its zero.
const QString kR16ZeroTick = QStringLiteral("0:00");

// Tops of the eight comparison rows. The steps are 141 or 142 and the labels are 141 high, so
// neighbouring rows touch without overlapping.
const int kR16RowTop[8] = {5953, 6094, 6236, 6378, 6520, 6661, 6803, 6945};

// Asks whether the label itself is switched on within its parent, not whether it is on screen now.
// A label on a page that is not in front still counts as shown; a missing label counts as hidden.
bool r16Shown(const platform::ControlArray<platform::Label>& labels, int index) {
    const platform::Label* l = labels.at(index);
    return l != nullptr && l->isVisibleTo(l->parentWidget());
}

// A missing source label gives black, so callers can use the result without a null check.
QColor r16Fore(const platform::ControlArray<platform::Label>& labels, int index) {
    const platform::Label* l = labels.at(index);
    return l ? platform::toQColor(l->foreColor()) : QColor(Qt::black);
}

}  // namespace

void report16LayoutResults(ReportPage& p, Report16Fields& f) {
    const char* heads[6] = {"検査日", "歩行距離 m", "基準距離 m", "達成率 %", "分速 m", "時速 Km"};
    const int headX[6] = {6600, 7600, 8500, 9354, 10063, 10630};
    const int headW[6] = {708, 800, 851, 709, 567, 660};
    for (int c = 0; c < 6; ++c) {
        p.label(headX[c], 5740, headW[c], 142, QString::fromUtf8(heads[c]), 6.5);
    }
    const int cellX[6] = {6560, 7800, 8360, 9400, 10000, 10500};
    const int cellW[6] = {1400, 460, 900, 500, 500, 567};
    for (int r = 0; r < 8; ++r) {
        // The row numbers 1 to 8 are final here; fillResults does not write to them.
        f.keys[r] = p.label(6340, kR16RowTop[r], 140, 141, QString::number(r + 1), 6);
        for (int c = 0; c < 6; ++c) {
            f.table[r][c] = p.label(cellX[c], kR16RowTop[r], cellW[c], 141, {}, 6.5);
        }
    }
    f.note = p.label(6700, 7130, 4535, 141, {}, 6.5);
    for (int i = 0; i < 10; ++i) {
        f.distanceTicks[i] = p.label(6520, 3205 + 233 * i, 425, 200, {}, 6);
        f.lapTicks[i] = p.label(709, 3205 + 233 * i, 425, 200, {}, 6);
    }
    f.distanceTitle = p.label(11160, 5600, 600, 200, QStringLiteral("検査回数"), 6);
    f.distanceUnit = p.label(6400, 3020, 425, 200, QStringLiteral("（m）"), 6);
    f.lapUnit = p.label(620, 3020, 567, 200, {}, 6);
    f.lapAxisTitle = p.label(5386, 5600, 850, 200, QStringLiteral("歩行時間(分)"), 6);
    f.speedUnit = p.label(5386, 3020, 750, 230, {}, 6);
    const int speedY[4] = {3225, 3897, 4605, 5300};
    for (int i = 0; i < 4; ++i) {
        f.speedTicks[i] = p.label(5386, speedY[i], 425, 200, {}, 6);
    }
    f.lapTitle = p.label(2400, 3050, 3000, 200, {}, 7);
    for (int k = 0; k < 5; ++k) {
        // Row tops are 8079, 8362, 8646, 8929 and 9212: a step of 283, with one extra unit from
        // the third row on.
        const int y = 8079 + 283 * k + (k > 1 ? 1 : 0);
        // Even entries form the left column and odd entries the right one. fillResults copies
        // source label i into entry i, so this interleaving has to follow the order of the source
        // labels.
        f.rests[2 * k] = p.label(3100, y, 700, 200, {}, 7);
        f.rests[2 * k + 1] = p.label(3800, y, 750, 200, {}, 7);
    }
    f.compared = {p.label(709, 6290, 4500, 150, {}, 6.5), p.label(709, 6490, 2551, 150, {}, 6.5),
                  p.label(3800, 6480, 1700, 160, {}, 6.5), p.label(3800, 6650, 1700, 160, {}, 6.5)};
    f.shown = {p.label(709, 5740, 4500, 150, {}, 6.5), p.label(709, 5940, 2551, 150, {}, 6.5),
               p.label(3800, 5930, 1700, 160, {}, 6.5), p.label(3800, 6100, 1700, 160, {}, 6.5)};
    f.standard = {p.label(700, 6920, 2800, 150, {}, 6.5), p.label(3800, 6920, 1700, 160, {}, 6.5),
                  p.label(3800, 7100, 1700, 160, {}, 6.5)};
    f.oxygen = p.label(10488, 7512, 850, 283, {}, 8);
    f.phase = {p.label(1920, 7512, 540, 200, {}, 7), p.label(2976, 7512, 993, 200, {}, 7),
               p.label(4600, 7512, 540, 200, {}, 7)};
    const int rowY[8] = {7780, 7980, 8200, 8410, 8670, 8880, 9091, 9294};
    const int colX[4] = {2000, 2560, 4700, 5200};
    const int colW[4] = {400, 400, 400, 992};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 4; ++c) {
            f.results[r][c] = p.label(colX[c], rowY[r], colW[c], 200, {}, 7);
        }
    }
}

void ActiveReport16::fillResults(ReportPage& p, const Report16Fields& f, Form2& f2) {
    // Comparison table: the shown test and the first seven compared ones.
    const int source[6] = {103, 93, 113, 83, 123, 19};
    const QChar unit[6] = {QChar(), 'm', 'm', '%', 'm', 'K'};
    for (int r = 0; r < 8; ++r) {
        p.setText(f.table[r][0],
                  copyOrBlank(sourceCaption(f2.Label25, source[0] + r), kR16NoDate, true));
        for (int c = 1; c < 6; ++c) {
            p.setText(f.table[r][c],
                      numberBeforeUnit(sourceCaption(f2.Label25, source[c] + r), unit[c], c != 5));
        }
    }
    p.setText(f.note, sourceCaption(f2.evaluation().Label18, 17).trimmed());

    // Distance axis of the comparison graph, top tick first, in the main window's colours.
    for (int i = 0; i < 10; ++i) {
        // Source labels run upwards while the page runs downwards: i = 0 reads label 11 for the
        // top tick, i = 9 reads label 2 for the bottom one.
        p.setText(f.distanceTicks[i], sourceCaption(f2.evaluation().Label73, 11 - i).trimmed());
        p.item(f.distanceTicks[i]).fore = r16Fore(f2.evaluation().Label73, 11 - i);
    }
    p.item(f.distanceTitle).fore = r16Fore(f2.evaluation().Label73, 2);
    p.item(f.distanceUnit).fore = r16Fore(f2.evaluation().Label73, 2);

    for (int i = 0; i < 10; ++i) {
        const QString text = sourceCaption(f2.testData().Label38, i).trimmed();
        // While no walk graph has been made, a rule is printed even if the source label still
        // holds text.
        p.setText(f.rests[i], text.isEmpty() || g_Walk_Graph_Made == 0 ? kR16NoBreak : text);
    }

    // The lap page's lines: the compared test, the shown one and the standards.
    const QString lapLength = lapLengthFigure(sourceCaption(f2.evaluation().Label76, 0));
    const QString comparedDate = sourceCaption(f2.Label25, 17).trimmed();
    // Without a compared test the four lines print dashes, so the block keeps its shape on paper.
    if (comparedDate.isEmpty()) {
        p.setText(f.compared[0], QStringLiteral("検査日：------(選択データ)"));
        p.setText(f.compared[1], QStringLiteral("平均ラップタイム：------"));
        p.setText(f.compared[2], QStringLiteral("平均 分速 ：------"));
        p.setText(f.compared[3], QStringLiteral("平均 時速 ：------"));
    } else {
        p.setText(f.compared[0], comparedDate);
        // The compared test may have its own lap length, so it is looked up by g_Lap_Cmp_Index;
        // the shown test below uses lapLength as it stands.
        p.setText(f.compared[1],
                  lapTimeLine(sourceCaption(f2.Label25, 0),
                              lapComparedLength(g_Lap_Cmp_Index, lapLength, g_Lap_Length_Table)));
        p.setText(f.compared[2], sourceCaption(f2.Label25, 4).trimmed());
        p.setText(f.compared[3], f2.evaluation().Label39->caption().trimmed());
    }
    p.setText(f.shown[0], sourceCaption(f2.Label25, 18).trimmed());
    // A caption that is just the bare heading means there is no lap time to show. The four lines
    // then print headings without figures, and the date line written just above is replaced as
    // well.
    if (sourceCaption(f2.Label25, 11).trimmed() == QStringLiteral("平均ラップタイム：")) {
        p.setText(f.shown[0], QStringLiteral("検査日   ："));
        p.setText(f.shown[1], QStringLiteral("平均ラップタイム："));
        p.setText(f.shown[2], QStringLiteral("平均 分速 ："));
        p.setText(f.shown[3], QStringLiteral("平均 時速 ："));
    } else {
        p.setText(f.shown[1], lapTimeLine(sourceCaption(f2.Label25, 11), lapLength));
        p.setText(f.shown[2], sourceCaption(f2.Label25, 10).trimmed());
        p.setText(f.shown[3], f2.evaluation().Label36->caption().trimmed());
    }
    // The lap length is appended to the caption: with g_Lap_Length holding " 30 ", the line ends
    // in " /30m".
    p.setText(f.standard[0], sourceCaption(f2.Label25, 82).trimmed() + QStringLiteral(" /") +
                                 g_Lap_Length.trimmed() + QLatin1Char('m'));
    p.setText(f.standard[1], sourceCaption(f2.Label25, 29).trimmed());
    p.setText(f.standard[2], sourceCaption(f2.Label25, 3).trimmed());

    // Lap-graph axes: copied while the main window shows them, empty otherwise.
    const bool lapTimes = r16Shown(f2.evaluation().Label18, 11);
    p.setText(f.lapUnit,
              lapTimes ? sourceCaption(f2.evaluation().Label18, 12).trimmed() : QString());
    // Nine ticks read labels 11 down to 3; the tenth is the fixed zero, which borrows the colour
    // of label 3 because it has no source of its own.
    for (int i = 0; i < 9; ++i) {
        p.setText(f.lapTicks[i],
                  lapTimes ? sourceCaption(f2.evaluation().Label18, 11 - i).trimmed() : QString());
        if (lapTimes) {
            p.item(f.lapTicks[i]).fore = r16Fore(f2.evaluation().Label18, 11 - i);
        }
    }
    p.setText(f.lapTicks[9], lapTimes ? kR16ZeroTick : QString());
    if (lapTimes) {
        p.item(f.lapUnit).fore = r16Fore(f2.evaluation().Label18, 12);
        p.item(f.lapTicks[9]).fore = r16Fore(f2.evaluation().Label18, 3);
        p.item(f.lapAxisTitle).fore = r16Fore(f2.evaluation().Label18, 3);
    }
    // The speed axis is switched by its own unit label, independently of the lap-time axis.
    const bool speeds = r16Shown(f2.evaluation().Label18, 81);
    p.setText(f.speedUnit,
              speeds ? sourceCaption(f2.evaluation().Label18, 81).trimmed() : QString());
    const int speedSource[3] = {71, 74, 77};
    for (int i = 0; i < 3; ++i) {
        p.setText(
            f.speedTicks[i],
            speeds ? sourceCaption(f2.evaluation().Label18, speedSource[i]).trimmed() : QString());
    }
    p.setText(f.speedTicks[3], speeds ? kR16ZeroTick : QString());
    p.setText(f.lapTitle, sourceCaption(f2.Label25, 30).trimmed());

    p.setText(f.oxygen, sourceCaption(launcher::Label17(), 22));
    const int phaseSource[3] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        p.setText(f.phase[i], phaseLengthText(sourceCaption(f2.Label15, phaseSource[i])));
    }
    // Label17 indices by printed row and column. They follow no formula, hence the table: row 2,
    // column 0 reads label 13. p17Fill holds the same table as resultSource, so a renumbered label
    // has to be changed in both places.
    const int cells[8][4] = {{0, 4, 25, 19},       {1, 5, 27, 34},      {13, 9, 29, 20},
                             {12, 14, 37, 35},     {33, 17, 31, 21},    {32, 18, 30, 39},
                             {111, 115, 119, 110}, {112, 117, 121, 109}};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 4; ++c) {
            p.setText(f.results[r][c], sourceCaption(f2.Label17, cells[r][c]).trimmed());
        }
    }
}

}  // namespace reports
