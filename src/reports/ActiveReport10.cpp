/*
 * Lays out the page in the constructor, so that the start event finds the labels, lines and images
 * by name and only has to fill them. The toolbar handler passes the clicked tool on with the long
 * recording's member and window source.
 */
#include "reports/ActiveReport10.h"

#include "reports/ReportEntryPoints.h"
#include "reports/ReportToolbarClick.h"

PEDION_DEFINE_FORM(ActiveReport10)

namespace {
constexpr int kR10PageHeight = 16290;
constexpr int kR10TitleField = 9;
}  // namespace

ActiveReport10::ActiveReport10() : LayoutReport(kR10PageHeight) {
    layOutCaptions();
    layOutRules();
    layOutCells();
}

void ActiveReport10::ActiveReport_ReportStart() {
    commonOpening(QStringLiteral("★ CSVﾌｧｲﾙ"));
    setTag(QStringLiteral("SpO2・PR 測定データ"));
    fillPictures();
    fillDeclineDisplay();
    // Comes before fillHeader, which puts the window's Text3(0) text into this same label; run
    // later, it would blank the comment.
    step([&] { label(QStringLiteral("Label180")).setCaption(QString()); });
    step([&] { line(QStringLiteral("Line1")).setLineWeight(4); });
    step([&] { line(QStringLiteral("Line90")).setLineWeight(4); });
    fillTitleAndPrintDate(kR10TitleField);
    fillHeader();
    fillStatistics();
}

void ActiveReport10::ActiveReport_ToolbarClick(const platform::ReportTool& tool) {
    Report_Toolbar_Click(tool.id, reports::longRecReportMember(), reports::longRecWindowSource());
}

namespace reports {

void activeReport10Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport10(), run);
}

}  // namespace reports
