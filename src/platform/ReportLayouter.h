#pragma once

#include <functional>
#include <vector>

#include "platform/ReportComponent.h"

namespace platform {

// Receives each page as soon as it is complete; the layouter keeps no page it has handed on.
using ReportPageSink = std::function<void(const ReportPage& page)>;

// Lays a report's sections out on pages, raising the page and format events on the way.
class ReportLayouter {
public:
    explicit ReportLayouter(ReportComponent& report, ReportPageSink sink = {});
    // The pages laid out; none when they went to a sink.
    std::vector<ReportPage> layOut();
    // Lays the report out for its page count alone: the events run as for a print, but no band
    // is kept.
    int countPages();

private:
    ReportSection* find(ReportSection::Kind kind);
    bool format(ReportSection& section);
    void startPage();
    void endPage();
    void output(const ReportSection& section, double top);
    double contentBottom() const;

    ReportComponent& m_report;
    ReportPageSink m_sink;
    std::vector<ReportPage> m_pages;
    int m_pagesStarted = 0;
    double m_y = 0;
    bool m_detailOnPage = false;
    bool m_counting = false;
};

}  // namespace platform
