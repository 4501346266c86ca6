/*
 * Lays out a one-page report in its constructor, fills it when the report starts, and hands
 * toolbar clicks to the shared handler.
 */
#include "reports/ActiveReport8.h"

#include "reports/ReportEntryPoints.h"
#include "reports/ReportToolbarClick.h"

PEDION_DEFINE_FORM(ActiveReport8)

namespace {
constexpr int kSinglePageHeight = 16575;
}

// The blocks are laid out here because ActiveReport_ReportStart only fills them, and needs its
// cells to exist by then.
ActiveReport8::ActiveReport8() : LayoutReport(kSinglePageHeight) {
    layOutHeaderBlocks();
    layOutGraphBlock();
    layOutResultBlocks();
}

void ActiveReport8::ActiveReport_ReportStart() {
    commonOpening(QStringLiteral("★ CSVﾌｧｲﾙ"));
    setTag(QStringLiteral("歩行テスト（単数データ）"));
    fillHeaderBlocks();
    fillResultBlocks();
}

void ActiveReport8::ActiveReport_ToolbarClick(const platform::ReportTool& tool) {
    Report_Toolbar_Click(tool.id, reports::walkReportMember(), reports::mainWindowSource());
}

namespace reports {

void activeReport8Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport8(), run);
}

}  // namespace reports
