/*
 * Builds the lap-time and walking-speed report: the constructor places the controls, and the start
 * event fills them from the main window, its evaluation page and the global lap tables. The shown
 * test comes first; one check then decides whether the grey half is filled from the compared test
 * or gets dashes and has its lap cells hidden.
 */
#include "reports/ActiveReport12.h"

#include "analysis/AnalysisGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "platform/ReportComponent.h"
#include "reports/ReportEntryPoints.h"
#include "reports/ReportSources.h"

PEDION_DEFINE_FORM(ActiveReport12)

ActiveReport12::ActiveReport12()
    : ItemReport({.kind = reports::ItemKind::Lap,
                  .tag = QStringLiteral("ラップタイム・歩行速度"),
                  .csvToolBlanks = 18,
                  .titleField = 7,
                  .commentIndex = 4,
                  .pageHeight = 16305}) {
    label(QStringLiteral("Label1")).setCaption(QStringLiteral("ラップタイム・歩行速度 報告書"));
    layOutLapTable();
    layOutComparedLapRows();
    layOutLapGraph();
    layOutSummary();
    layOutUnusedControls();
}

void ActiveReport12::ActiveReport_ReportStart() {
    itemOpening();
    fillLapPictures();
    step([&] { line(QStringLiteral("Line1")).setLineWeight(4); });
    fillTitleAndPrintDate(m_setup.titleField);
    fillStandardHeader();
    for (const char* rule : {"Line91", "Line104"}) {
        step([&] { line(QString::fromLatin1(rule)).setLineWeight(4); });
    }
    fillShownLaps();
    fillGraphCaptions();
    fillShownSummary();
    if (lapComparisonChosen()) {
        fillComparedSummary();
        // No_1 of the lap page is the shown test: its grey rows are its own, as its lap rows.
        fillComparedRows(g_Lap_Cmp_Index == 0 ? shownTestSources() : loadedPastSources());
        // Needed because the layout leaves three of the four grey columns hidden; their captions
        // follow in the next call.
        showComparedLapCells(true);
        fillComparedLaps();
    } else {
        fillWithoutComparison();
    }
    fillComparedNote(QStringLiteral("Label756"));
}

// The two pictures meet on the page: Image3 is a strip 284 twips high directly under the lap
// graph, and its drawing comes from the main window itself, not from the evaluation page.
void ActiveReport12::fillLapPictures() {
    Form2& f = Forms::Form2();
    step([&] {
        image(QStringLiteral("Image1"))
            .setPicture(reports::drawingPicture(f.evaluation().VSDraw6.at(3)));
    });
    step([&] {
        image(QStringLiteral("Image3")).setPicture(reports::drawingPicture(f.VSDraw7.at(2)));
    });
}

namespace reports {

void activeReport12Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport12(), run);
}

}  // namespace reports
