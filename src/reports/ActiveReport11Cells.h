#pragma once

// The recovery-time report's two tables and its axis captions: which layout label holds row r
// (from 0) and which main-window caption fills it.
namespace reports::recovery_report {

constexpr int kRows = 10;

struct TableColumn {
    int firstRow;   // the label of row 0
    int secondRow;  // the label of row 1; later rows follow on
    int left;
    int width;
    int sourceBase;  // of the main window's Label25 that row 0 copies
};

constexpr int cellNumber(const TableColumn& column, int row) {
    return row == 0 ? column.firstRow : column.secondRow + row - 1;
}

// Test date, SpO2 recovery time, SpO2 values, pulse-rate recovery time, pulse-rate values.
inline constexpr TableColumn kRecoveryColumns[] = {{589, 590, 992, 1300, 52},
                                                   {599, 600, 2268, 850, 62},
                                                   {609, 610, 3118, 851, 42},
                                                   {619, 620, 3969, 850, 72},
                                                   {629, 630, 4819, 850, 32}};

// Test date, walking distance, reference distance, SpO2 and pulse-rate recovery times.
inline constexpr TableColumn kDistanceColumns[] = {{766, 767, 992, 1300, 153},
                                                   {776, 777, 2340, 708, 143},
                                                   {824, 786, 3080, 1040, 163},
                                                   {795, 796, 4100, 800, 133},
                                                   {825, 805, 4900, 800, 173}};

// A table's rows as the layout places them: row numbers, value cells and colour marks.
struct TableRows {
    int numberFirst;  // Label of the row number "1"
    const int* rowTops;
    const TableColumn* columns;
    int markFirst;
    const int* markTops;
    int shortMarks[2];  // rows whose mark is a twip shorter
};

constexpr int kRecoveryMarkFirst = 746;
constexpr int kDistanceMarkFirst = 814;

// The recovery graph's time captions, top (Label574) to bottom (Label583).
constexpr int kRecoveryAxisFirst = 574;
// The correlation graph's distance captions, top (Label826) to bottom (Label835).
constexpr int kDistanceAxisFirst = 826;

// The correlation graph's time captions, left (Label644) to right (Label844).
constexpr int timeAxisNumber(int column) {
    return column == 0 ? 644 : 835 + column;
}

}  // namespace reports::recovery_report
