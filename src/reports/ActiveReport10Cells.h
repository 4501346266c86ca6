#pragma once

// The cells of the long-recording SpO2 and pulse-rate report that its layout places and its
// start fills, with the long-recording window's control each one takes.
namespace reports::report10 {

// Patient and staff rows: the value after the colon of the window's header line Label11(line).
struct HeaderCell {
    int label;
    int left, top, width;
    int line;
};
inline constexpr HeaderCell kHeaderCells[] = {
    {946, 1701, 709, 3968, 1},   {945, 1701, 992, 2268, 2},   {944, 1701, 1276, 1842, 0},
    {949, 1701, 1559, 992, 10},  {943, 1701, 1843, 992, 9},   {947, 1559, 2126, 1134, 7},
    {948, 1559, 2409, 1134, 8},  {950, 1701, 2693, 992, 13},  {5, 8646, 992, 2409, 3},
    {182, 8646, 1276, 2409, 12}, {335, 8646, 1559, 2409, 15},
};

// How a statistics cell prints its source caption.
enum class CellRule {
    Copy,       // trimmed
    Below,      // the reference value after "<", with "："
    WithColon,  // trimmed, with "："
    Bracketed,  // "( caption )"
    Clock,      // trimmed, "00:00:00" when empty
};

// A statistics cell: its source is Form22.Label44(index), or Form22.Label3(index) for the
// second SpO2 threshold row. `run` marks a decline or rise value, which the analysis leaves
// stale while the decline display is hidden; `count` a count cell that carries the window's
// warning colour.
struct StatCell {
    int label;
    int left, top, width;
    bool fromLabel3;
    int index;
    CellRule rule = CellRule::Copy;
    bool run = false;
    bool count = false;
};

inline constexpr StatCell kStatCells[] = {
    // Mean, highest and lowest SpO2 and pulse rate with their clock times.
    {921, 1417, 3402, 700, false, 25},
    {869, 3827, 3402, 560, false, 29},
    {922, 1417, 3685, 700, false, 26},
    {873, 2126, 3685, 1000, false, 28},
    {870, 3827, 3685, 560, false, 33},
    {876, 4535, 3685, 1000, false, 30},
    {923, 1417, 3969, 700, false, 27},
    {874, 2126, 3969, 1000, false, 31},
    {871, 3827, 3969, 560, false, 34},
    {877, 4394, 3969, 1000, false, 32},
    // The longest SpO2 decline and pulse-rate rise.
    {883, 8220, 3402, 1276, false, 21, CellRule::Copy, true},
    {881, 9496, 3402, 567, false, 6, CellRule::Copy, true},
    {885, 10063, 3402, 1000, false, 22, CellRule::Clock, true},
    {879, 6094, 3660, 1843, false, 2, CellRule::Bracketed},
    {971, 8220, 4060, 1276, false, 75, CellRule::Copy, true},
    {970, 9496, 4060, 567, false, 73, CellRule::Copy, true},
    {972, 10063, 4060, 1000, false, 74, CellRule::Copy, true},
    // The threshold table, SpO2 side.
    {965, 1134, 4819, 800, false, 0, CellRule::Below},
    {891, 1984, 4819, 1500, false, 35},
    {866, 3543, 4819, 800, false, 36},
    {979, 1134, 5102, 800, true, 0, CellRule::Below},
    {975, 1984, 5102, 1500, true, 1},
    {973, 3543, 5102, 800, true, 2},
    {889, 567, 5386, 1700, false, 2, CellRule::WithColon},
    {892, 2268, 5386, 1275, false, 38, CellRule::Copy, true},
    {867, 3543, 5386, 800, false, 39, CellRule::Copy, true},
    {898, 4394, 5386, 520, false, 40, CellRule::Copy, true, true},
    {902, 4961, 5386, 700, false, 47, CellRule::Copy, true, true},
    {890, 567, 5669, 1700, false, 3, CellRule::WithColon},
    {893, 2268, 5669, 1275, false, 41, CellRule::Copy, true},
    {868, 3543, 5669, 800, false, 42, CellRule::Copy, true},
    {899, 4394, 5669, 520, false, 43, CellRule::Copy, true, true},
    {903, 4961, 5669, 700, false, 48, CellRule::Copy, true, true},
    // The threshold table, pulse-rate side.
    {908, 6094, 4819, 1550, false, 5, CellRule::WithColon},
    {911, 7654, 4819, 1700, false, 50},
    {905, 9400, 4819, 650, false, 51},
    {909, 6094, 5386, 1840, false, 7, CellRule::WithColon},
    {912, 7937, 5386, 1450, false, 53, CellRule::Copy, true},
    {906, 9400, 5386, 650, false, 54, CellRule::Copy, true},
    {918, 10063, 5386, 600, false, 55, CellRule::Copy, true},
    // The desaturation width beside "※　1回数時間幅：".
    {940, 10346, 6094, 900, false, 83},
};

// The graph pictures: the image and the drawing surface it shows, Form22.VSDraw1(index) for
// the trends, else Form22.VSDraw6(index). `decline` marks the decline-bar scales.
struct PictureCell {
    const char* name;
    int left, top, width, height;
    bool trend;
    int index;
    bool decline = false;
};
inline constexpr PictureCell kPictureCells[] = {
    {"Image12", 1250, 6945, 9688, 425, true, 0},
    {"Image13", 1250, 7400, 9688, 425, true, 1},
    {"Image5", 1250, 7940, 9688, 200, false, 10},
    {"Image2", 1250, 8190, 9688, 2500, false, 8},
    {"Image8", 880, 8100, 300, 2660, false, 11},
    {"Image10", 11000, 8140, 300, 2620, false, 13, true},
    {"Image1", 1250, 10800, 9688, 2500, false, 7},
    {"Image9", 880, 10750, 300, 2680, false, 12},
    {"Image11", 11000, 10750, 300, 2620, false, 14, true},
};

// The captions of the two decline-bar scales, "SpO2", "連続", "下降値", "(秒)" each.
inline constexpr int kDeclineCaptionFirst = 981;
inline constexpr int kDeclineCaptionLast = 988;

// The time-axis captions under the range graphs, one per eighth of the graph width: the
// elapsed times (Form22.Label33(k)) above, the clock times (Form22.Label33(9 + k)) below.
inline constexpr int kAxisElapsed[9] = {104, 857, 105, 858, 106, 859, 107, 860, 108};
inline constexpr int kAxisClock[9] = {924, 928, 925, 929, 926, 930, 927, 931, 932};
inline constexpr int kAxisLeft = 1076;
inline constexpr int kAxisStep = 1211;

}  // namespace reports::report10
