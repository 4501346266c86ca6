#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The test-condition list of the RT-capture window: thirteen lines that tell the operator the
// settings a run will use, and the rows of the list box that shows them.
namespace live::rt {

// The settings the lines are built from, as the parameter store holds them.
struct Conditions {
    int preRestMin = 0;
    int walkMin = 0;
    int postRestMin = 0;
    int deviceIntervalSec = 0;
    int runMode = 0;      // 1 wait for the walk start, 2 continuous, 3 no waiting
    int waitAtStart = 0;  // not 0: waiting at the walk start
    int retryWindowSec = 0;
    int restTimingOff = 0;   // 0 on, 1 off
    int lapTimingOff = 0;    // 0 on, 1 off
    int lapMeasureForm = 0;  // 0 continuous, 1 single
    int lapAutoStart = 0;
    int borgChestMode = 0;  // 0 on, 1 off, 2 on during the rests
    int borgLegsMode = 0;
    int borgScaleMax = 0;  // 0 up to 10, 1 up to 20
    int showRefDistance = 0;
    int autoStopOff = 0;
    int borgChestChime = 0;  // 0, 1..8, 3600
    int borgLegsChime = 0;
    int walkPromptTextMode = 0;
};

// Line 1, also rewritten on its own when a chosen patient file brings its phase minutes.
QString phaseMinutesLine(int preRestMin, int walkMin, int postRestMin);
// The chime count in words: "ＯＦＦ", "１ 回".."８ 回", "連続"; empty for any other count.
QString chimeWord(int chimes);
// The scale as the lines show it: "１０" or "２０"; empty for any other setting.
QString borgScaleText(int borgScaleMax);

// Elements 0..12 = lines 1..13. A line whose setting has none of the listed values is empty.
std::array<QString, 13> conditionLines(const Conditions& c);

// The list box's rows: a heading, then every line after an empty row, and a closing empty row.
QStringList conditionListRows(const std::array<QString, 13>& lines);

}  // namespace live::rt
