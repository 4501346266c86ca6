#include "reports/ActiveReport7.h"

#include "reports/ReportToolbarClick.h"

PEDION_DEFINE_FORM(ActiveReport7)

namespace {
constexpr int kCompareReportTitle = 29;
}

ActiveReport7::ActiveReport7() : LayoutReport(16838) {
    addLabel(1, 3118, 142, 5528, 425, QStringLiteral("歩行テスト報告書Ⅱ"), 14);
    addLabel(85, 567, 283, 1701, 284, QStringLiteral("年月日"));
}

void ActiveReport7::ActiveReport_ReportStart() {
    commonOpening(QStringLiteral("★ CSVﾌｧｲﾙ"));
    setTag(QStringLiteral("歩行テスト（複数データ）"));
    fillTitleAndPrintDate(kCompareReportTitle);
}

void ActiveReport7::ActiveReport_ToolbarClick(const platform::ReportTool& tool) {
    reports::Report_Toolbar_Click(*this, tool.id, reports::representativeMember(),
                                  reports::mainWindowSource());
}

namespace reports {

void activeReport7Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport7(), run);
}

}  // namespace reports
