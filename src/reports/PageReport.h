#pragma once

#include <QString>
#include <functional>

#include "LayoutReport.h"
#include "ReportPage.h"

namespace reports {

// A one-page walk report whose page a builder lays out and fills from the windows at every run:
// its start makes the common opening and turns the page into the component's page-header
// controls (made on the first run, refilled in the same order after); its tools are the walk
// reports' CSV, PDF and close tools.
class PageReport : public LayoutReport {
public:
    PageReport(QString tag, std::function<ReportPage()> build);

protected:
    void ActiveReport_ReportStart() override;
    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override;

private:
    QString m_tagText;
    std::function<ReportPage()> m_build;
};

}  // namespace reports
