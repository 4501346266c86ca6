#pragma once

// Which graph sections one run of the lap page takes, from the display settings and the
// number of compared tests.
namespace graphs {

struct LapSectionPick {
    // The shown test's lap-time graph, else its controls switched off.
    bool timeGraph = false;
    // The speed controls switched off; else, without a comparison, the shown test's speed graph.
    bool speedControlsOff = false;
    bool speedGraph = false;
    bool compareGraphs = false;
};

LapSectionPick lapSectionPick(int dualDisplay, int displayMode, int cmpCount);

}  // namespace graphs
