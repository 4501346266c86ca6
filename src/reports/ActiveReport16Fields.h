#pragma once

#include <array>

#include "ReportPage.h"

namespace reports {

// The fields of walk-test report I that its start fills, by their place in the page.
struct Report16Fields {
    int title, date, comment, facility, walkStop, oxygen, note;
    std::array<int, 18> header;
    std::array<int, 11> values;  // blood pressure (6), MRC, GOLD, pH, PaO2, PaCO2
    std::array<int, 20> itemNames, itemValues;
    std::array<int, 3> axis;
    std::array<int, 11> images;  // Image7, 10, 6, 13, 5, 2, 1, 8, 9, 11, 12
    std::array<int, 8> keys;
    std::array<std::array<int, 6>, 8> table;
    std::array<int, 10> distanceTicks;
    int distanceTitle, distanceUnit;
    std::array<int, 10> rests;
    std::array<int, 4> compared, shown;
    std::array<int, 3> standard;
    int lapUnit, speedUnit, lapTitle, lapAxisTitle;
    std::array<int, 10> lapTicks;
    std::array<int, 4> speedTicks;
    std::array<int, 3> phase;
    std::array<std::array<int, 4>, 8> results;
};

// The page's fixed captions and lines, and the comparison table and results fields.
Report16Fields report16Layout(ReportPage& page);
void report16LayoutResults(ReportPage& page, Report16Fields& f);

}  // namespace reports
