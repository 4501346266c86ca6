#pragma once

#include "reports/PageReport.h"

class Form2;

namespace reports {

struct Report16Fields;

// Walk-test report I: one A4 page, laid out and filled from the main window as it stands at
// every start.
class ActiveReport16 : public PageReport {
public:
    ActiveReport16();

    static ReportPage buildPage();

private:
    // The pictures, the patient block and the entries (ActiveReport16.cpp); the comparison
    // table, the axes, the lap lines and the results table (ActiveReport16_results.cpp).
    static void fillPage(ReportPage& page, const Report16Fields& f, Form2& f2);
    static void fillResults(ReportPage& page, const Report16Fields& f, Form2& f2);
};

// The page of walk-test report I.
ReportPage buildActiveReport16();

}  // namespace reports
