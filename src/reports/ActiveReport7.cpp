/*
 * Joins the layout and fill halves of the two-test walk report: the constructor builds the cells,
 * and starting the report fills those same cells.
 */
#include "reports/ActiveReport7.h"

#include "reports/ReportEntryPoints.h"
#include "reports/ReportToolbarClick.h"

PEDION_DEFINE_FORM(ActiveReport7)

ActiveReport7::ActiveReport7() : LayoutReport(16838) {
    // Must come first: layOutComparedTest skips cells it finds, while layOutShownTest adds
    // Label496 and Label580 without looking.
    layOutShownTest();
    layOutComparedTest();
}

void ActiveReport7::ActiveReport_ReportStart() {
    commonOpening(QStringLiteral("★ CSVﾌｧｲﾙ"));
    setTag(QStringLiteral("歩行テスト（複数データ）"));
    fillShownTest();
    fillComparedTest();
}

void ActiveReport7::ActiveReport_ToolbarClick(const platform::ReportTool& tool) {
    Report_Toolbar_Click(tool.id, reports::representativeMember(), reports::mainWindowSource());
}

namespace reports {

void activeReport7Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport7(), run);
}

}  // namespace reports
