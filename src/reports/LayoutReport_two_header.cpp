/*
 * Fills the patient rows of walk-test report II from the main window, one independent step per
 * cell. Cells that print a header line after its colon come from a table; the others are read
 * singly because they need a unit, trimming or another source.
 */
#include "common/ReportFieldText.h"
#include "common/SkipOnFailure.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/ReportComponent.h"
#include "reports/LayoutReport.h"
#include "reports/ReportSources.h"
#include "reports/ReportTwoText.h"
#include "store/TimeText.h"

namespace reports {

namespace {

// Each header cell with the main window's header line whose value it prints.
constexpr int kTwoHeaderAfterColon[][2] = {{946, 1},  {945, 2}, {971, 3}, {976, 15},
                                           {972, 12}, {944, 0}, {943, 9}, {950, 13}};

}  // namespace

void LayoutReport::fillReportTwoPatientRows() {
    Form2& f = Forms::Form2();
    // The text arrives as a callable, so reading the window also happens inside skipOnFailure;
    // passed as a finished string, a failed read would end the whole fill.
    const auto set = [this](int cell, auto text) {
        shell::skipOnFailure([&] { label(labelName(cell)).setCaption(text()); });
    };
    for (const auto& [cell, header] : kTwoHeaderAfterColon) {
        set(cell, [&] { return textAfterColon(f.Label11[header].caption()); });
    }
    set(949, [&] { return withUnit(f.testData().Text8->text(), QStringLiteral(" 歳")); });
    set(947, [&] { return withUnit(f.testData().Text2[7].text(), QStringLiteral(" cm")); });
    set(948, [&] { return withUnit(f.testData().Text2[8].text(), QStringLiteral(" kg")); });
    set(180, [&] { return store::trimBlanks(f.testData().Text3[0].text()); });
    set(184, [&] { return reportFacilityText(); });
}

}  // namespace reports
