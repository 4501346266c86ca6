#pragma once

#include <QString>
#include <optional>

// The rows of the measurement data list: which printed element goes into which cell of which
// band, and how a row's four cells read.
namespace reports::datalist {

// Rows in one column group of a page; three groups stand side by side.
constexpr int kGroupRows = 40;
constexpr int kGroups = 3;

// The number of rows as a real number: the range's samples over the thinning count (a count
// below 1 counts as 1). Row k prints while k is below it.
double rowLimit(int printCount, int thinning);

// The four cells of a row: number, SpO2, pulse rate, time of day.
struct RowCells {
    QString number;
    QString spo2;
    QString pulse;
    QString time;
};

// Row k (from 0) of an element: empty cells for an element without SpO2, pulse rate or time;
// "***" for a sample without value (SpO2 254); a star before the number for an SpO2 below the
// reference (none when there is no reference).
RowCells rowCells(int k, int spo2, int pulse, const QString& time, std::optional<int> reference);

// The list row of the next band after a band that showed `listRow` in its first group, and
// whether a new page begins after this band (then the next band skips the two other groups).
struct NextBand {
    int listRow = 0;
    bool pageBreak = false;
};
NextBand nextBand(int listRow);

}  // namespace reports::datalist
