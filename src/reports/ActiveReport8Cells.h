#pragma once

// The repeated cells of the walk-test report II of one test, shared by its layout and its fill.
namespace reports::report8 {

// Free test items 1 to 20: the name cell and the value cell, with the main window's caption
// frame (Frame24) naming the item and the box (Text12) holding its value.
struct ItemCells {
    int name, value;
    int frame, box;
};
inline constexpr ItemCells kItemCells[20] = {
    {407, 409, 3, 6},   {408, 410, 4, 7},   {563, 564, 0, 8},   {565, 566, 1, 9},
    {954, 956, 7, 13},  {955, 957, 8, 14},  {958, 959, 9, 15},  {960, 961, 10, 16},
    {977, 979, 11, 17}, {978, 980, 12, 18}, {981, 982, 13, 19}, {983, 984, 14, 20},
    {985, 987, 15, 21}, {986, 988, 16, 22}, {989, 990, 17, 23}, {991, 992, 18, 24},
    {993, 995, 19, 25}, {994, 996, 20, 26}, {997, 998, 21, 27}, {999, 1000, 22, 28}};

// Rests 1 to 5: the start cell and the length cell.
inline constexpr int kRestCells[5][2] = {
    {296, 291}, {298, 292}, {402, 400}, {403, 401}, {1023, 1022}};

// The time-axis captions under the graphs, left to right: label, left and width.
inline constexpr int kAxisCaptions[9][3] = {
    {104, 1276, 850}, {857, 2551, 851}, {105, 3827, 850},  {858, 5102, 851},  {106, 6378, 850},
    {859, 7512, 850}, {107, 8787, 851}, {860, 10063, 850}, {108, 11055, 709},
};

// Laps 1 to 10: number, time and length cells.
inline constexpr int kLapCells[10][3] = {{529, 530, 531},    {535, 533, 534},    {538, 536, 537},
                                         {550, 548, 549},    {1001, 1002, 1003}, {1006, 1004, 1005},
                                         {1009, 1007, 1008}, {1012, 1010, 1011}, {1015, 1013, 1014},
                                         {1018, 1016, 1017}};

// A row of the results table: its top and height, and the value and time cells before, during
// and after the walk, each with the main window's result caption (Label17) it prints.
struct ResultRow {
    int top, height;
    int cells[6];
    int sources[6];
};
inline constexpr ResultRow kResultRows[8] = {
    {6945, 283, {230, 234, 211, 186, 233, 237}, {0, 2, 4, 7, 25, 26}},
    {7228, 284, {232, 236, 213, 251, 214, 252}, {1, 3, 5, 8, 27, 28}},
    {7512, 283, {351, 352, 349, 353, 350, 354}, {13, 11, 9, 15, 29, 36}},
    {7795, 283, {357, 358, 355, 359, 356, 360}, {12, 10, 14, 16, 37, 38}},
    {8040, 200, {363, 1030, 361, 1038, 362, 1044}, {33, 95, 17, 97, 31, 99}},
    {8260, 200, {364, 1031, 365, 1039, 366, 1045}, {32, 96, 18, 98, 30, 100}},
    {8504, 200, {1032, 1034, 1036, 1040, 1042, 1046}, {111, 123, 115, 125, 119, 127}},
    {8708, 200, {1033, 1035, 1037, 1041, 1043, 1047}, {112, 124, 117, 126, 121, 128}},
};

// The recovery column of SpO2, pulse rate, chest and leg Borg: top, the time cell and the pair
// of reference and recovery value, each with its result caption.
struct RecoveryRow {
    int top;
    int time, pair;
    int timeSource, pairSource;
};
inline constexpr RecoveryRow kRecoveryRows[4] = {
    {7087, 311, 369, 19, 34},
    {7654, 312, 370, 20, 35},
    {8150, 313, 371, 21, 39},
    {8620, 1048, 1049, 110, 109},
};

}  // namespace reports::report8
