/*
 * Builds the recovery-time report in two stages. The constructor places two tables and two graphs
 * with empty cells; the start event then copies captions, colours and drawings into them from the
 * main window and its evaluation page. The fill finds its controls by label number, so a number
 * changed in the layout has to change in the fill as well.
 */
#include "reports/ActiveReport11.h"
#include "reports/ActiveReport11Cells.h"

#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "platform/ReportComponent.h"
#include "reports/ReportEntryPoints.h"
#include "reports/ReportSources.h"
#include "store/TimeText.h"

PEDION_DEFINE_FORM(ActiveReport11)

namespace r11cells = reports::recovery_report;

// The title's white ground keeps the rules under it from showing through.
ActiveReport11::ActiveReport11()
    : ItemReport({.kind = reports::ItemKind::Recovery,
                  .tag = QStringLiteral("回復・歩行 時間"),
                  .csvToolBlanks = 9,
                  .titleField = 6,
                  .commentIndex = 6,
                  .pageHeight = 16305}) {
    label(QStringLiteral("Label1"))
        .setCaption(QStringLiteral("歩行テスト (Spo２・PR 回復時間) 報告書"))
        .setBackColour(platform::colour::kWhite)
        .setBackStyle(platform::ReportLabel::Opaque);
    layOutRecoveryBlock();
    layOutRecoveryGraph();
    layOutDistanceTable();
    layOutDistanceGraph();
}

void ActiveReport11::ActiveReport_ReportStart() {
    itemOpening();
    // The numbers cross over: Image2 is the upper graph and takes drawing 0, Image1 is the lower
    // one and takes drawing 1.
    step([&] {
        image(QStringLiteral("Image2"))
            .setPicture(reports::drawingPicture(Forms::Form2().evaluation().VSDraw6.at(0)));
    });
    step([&] {
        image(QStringLiteral("Image1"))
            .setPicture(reports::drawingPicture(Forms::Form2().evaluation().VSDraw6.at(1)));
    });
    step([&] { line(QStringLiteral("Line1")).setLineWeight(4); });
    fillTitleAndPrintDate(m_setup.titleField);
    fillStandardHeader();
    step([&] { line(QStringLiteral("Line105")).setLineWeight(4); });
    step([&] { line(QStringLiteral("Line104")).setLineWeight(4); });
    fillTable(r11cells::kRecoveryColumns);
    fillRecoveryAxis();
    step([&] {
        label(QStringLiteral("Label639"))
            .setCaption(store::trimBlanks(Forms::Form2().evaluation().Label18[18].caption()));
    });
    fillMarks(r11cells::kRecoveryMarkFirst, 40, 1);
    fillTable(r11cells::kDistanceColumns);
    fillDistanceAxes();
    fillDistanceLines();
    // The source runs backwards here: row 0 (Label814) takes the colour of Label21[59] and row 9
    // (Label823) that of Label21[50], while the recovery marks count up from 40 to 49.
    fillMarks(r11cells::kDistanceMarkFirst, 59, -1);
    fillComparedTest();
}

namespace reports {

void activeReport11Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport11(), run);
}

}  // namespace reports
