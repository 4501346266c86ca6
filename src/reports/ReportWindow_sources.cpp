/*
 * Reads report texts and trend pictures straight from the forms at each call, so a report gets
 * what they hold at that moment.
 */
#include "reports/ReportSources.h"

#include "common/CompareGlobals.h"
#include "mainwindow/Form2.h"
#include "reports/ReportWindow.h"
#include "settings/Form10.h"

namespace reports {

QString ReportWindow::reportTitleText(int titleField) {
    return Forms::Form10().Text14[titleField].text().trimmed();
}

QString ReportWindow::reportFacilityText() {
    return Forms::Form10().Text14[1].text().trimmed();
}

QImage ReportWindow::trendPicture(const platform::VSDraw* graph, int snapshotIndex) {
    if (g_Cmp_Count != 0) {
        const platform::PictureBox* box = Forms::Form2().Picture1.at(snapshotIndex);
        // A missing picture box gives a null image.
        return box ? box->picture().toImage() : QImage();
    }
    return drawingPicture(graph);
}

}  // namespace reports
