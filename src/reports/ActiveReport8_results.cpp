/*
 * Fills the lower part of the page: blood pressure, walking distance and speeds, lap figures,
 * oxygen, the results table and the recovery times. Form2, the test data and evaluation objects
 * reached through it and the launcher supply the texts, which go to labels by number, some of them
 * after a rule from the reports namespace has shaped them. layOutResultBlocks has to create the
 * labels first. A plain set leaves the cell as it was when its source fails, while valueOr prints
 * underscores.
 */
#include <QString>

#include "common/LauncherRequests.h"
#include "common/ReportFieldText.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport8.h"
#include "reports/ActiveReport8Cells.h"
#include "reports/ActiveReport8Rules.h"
#include "reports/ReportTwoText.h"
#include "store/ParamGlobals.h"
#include "store/TimeText.h"

namespace {

using reports::labelName;
using store::trimBlanks;

const QString kR8ShortBlank = QStringLiteral("_____");

// Blood pressure boxes 0 to 5: systolic and diastolic before, during and after the walk.
constexpr int kR8PressureLabels[6] = {376, 379, 377, 380, 378, 381};

// Reference distance, achievement and speeds, from Form2.Label40.
constexpr int kR8WalkFigures[4][2] = {{396, 3}, {398, 2}, {1057, 6}, {1058, 7}};

}  // namespace

void ActiveReport8::fillResultBlocks() {
    Form2& f = Forms::Form2();
    const auto set = [&](int number, auto text) {
        step([&] { label(labelName(number)).setCaption(text()); });
    };
    // A value missing, or a source that cannot be read, prints the cell's underscores: never a
    // layout sample.
    const auto valueOr = [&](int number, const QString& underscores, auto source) {
        set(number, [&] { return reports::valueOrUnderscores(readOrEmpty(source), underscores); });
    };

    for (int k = 0; k < 6; ++k) {
        valueOr(kR8PressureLabels[k], kR8ShortBlank, [&] { return f.testData().Text12[k].text(); });
    }
    valueOr(300, kR8ShortBlank, [&] { return f.testData().Text9[3].text(); });
    for (const int n : {395, 396, 397, 398}) {
        step([&] { label(labelName(n)).setVisible(true); });
    }
    // These keep the main window's blanks around a value; a caption of blanks only is missing.
    for (const auto& [number, index] : kR8WalkFigures) {
        set(number, [&] {
            // The trimmed copy serves the test only: "  85 " prints with its blanks, while "   "
            // prints as five underscores.
            const QString caption =
                readOrEmpty([&] { return f.testData().Label40[index].caption(); });
            return trimBlanks(caption).isEmpty() ? kR8ShortBlank : caption;
        });
    }

    // The lap page's lines are tested against their headings first; a line the window does not
    // hold prints the underscores.
    const auto lapLine = [&](int number, int index, const QString& underscores, auto rule) {
        set(number, [&] {
            // at gives a pointer that is null for an element the array lacks, so the rule runs
            // only on a line that exists.
            const platform::Label* line = f.Label25.at(index);
            return line ? rule(line->caption()) : underscores;
        });
    };
    // The underscores appear twice because lapLine prints the first for an absent line, while
    // lapAverageText gets its own; keep both the same length.
    lapLine(1052, 5, QStringLiteral("_______"), [](const QString& line) {
        return reports::lapAverageText(line, QStringLiteral("平均 分速 ："),
                                       QStringLiteral("_______"));
    });
    lapLine(1054, 6, QStringLiteral("_______"), [](const QString& line) {
        return reports::lapAverageText(line, QStringLiteral("平均 時速 ："),
                                       QStringLiteral("_______"));
    });
    set(1051, [&] { return reports::textAfterColon(trimBlanks(f.Label25[2].caption()), 10); });
    set(1053, [&] { return reports::textAfterColon(trimBlanks(f.Label25[1].caption()), 10); });
    lapLine(836, 11, QStringLiteral("________"), [](const QString& line) {
        return reports::lapTimeWithLength(line, g_Lap_Length, QStringLiteral("________"));
    });
    set(853, [&] { return reports::lapTimeWithLength(f.Label25[82].caption(), g_Lap_Length); });

    for (int n = 0; n < 10; ++n) {
        step([&] {
            // lapRow decides time and length of a lap together from two sources. Each read is
            // guarded separately, so lapRow still runs, with an empty text for the one that
            // failed. Column 0 of kLapCells, the lap number, is static and written by the layout.
            const reports::report8::LapRow row = reports::report8::lapRow(
                readOrEmpty([&] { return f.testData().Combo13[n].text(); }),
                readOrEmpty([&] { return f.evaluation().Label76[n].caption(); }));
            label(labelName(reports::report8::kLapCells[n][1])).setCaption(row.time);
            label(labelName(reports::report8::kLapCells[n][2])).setCaption(row.length);
        });
    }

    // These arrays belong to the launcher; the Label15 and Label17 read through f further down are
    // Form2's own.
    platform::ControlArray<platform::Label>& launcherLabels15 = launcher::Label15();
    platform::ControlArray<platform::Label>& launcherLabels17 = launcher::Label17();
    set(861, [&] { return launcherLabels15[8].caption(); });
    set(343, [&] { return launcherLabels17[22].caption(); });

    set(227, [&] { return trimBlanks(f.Label15[0].caption()); });
    set(347, [&] { return trimBlanks(f.Label15[1].caption()); });
    set(348, [&] { return trimBlanks(f.Label15[3].caption()); });
    const auto result = [&](int number, int index) {
        set(number, [&] { return trimBlanks(f.Label17[index].caption()); });
    };
    for (const reports::report8::ResultRow& row : reports::report8::kResultRows) {
        // cells[c] and sources[c] belong together, in the column order of the layout: value and
        // time before, during and after the walk.
        for (int c = 0; c < 6; ++c) {
            result(row.cells[c], row.sources[c]);
        }
    }
    for (const reports::report8::RecoveryRow& row : reports::report8::kRecoveryRows) {
        result(row.time, row.timeSource);
        result(row.pair, row.pairSource);
    }
}
