/*
 * Prints the walking-distance page: the constructor lays it out, and each start copies the
 * comparison graph, table captions, axis captions and colours from Form2. The table and axis are
 * copied by index arithmetic between runs of consecutively numbered controls. Renumbering a label
 * in the layout therefore means changing the matching base number here.
 */
#include "reports/ActiveReport15.h"

#include "common/LauncherRequests.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "platform/ReportComponent.h"
#include "reports/ReportEntryPoints.h"
#include "reports/ReportSources.h"
#include "store/TimeText.h"

PEDION_DEFINE_FORM(ActiveReport15)

namespace {

struct R15CellSource {
    // Row r runs from 0 to 9 and is added to both numbers: the first column copies Label25[103] to
    // label 589 and ends with Label25[112] in label 598. The next column starts at 599, so an
    // eleventh row would run into its neighbour's cells.
    int firstCell, firstSource;
};

// Each column's ten cells and the main window's captions of rows 1 to 10.
constexpr R15CellSource r15CellSources[] = {
    {589, 103}, {599, 93}, {609, 113}, {619, 83}, {629, 123}, {819, 19},
};

}  // namespace

ActiveReport15::ActiveReport15()
    : ItemReport({.kind = reports::ItemKind::Distance,
                  .tag = QStringLiteral("歩行距離"),
                  .csvToolBlanks = 18,
                  .titleField = 26,
                  .commentIndex = 4,
                  .pageHeight = 16305}) {
    label(QStringLiteral("Label1")).setCaption(QStringLiteral("歩行距離 報告書"));
    layOutDistancePage();
}

// Every step stands alone, as in the other item reports: a caption the main window does not
// hold leaves its cell as laid out and the rest of the page still prints.
void ActiveReport15::ActiveReport_ReportStart() {
    itemOpening();
    step([&] {
        image(QStringLiteral("Image2"))
            .setPicture(reports::drawingPicture(Forms::Form2().evaluation().VSDraw6.at(2)));
    });
    step([&] { line(QStringLiteral("Line1")).setLineWeight(4); });
    fillTitleAndPrintDate(m_setup.titleField);
    fillStandardHeader();
    // The layout adds Line105 and Line104 without a weight, so their thickness is set here.
    step([&] { line(QStringLiteral("Line105")).setLineWeight(4); });
    step([&] { line(QStringLiteral("Line104")).setLineWeight(4); });
    fillTable();
    fillAxisCaptions();
    step([&] {
        label(QStringLiteral("Label639"))
            .setCaption(store::trimBlanks(Forms::Form2().evaluation().Label18[17].caption()));
    });
    // Labels 746 to 755 are the rows' swatches. They take Label21[30] to Label21[39] and keep the
    // layout's light grey where a step fails.
    for (int r = 0; r < 10; ++r) {
        step([&] {
            label(reports::labelName(746 + r))
                .setBackColour(Forms::Form2().evaluation().Label21[30 + r].backColor());
        });
    }
    fillLoadedComparedTest(QStringLiteral("Label496"));
}

void ActiveReport15::fillTable() {
    Form2& f = Forms::Form2();
    for (const R15CellSource& column : r15CellSources) {
        for (int r = 0; r < 10; ++r) {
            // One step per cell, so a single missing caption leaves one cell empty and not the
            // whole column.
            step([&] {
                label(reports::labelName(column.firstCell + r))
                    .setCaption(f.Label25[column.firstSource + r].caption());
            });
        }
    }
}

// The distance axis from the top down, with the graph's own colours.
void ActiveReport15::fillAxisCaptions() {
    Form2& f = Forms::Form2();
    step([&] {
        label(QStringLiteral("Label573")).setCaption(f.evaluation().Label18[14].caption());
    });
    for (int i = 0; i < 10; ++i) {
        step([&] {
            // The source index counts down: label 574 takes Label73[11] and label 583 takes
            // Label73[2]. The colour loop below must use the same pairing, or captions would print
            // in another caption's colour.
            label(reports::labelName(574 + i)).setCaption(f.evaluation().Label73[11 - i].caption());
        });
    }
    step([&] {
        label(QStringLiteral("Label573")).setForeColour(f.evaluation().Label18[14].foreColor());
    });
    for (int i = 0; i < 10; ++i) {
        step([&] {
            label(reports::labelName(574 + i))
                .setForeColour(f.evaluation().Label73[11 - i].foreColor());
        });
    }
    // Labels 818 and 584 keep the texts the layout gave them; just their colour follows the graph,
    // both from Label18[84].
    step([&] {
        label(QStringLiteral("Label818")).setForeColour(f.evaluation().Label18[84].foreColor());
    });
    step([&] {
        label(QStringLiteral("Label584")).setForeColour(f.evaluation().Label18[84].foreColor());
    });
}

namespace reports {

void activeReport15Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport15(), run);
}

}  // namespace reports
