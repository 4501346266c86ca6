#pragma once

#include <QString>
#include <utility>

#include "common/SkipOnFailure.h"
#include "reports/ReportWindow.h"

namespace reports {

struct ReportRun;

// The name of the layout label numbered n: "Label820".
QString labelName(int number);

// A one-page report whose every control lies in its page section at a fixed place in twips,
// reached by its layout name, and which its start fills step by step from the windows.
class LayoutReport : public ReportWindow {
    Q_OBJECT
public:
    explicit LayoutReport(int pageHeight);

protected:
    // The page section, where the layout adds its controls.
    platform::ReportSection& page() { return PageHeader(); }
    // A label in "ＭＳ Ｐゴシック" at the size given.
    platform::ReportLabel& addLabel(const QString& name, int left, int top, int width, int height,
                                    const QString& caption = QString(), double points = 9);
    platform::ReportLabel& addLabel(int number, int left, int top, int width, int height,
                                    const QString& caption = QString(), double points = 9);
    // The title (Label1) from the parameter window's report text and the print date (Label85).
    void fillTitleAndPrintDate(int titleField);
    // The patient rows both versions of walk-test report II print under the same label names:
    // name, ID, doctor, therapist, department, birth date and sex after their colons, age, height
    // and weight with their units, BMI, the test comment and the facility name
    // (ReportTwoHeader.cpp).
    void fillReportTwoPatientRows();
    // One filling step: a failure (a control the layout or a window does not hold) ends only
    // this step and the control keeps what it had.
    template <class Step>
    static void step(Step&& s) {
        shell::skipOnFailure(std::forward<Step>(s));
    }
};

// Places a report and previews it, or prints its copies without a dialog and tells the operator
// when the print failed.
void runLayoutReport(ReportWindow& report, const ReportRun& run);

}  // namespace reports
