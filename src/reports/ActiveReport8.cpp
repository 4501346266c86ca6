#include "reports/ActiveReport8.h"

#include "reports/ReportToolbarClick.h"

PEDION_DEFINE_FORM(ActiveReport8)

namespace {
constexpr int kSingleReportTitle = 29;
}

ActiveReport8::ActiveReport8() : LayoutReport(16838) {
    addLabel(1, 3118, 142, 5528, 425, QStringLiteral("歩行テスト報告書Ⅱ"), 14);
    addLabel(85, 567, 283, 1701, 284, QStringLiteral("年月日"));
}

void ActiveReport8::ActiveReport_ReportStart() {
    commonOpening(QStringLiteral("★ CSVﾌｧｲﾙ"));
    setTag(QStringLiteral("歩行テスト（単数データ）"));
    fillTitleAndPrintDate(kSingleReportTitle);
}

void ActiveReport8::ActiveReport_ToolbarClick(const platform::ReportTool& tool) {
    reports::Report_Toolbar_Click(*this, tool.id, reports::walkReportMember(),
                                  reports::mainWindowSource());
}

namespace reports {

void activeReport8Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport8(), run);
}

}  // namespace reports
