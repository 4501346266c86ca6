#pragma once

#include <QString>
#include <exception>

#include "reports/LayoutReport.h"

PEDION_DECLARE_FORM(ActiveReport8)

// The walk-test analysis report II of the shown test alone: header, trend-graph pictures, test
// items, walk block with laps 1 to 10, oxygen and the phase results table.
class ActiveReport8 : public reports::LayoutReport {
    Q_OBJECT
public:
    ActiveReport8();

protected:
    void ActiveReport_ReportStart() override;
    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override;

private:
    // Title band, patient and test header, test items, blood gases, grades, walk stop, rests,
    // graphs, comment and facility (ActiveReport8_layout.cpp, ActiveReport8_graph_layout.cpp),
    // filled by ActiveReport8_header.cpp.
    void layOutHeaderBlocks();
    void layOutGraphBlock();
    void fillHeaderBlocks();
    // Walking distance and speeds, lap averages, laps 1 to 10, blood pressure, oxygen and the
    // phase results table (ActiveReport8_results_layout.cpp), filled by ActiveReport8_results.cpp.
    void layOutResultBlocks();
    void fillResultBlocks();

    // A source read for a decision: a control the window does not hold reads as empty, so the
    // cell gets its underscores rather than keeping what the layout holds.
    template <class Read>
    static QString readOrEmpty(Read&& read) {
        try {
            return read();
        } catch (const std::exception&) {
            return QString();
        }
    }
};
