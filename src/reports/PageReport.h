#pragma once

#include <QString>
#include <array>
#include <functional>

#include "LayoutReport.h"

namespace reports {

class ReportPage;

// A one-page walk report whose page a builder lays out and fills from the windows at every run:
// its start makes the common opening and turns the page into the component's page-header
// controls (made on the first run, refilled in the same order after); its tools are the walk
// reports' CSV, PDF and close tools.
class PageReport : public LayoutReport {
public:
    PageReport(QString tag, std::function<ReportPage()> build);

    // The patient block both walk-test pages print at their head, from the main window's header
    // lines, age, height, weight, recording times and staff: slots 0 to 16 of `header`.
    static void fillPatientHeader(ReportPage& page, const std::array<int, 18>& header);

protected:
    void ActiveReport_ReportStart() override;
    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override;

private:
    QString m_tagText;
    std::function<ReportPage()> m_build;
};

}  // namespace reports
