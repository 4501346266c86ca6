#include "reports/ActiveReport15.h"

PEDION_DEFINE_FORM(ActiveReport15)

ActiveReport15::ActiveReport15()
    : ItemReport({.kind = reports::ItemKind::Distance,
                  .tag = QStringLiteral("歩行距離"),
                  .csvToolBlanks = 18,
                  .titleField = 26,
                  .commentIndex = 4,
                  .pageHeight = 16305}) {
    label(QStringLiteral("Label1")).setCaption(QStringLiteral("歩行距離 報告書"));
}

void ActiveReport15::ActiveReport_ReportStart() {
    itemOpening();
    fillTitleAndPrintDate(m_setup.titleField);
    fillStandardHeader();
}

namespace reports {

void activeReport15Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport15(), run);
}

}  // namespace reports
