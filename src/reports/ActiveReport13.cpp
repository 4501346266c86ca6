#include "reports/ActiveReport13.h"

PEDION_DEFINE_FORM(ActiveReport13)

ActiveReport13::ActiveReport13()
    : ItemReport({.kind = reports::ItemKind::TargetHr,
                  .tag = QStringLiteral("目標心拍数"),
                  .csvToolBlanks = 19,
                  .titleField = 8,
                  .commentIndex = 7,
                  .pageHeight = 16290}) {
    label(QStringLiteral("Label1")).setCaption(QStringLiteral("目標心拍数 報告書"));
}

void ActiveReport13::ActiveReport_ReportStart() {
    itemOpening();
    fillTitleAndPrintDate(m_setup.titleField);
    fillStandardHeader();
}

// Its automatic PDF name's shortage message on older systems has never had the final blank.
reports::ToolbarMember ActiveReport13::toolbarMember() const {
    reports::ToolbarMember member = reports::representativeMember();
    member.autoShortageOld = QStringLiteral(" ＨＤ容量が足りません ]　　　");
    return member;
}

namespace reports {

void activeReport13Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport13(), run);
}

}  // namespace reports
