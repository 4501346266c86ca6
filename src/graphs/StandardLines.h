#pragma once

#include <QString>
#include <optional>
#include <vector>

// What the standard lines put on one trend graph and its caption strip: the grid every 2 % or
// 20 bpm from the top, one caption per grid line, and the limit and base lines.
namespace graphs {

// A level line the settings may show: its switch and its level.
struct LevelLine {
    bool shown = false;
    int level = 0;
};

struct StandardLines {
    // Scale height of the graph: (top − bottom) × 10 for SpO2, top − bottom for the pulse rate.
    double scaleHeight = 0;
    // y of each grid line; the first is always drawn, the last lies on or just below the bottom.
    std::vector<int> gridRows;
    // Text y step of the captions on a strip 1000 high.
    int captionStep = 0;
    // The top value, then one caption per grid line, each right-aligned in three characters.
    std::vector<QString> captions;
    // y of the limit lines shown, upper first.
    std::vector<double> limitRows;
    // y of the SpO2 base line when it is shown.
    std::optional<double> baseRow;
};

// The SpO2 graph from its axis captions; nothing when either caption holds no number. An upper
// level of 102 stands for 100 %.
std::optional<StandardLines> spo2StandardLines(const QString& top, const QString& bottom,
                                               LevelLine upper, LevelLine lower, LevelLine base);

// The pulse-rate graph from its axis captions; nothing when either caption holds no number.
std::optional<StandardLines> pulseStandardLines(const QString& top, const QString& bottom,
                                                LevelLine upper, LevelLine lower);

}  // namespace graphs
