/*
 * Works out where the grid, captions and level lines of a trend graph go. Both public functions
 * parse the axis captions, return nothing if either fails, and pass the limits to one shared
 * calculation with the units of their own axis. Rows are counted downwards from the top of the
 * scale.
 */
#include "graphs/StandardLines.h"

#include "common/FieldNumbers.h"
#include "common/LiveGraphScale.h"

namespace graphs {

namespace {

// In y units: 2 % on the SpO2 graph at ten units each, 20 bpm on the pulse graph at one.
constexpr int kStandardGridStep = 20;

// The grid, captions and limit lines of one graph; `perUnit` is the y units of one axis unit,
// `captionValueStep` the value between two captions.
StandardLines standardScale(int top, int bottom, int perUnit, int gridMargin, double captionReserve,
                            int captionValueStep, std::initializer_list<LevelLine> limits) {
    StandardLines lines;
    lines.scaleHeight = double(top) * perUnit - double(bottom) * perUnit;
    for (const int row : live::gridLines(lines.scaleHeight, kStandardGridStep, gridMargin)) {
        lines.gridRows.push_back(row);
    }
    const int count = int(lines.gridRows.size());
    lines.captionStep = live::labelSpacing(count, captionReserve).value_or(0);
    lines.captions.push_back(live::axisLabel(top));
    for (int i = 1; i <= count; ++i) {
        lines.captions.push_back(live::axisLabel(top - captionValueStep * i));
    }
    for (const LevelLine& limit : limits) {
        // Hidden limits take no entry, so a lower limit shown alone stands first in limitRows.
        if (limit.shown) {
            lines.limitRows.push_back(double(top - limit.level) * perUnit);
        }
    }
    return lines;
}

}  // namespace

std::optional<StandardLines> spo2StandardLines(const QString& top, const QString& bottom,
                                               LevelLine upper, LevelLine lower, LevelLine base) {
    const std::optional<int> t = mainwindow::wholeNumber16(top);
    const std::optional<int> b = mainwindow::wholeNumber16(bottom);
    if (!t || !b) {
        return std::nullopt;
    }
    // With a top of 100, level 102 would give row -20, above the graph; as 100 it falls on row 0.
    if (upper.level == 102) {
        upper.level = 100;
    }
    StandardLines lines = standardScale(*t, *b, 10, 1, 0.1, 2, {upper, lower});
    if (base.shown) {
        // A base of 90 under a top of 100 lies at row 100.
        lines.baseRow = double(*t - base.level) * 10;
    }
    return lines;
}

std::optional<StandardLines> pulseStandardLines(const QString& top, const QString& bottom,
                                                LevelLine upper, LevelLine lower) {
    const std::optional<int> t = mainwindow::wholeNumber16(top);
    const std::optional<int> b = mainwindow::wholeNumber16(bottom);
    if (!t || !b) {
        return std::nullopt;
    }
    return standardScale(*t, *b, 1, 10, 0.09, 20, {upper, lower});
}

}  // namespace graphs
