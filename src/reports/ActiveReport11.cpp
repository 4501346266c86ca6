#include "reports/ActiveReport11.h"

PEDION_DEFINE_FORM(ActiveReport11)

ActiveReport11::ActiveReport11()
    : ItemReport({.kind = reports::ItemKind::Recovery,
                  .tag = QStringLiteral("回復・歩行 時間"),
                  .csvToolBlanks = 9,
                  .titleField = 6,
                  .commentIndex = 6,
                  .pageHeight = 16305}) {
    label(QStringLiteral("Label1"))
        .setCaption(QStringLiteral("歩行テスト (Spo２・PR 回復時間) 報告書"));
}

void ActiveReport11::ActiveReport_ReportStart() {
    itemOpening();
    fillTitleAndPrintDate(m_setup.titleField);
    fillStandardHeader();
}

namespace reports {

void activeReport11Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport11(), run);
}

}  // namespace reports
