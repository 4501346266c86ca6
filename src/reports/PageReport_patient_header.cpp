/*
 * Writes the patient block at the head of a walk report page. The caller's array maps each of the
 * slots 0 to 16 to an item of its page, so differently laid out pages can share this code. One
 * loop serves the slots that copy a header line, and the single calls after it serve the rest.
 */
#include "mainwindow/TestDataPage.h"
#include "reports/PageReport.h"

#include "common/ReportFieldText.h"
#include "mainwindow/Form2.h"
#include "reports/ReportPage.h"
#include "reports/ReportSources.h"

namespace reports {

void PageReport::fillPatientHeader(ReportPage& p, const std::array<int, 18>& header) {
    Form2& f2 = Forms::Form2();
    // Which header line of the main window each slot prints, after its colon.
    const int afterColon[17] = {1, 2, 0, -1, 9, -1, -1, 13, -1, -1, -1, -1, -1, -1, -1, 12, 3};
    for (int i = 0; i < 17; ++i) {
        if (afterColon[i] >= 0) {
            p.setText(header[i], textAfterColon(sourceCaption(f2.Label11, afterColon[i])));
        }
    }
    // The unit is appended in any case, so an empty age box prints just " 歳".
    p.setText(header[3], f2.testData().Text8->text().trimmed() + QStringLiteral(" 歳"));
    p.setText(header[5], sourceText(f2.testData().Text2, 7).trimmed() + QStringLiteral(" cm"));
    p.setText(header[6], sourceText(f2.testData().Text2, 8).trimmed() + QStringLiteral(" kg"));
    p.setText(header[8], reportDateText(textAfterColon(sourceCaption(f2.Label11, 4), 12)));
    p.setText(header[9], reportTimeText(textAfterColon(sourceCaption(f2.Label11, 5), 10)));
    p.setText(header[10], reportTimeText(textAfterColon(sourceCaption(f2.Label11, 6), 10)));
    p.setText(header[11], sourceCaption(f2.Label17, 6).trimmed());
    p.setText(header[12], sourceCaption(f2.Label17, 23).trimmed());
    p.setText(header[13], sourceCaption(f2.Label17, 24).trimmed());
    p.setText(header[14], f2.testData().Combo15->text().trimmed());
}

}  // namespace reports
