#pragma once

#include <vector>

#include "platform/ReportComponent.h"

namespace platform {

// Lays a report's sections out on pages, raising the page and format events on the way.
class ReportLayouter {
public:
    explicit ReportLayouter(ReportComponent& report);
    std::vector<ReportPage> layOut();

private:
    ReportSection* find(ReportSection::Kind kind);
    bool format(ReportSection& section);
    void startPage();
    void endPage();
    void output(const ReportSection& section, double top);
    double contentBottom() const;

    ReportComponent& m_report;
    std::vector<ReportPage> m_pages;
    double m_y = 0;
    bool m_detailOnPage = false;
};

}  // namespace platform
