#include "reports/ActiveReport12.h"

PEDION_DEFINE_FORM(ActiveReport12)

ActiveReport12::ActiveReport12()
    : ItemReport({.kind = reports::ItemKind::Lap,
                  .tag = QStringLiteral("ラップタイム・歩行速度"),
                  .csvToolBlanks = 18,
                  .titleField = 7,
                  .commentIndex = 4,
                  .pageHeight = 16305}) {
    label(QStringLiteral("Label1")).setCaption(QStringLiteral("ラップタイム・歩行速度 報告書"));
}

void ActiveReport12::ActiveReport_ReportStart() {
    itemOpening();
    fillTitleAndPrintDate(m_setup.titleField);
    fillStandardHeader();
}

namespace reports {

void activeReport12Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport12(), run);
}

}  // namespace reports
