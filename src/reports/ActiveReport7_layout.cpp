/*
 * Builds the fixed part of the report page when the form is constructed: headings, empty value
 * cells, rules, picture places and the comment box, at absolute positions in twips. Constant
 * tables hold the repeated parts and layOutShownTest walks them, adding the few cells with special
 * settings by hand. The cells outlive a single run, and the fill steps find them again by name to
 * set their captions. In a two-line row the shown test takes the upper half; layOutComparedTest
 * runs afterwards, adds the lower half and skips any cell that already exists.
 */
#include <QString>
#include <tuple>

#include "platform/Colors.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport7.h"

namespace {

// A label of the layout: its number, place and size in twips, caption and size in points.
struct R7aLabel {
    // The number gives the cell its name, 496 being found as Label496, so it is the link to the
    // fill steps and must change together with them. It must also be unique on the page. If a
    // heading here took 388, for instance, layOutComparedTest would find that cell, add none of
    // its own, and fillComparedWalk would write the compared distance over the heading.
    int number, left, top, width, height;
    // UTF-8 bytes, because the headings hold Japanese text; they have to be read with
    // QString::fromUtf8. In r7aValues the caption stays empty and is not read.
    const char* caption;
    // A twip is a twentieth of a point, so a half row of 142 twips is 7.1 points high and most
    // half-row cells take size 7. The type is double for sizes such as the 11.5 of Label946.
    double points;
};

// A rule from (x1, y1) to (x2, y2).
struct R7aRule {
    // Rules carry their full name, unlike labels, whose name is derived from a number.
    const char* name;
    // Both ends are page positions, not a start and a size: Line134 runs from (1984, 6520) to
    // (1984, 9071) and is therefore vertical. Moving a rule means changing both ends.
    int x1, y1, x2, y2, weight;
};

// An image of the graph block.
struct R7aImage {
    const char* name;
    // Here the last two values are a size, unlike in R7aRule: Image2 starts at 9354, is 2000 high
    // and so ends at 11354.
    int left, top, width, height;
};

// Half a row of a two-line row: the shown test's value above the compared test's.
constexpr int r7aHalf = 142;

// Headings and the small "2" of the formulae: captions no step changes.
constexpr R7aLabel r7aHeadings[] = {
    // Patient block.
    {3, 709, 709, 992, 284, "名前 ：", 9},
    {4, 709, 992, 992, 284, "ＩＤ    ：", 9},
    {141, 709, 1276, 992, 284, "生年月日：", 9},
    {147, 709, 1559, 992, 284, "年齢 ：", 9},
    {142, 709, 1843, 992, 284, "性別 ：", 9},
    {143, 709, 2126, 708, 284, "身長 ：", 9},
    {144, 709, 2409, 708, 284, "体重 ：", 9},
    {223, 709, 2693, 992, 284, "BMI  ：", 9},
    // Test times block.
    {220, 3543, 992, 1000, 284, "検査日 ：", 9},
    {953, 3543, 1276, 1000, 284, "開始時刻 ：", 9},
    {174, 3543, 1559, 1000, 284, "終了時刻 ：", 9},
    {148, 3543, 1843, 1000, 284, "測定時間 ：", 9},
    {933, 3543, 2126, 1000, 284, "解析i時間：", 9},
    {951, 3543, 2409, 1559, 284, "測定間隔 ：", 9},
    {974, 3543, 2693, 851, 284, "診断名：", 9},
    // Staff block.
    {969, 6520, 992, 1134, 284, "診療科名：", 9},
    {970, 6520, 1276, 1134, 284, "担当医師：", 9},
    {973, 6520, 1559, 1134, 284, "理学療法士：", 9},
    // Walk block, left part.
    {299, 567, 3118, 1276, 284, "歩行距離（m）：", 9},
    {397, 567, 3402, 1276, 284, "基準距離（m）：", 9},
    {395, 567, 3685, 1276, 284, "達成率（%）：", 9},
    {1137, 567, 3969, 1276, 284, "分速(m)：", 9},
    {1139, 567, 4252, 1276, 284, "時速(Km)：", 9},
    {1074, 567, 4677, 1276, 284, "ﾗｯﾌﾟﾀｲﾑ Ave：", 9},
    {1066, 567, 4961, 1276, 284, "ﾗｯﾌﾟ・Ave 分速：", 9},
    {1068, 567, 5244, 1276, 284, "ﾗｯﾌﾟ・Ave 時速：", 9},
    {1075, 567, 5528, 1276, 284, "［標準ﾗｯﾌﾟﾀｲﾑ］：", 9},
    {1067, 567, 5811, 1276, 284, "［標準 分/時速］", 9},
    {1140, 2480, 5811, 142, 284, "/", 9},
    {1062, 567, 6094, 1417, 284, "歩行中止タイム：", 9},
    // Lap table.
    {1017, 3402, 3118, 1276, 284, "ラップタイム", 9},
    {529, 3402, 3402, 425, 284, "１：", 9},
    {535, 3402, 3685, 425, 284, "２：", 9},
    {538, 3402, 3969, 425, 284, "３：", 9},
    {550, 3402, 4252, 425, 284, "４：", 9},
    {1019, 3402, 4535, 425, 284, "5：", 9},
    {1020, 3402, 4819, 425, 284, "6：", 9},
    {1018, 3402, 5102, 425, 284, "7：", 9},
    {1021, 3402, 5386, 425, 284, "8：", 9},
    {1034, 3402, 5669, 425, 284, "9：", 9},
    {1035, 3260, 5953, 567, 284, "10：", 9},
    // Blood pressure, blood gases, MRC and GOLD.
    {382, 5811, 3118, 709, 284, "血圧値", 9},
    {375, 6520, 3118, 2126, 284, "収縮期 拡張期  (mmHg)", 9},
    {372, 5811, 3402, 709, 284, "歩行前", 9},
    {373, 5811, 3685, 709, 284, "歩行中", 9},
    {374, 5811, 3969, 709, 284, "歩行後", 9},
    {569, 5811, 4394, 1417, 284, "pH", 9},
    {570, 5811, 4677, 1417, 284, "PaO  (mmHg)", 9},
    {571, 5811, 4961, 1417, 284, "PaCO  (mmHg)", 9},
    {579, 6120, 4740, 142, 142, "2", 6},
    {578, 6230, 5030, 142, 142, "2", 6},
    {283, 5811, 5811, 1829, 284, "MRC息切れｽｹｰﾙ：", 9},
    {284, 5811, 6094, 1829, 284, "GOLD(病期運類)：", 9},
    // Results table.
    {226, 2126, 6560, 567, 244, "歩行前", 9},
    {249, 4819, 6560, 567, 244, "歩行中", 9},
    {346, 7512, 6560, 567, 244, "歩行後", 9},
    {1063, 9071, 6560, 2551, 244, "安静回復時間（基準値-回復値）", 9},
    {556, 5620, 6840, 1700, 230, "休憩時刻 / 休憩時間", 9},
    {153, 567, 6803, 1417, 284, "最大 SpO  (%)", 9},
    {155, 567, 7087, 1417, 283, "最小 SpO  (%)", 9},
    {154, 567, 7370, 1417, 284, "最大 PR (bpm)", 9},
    {156, 567, 7654, 1417, 283, "最小 PR (bpm)", 9},
    {327, 567, 7937, 1417, 283, "最大 Borg 胸部", 9},
    {368, 567, 8220, 1417, 284, "最小 Borg 胸部 ", 9},
    {1079, 567, 8504, 1417, 283, "最大 Borg下肢部 ", 9},
    {1080, 567, 8787, 1417, 284, "最小 Borg下肢部 ", 9},
    {385, 1290, 6850, 142, 142, "2", 6},
    {386, 1290, 7120, 142, 142, "2", 6},
    // Graph block.
    {97, 383, 10205, 400, 244, "SpO", 9},
    {387, 700, 10230, 142, 142, "2", 6},
    {170, 425, 10420, 425, 244, "(%)", 9},
    {98, 425, 12472, 567, 244, "  PR ", 9},
    {1135, 425, 12660, 567, 244, "(bpm)", 9},
    {558, 420, 9110, 780, 200, "ATF/Limit", 7},
    // Comment box.
    {181, 1200, 13700, 1134, 190, "コメント", 9},
};

// Cells the steps fill: empty until filled, so a cell no step can fill prints nothing.
constexpr R7aLabel r7aValues[] = {
    // Patient block.
    {946, 1701, 709, 4819, 284, "", 11.5},
    {945, 1701, 992, 1842, 284, "", 9},
    {944, 1701, 1276, 1842, 284, "", 9},
    {949, 1701, 1559, 1842, 284, "", 9},
    {943, 1701, 1843, 1842, 284, "", 9},
    {947, 1417, 2126, 2126, 284, "", 9},
    {948, 1417, 2409, 2126, 284, "", 9},
    {950, 1701, 2693, 1842, 284, "", 9},
    // Test times of the shown test, upper half of their rows.
    {6, 4394, 992, 2126, r7aHalf, "", 8},
    {7, 4394, 1276, 2126, r7aHalf, "", 8},
    {8, 4394, 1559, 2126, r7aHalf, "", 8},
    {177, 4394, 1843, 2126, r7aHalf, "", 8},
    {149, 4394, 2126, 2126, r7aHalf, "", 8},
    {508, 5102, 2409, 1418, 284, "", 9},
    {341, 4394, 2693, 4535, 284, "", 9},
    // Staff block.
    {972, 7654, 992, 1275, 284, "", 9},
    {971, 7654, 1276, 1275, 284, "", 9},
    {976, 7654, 1559, 1275, 284, "", 9},
    // Walk block, left part.
    {300, 1843, 3118, 1134, r7aHalf, "", 7},
    {398, 1843, 3402, 1134, r7aHalf, "", 7},
    {396, 1843, 3685, 1134, r7aHalf, "", 7},
    {1136, 1843, 3969, 1134, r7aHalf, "", 7},
    {1141, 1843, 4252, 1134, r7aHalf, "", 7},
    {510, 1984, 6094, 1276, r7aHalf, "", 7},
    // Lap table: time and lap length of laps 1 to 10.
    {530, 3827, 3402, 850, r7aHalf, "", 7},
    {531, 4677, 3402, 709, r7aHalf, "", 7},
    {533, 3827, 3685, 850, r7aHalf, "", 7},
    {534, 4677, 3685, 709, r7aHalf, "", 7},
    {536, 3827, 3969, 850, r7aHalf, "", 7},
    {537, 4677, 3969, 709, r7aHalf, "", 7},
    {548, 3827, 4252, 850, r7aHalf, "", 7},
    {549, 4677, 4252, 709, r7aHalf, "", 7},
    {1036, 3827, 4535, 850, r7aHalf, "", 7},
    {1037, 4677, 4535, 709, r7aHalf, "", 7},
    {1038, 3827, 4819, 850, r7aHalf, "", 7},
    {1039, 4677, 4819, 709, r7aHalf, "", 7},
    {1040, 3827, 5102, 850, r7aHalf, "", 7},
    {1041, 4677, 5102, 709, r7aHalf, "", 7},
    {1042, 3827, 5386, 850, r7aHalf, "", 7},
    {1043, 4677, 5386, 709, r7aHalf, "", 7},
    {1044, 3827, 5669, 850, r7aHalf, "", 7},
    {1045, 4677, 5669, 709, r7aHalf, "", 7},
    {1046, 3827, 5953, 850, r7aHalf, "", 7},
    {1047, 4677, 5953, 709, r7aHalf, "", 7},
    // Blood pressure, systolic and diastolic, before, during and after the walk.
    {376, 6520, 3402, 567, r7aHalf, "", 7},
    {379, 7087, 3402, 567, r7aHalf, "", 7},
    {377, 6520, 3685, 567, r7aHalf, "", 7},
    {380, 7087, 3685, 567, r7aHalf, "", 7},
    {378, 6520, 3969, 567, r7aHalf, "", 7},
    {381, 7087, 3969, 567, r7aHalf, "", 7},
    // Blood gases, oxygen, MRC and GOLD.
    {572, 7228, 4394, 1418, r7aHalf, "", 7},
    {573, 7228, 4677, 1418, r7aHalf, "", 7},
    {574, 7228, 4961, 1418, r7aHalf, "", 7},
    {342, 5811, 5244, 1843, 284, "", 9},
    {343, 7654, 5244, 992, 284, "", 9},
    {285, 7640, 5811, 1006, r7aHalf, "", 7},
    {286, 7640, 6094, 1006, r7aHalf, "", 7},
    // Phase lengths above the results table.
    {227, 2693, 6560, 992, 244, "", 8},
    {347, 5386, 6560, 992, 244, "", 8},
    {348, 8079, 6560, 992, 244, "", 8},
    // Results table, SpO2 and pulse-rate rows: values 425 wide, times 709 wide.
    {230, 2126, 6803, 425, r7aHalf, "", 7},
    {234, 2693, 6803, 709, r7aHalf, "", 7},
    {211, 3827, 6803, 425, r7aHalf, "", 7},
    {186, 4394, 6803, 709, r7aHalf, "", 7},
    {233, 7512, 6810, 425, r7aHalf, "", 7},
    {252, 8079, 6810, 709, r7aHalf, "", 7},
    {232, 2126, 7087, 425, r7aHalf, "", 7},
    {236, 2693, 7087, 709, r7aHalf, "", 7},
    {213, 3827, 7087, 425, r7aHalf, "", 7},
    {251, 4394, 7087, 709, r7aHalf, "", 7},
    {214, 7512, 7087, 425, r7aHalf, "", 7},
    {354, 8079, 7087, 709, r7aHalf, "", 7},
    {351, 2126, 7370, 425, r7aHalf, "", 7},
    {352, 2693, 7370, 709, r7aHalf, "", 7},
    {349, 3827, 7370, 425, r7aHalf, "", 7},
    {353, 4394, 7370, 709, r7aHalf, "", 7},
    {350, 7512, 7370, 425, r7aHalf, "", 7},
    {360, 8079, 7370, 709, r7aHalf, "", 7},
    {357, 2126, 7654, 425, r7aHalf, "", 7},
    {358, 2693, 7654, 709, r7aHalf, "", 7},
    {355, 3827, 7654, 425, r7aHalf, "", 7},
    {359, 4394, 7654, 709, r7aHalf, "", 7},
    {356, 7512, 7654, 425, r7aHalf, "", 7},
    {237, 8079, 7654, 709, r7aHalf, "", 7},
    // Borg rows.
    {363, 2126, 7937, 425, r7aHalf, "", 7},
    {1103, 2693, 7937, 709, r7aHalf, "", 7},
    {361, 3827, 7937, 425, r7aHalf, "", 7},
    {1115, 4394, 7937, 709, r7aHalf, "", 7},
    {362, 7512, 7937, 425, r7aHalf, "", 7},
    {1128, 8079, 7937, 709, r7aHalf, "", 7},
    {364, 2126, 8220, 425, r7aHalf, "", 7},
    {1105, 2693, 8220, 709, r7aHalf, "", 7},
    {365, 3827, 8220, 425, r7aHalf, "", 7},
    {1116, 4394, 8220, 709, r7aHalf, "", 7},
    {366, 7512, 8220, 425, r7aHalf, "", 7},
    {1127, 8079, 8220, 709, r7aHalf, "", 7},
    {1097, 2126, 8504, 425, r7aHalf, "", 7},
    {1107, 2693, 8504, 709, r7aHalf, "", 7},
    {1111, 3827, 8504, 425, r7aHalf, "", 7},
    {1119, 4394, 8504, 709, r7aHalf, "", 7},
    {1123, 7512, 8504, 425, r7aHalf, "", 7},
    {1132, 8079, 8504, 709, r7aHalf, "", 7},
    {1099, 2126, 8787, 425, r7aHalf, "", 7},
    {1109, 2693, 8787, 709, r7aHalf, "", 7},
    {1113, 3827, 8787, 425, r7aHalf, "", 7},
    {1120, 4394, 8787, 709, r7aHalf, "", 7},
    {1124, 7512, 8787, 425, r7aHalf, "", 7},
    {1131, 8079, 8787, 709, r7aHalf, "", 7},
    // Rests 1 to 5 of the shown test: start and length.
    {296, 5528, 7087, 850, r7aHalf, "", 7},
    {291, 6378, 7087, 850, r7aHalf, "", 7},
    {298, 5528, 7512, 850, r7aHalf, "", 7},
    {292, 6378, 7512, 850, r7aHalf, "", 7},
    {402, 5528, 7937, 850, r7aHalf, "", 7},
    {400, 6378, 7937, 850, r7aHalf, "", 7},
    {403, 5528, 8362, 850, r7aHalf, "", 7},
    {401, 6378, 8362, 850, r7aHalf, "", 7},
    {862, 5528, 8787, 850, r7aHalf, "", 7},
    {861, 6378, 8787, 850, r7aHalf, "", 7},
    // Recovery times and the pairs of reference and recovery value.
    {311, 9213, 6840, 850, r7aHalf, "", 7},
    {369, 10063, 6840, 1134, r7aHalf, "", 7},
    {312, 9213, 7400, 850, r7aHalf, "", 7},
    {370, 10063, 7400, 1134, r7aHalf, "", 7},
    {313, 9213, 7967, 850, r7aHalf, "", 7},
    {371, 10063, 7967, 1134, r7aHalf, "", 7},
    {1081, 9213, 8534, 850, r7aHalf, "", 7},
    {1082, 10063, 8534, 1134, r7aHalf, "", 7},
    // Time axis under the graphs.
    {104, 1276, 13480, 850, 200, "", 8},
    {857, 2551, 13480, 850, 200, "", 8},
    {105, 3827, 13480, 850, 200, "", 8},
    {858, 5102, 13480, 850, 200, "", 8},
    {106, 6378, 13480, 850, 200, "", 8},
    {859, 7512, 13480, 850, 200, "", 8},
    {107, 8787, 13480, 850, 200, "", 8},
    {860, 10063, 13480, 850, 200, "", 8},
    {108, 11055, 13480, 750, 200, "", 8},
};

// The free-item column: name and shown value of items 1 to 20, one row each.
constexpr int r7aFreeItemNames[] = {407, 408, 561, 565, 954, 955, 958, 960, 977, 978,
                                    981, 983, 985, 986, 989, 991, 993, 994, 997, 999};
// Runs parallel to r7aFreeItemNames and r7aFreeItemTops: the same index in all three describes one
// item. The numbers follow no fixed step, so they cannot be computed from the item: item 13 has
// its name in Label985 and its value in Label987, while item 20 uses Label999 and Label1000.
constexpr int r7aFreeItemValues[] = {409, 410, 562, 566, 956, 957, 959, 961, 979, 980,
                                     982, 984, 987, 988, 990, 992, 995, 996, 998, 1000};
// Neighbouring tops are 283 or 284 apart, so a name cell 283 high never reaches into the next row.
// The compared values in kR7cCells repeat these rows half a row lower: item 20 is at 6094 here and
// its compared cell Label1016 at 6236. Moving a row means changing both tables.
constexpr int r7aFreeItemTops[] = {709,  992,  1276, 1559, 1843, 2126, 2409, 2693, 2976, 3260,
                                   3543, 3827, 4110, 4394, 4677, 4961, 5244, 5528, 5811, 6094};

// In the results table the row rules at 7370, 7937 and 8504 part the four pairs of maximum and
// minimum rows: SpO2, PR, Borg chest and Borg legs. Each is drawn in two pieces, ending at x 5386
// and starting again at 7370. The gap is the rest column, whose five entries are 425 twips apart
// and do not line up with those rows, so a rule drawn straight across would cut through them.
constexpr R7aRule r7aRules[] = {
    {"Line95", 567, 567, 11339, 567, 4},
    {"Line1", 756, 567, 11339, 567, 1},
    {"Line126", 567, 2976, 8646, 2976, 4},
    {"Line131", 567, 4535, 2693, 4535, 1},
    // Results table: its frame, column rules and row rules.
    {"Line130", 567, 6430, 11622, 6430, 4},
    {"Line132", 567, 6520, 11622, 6520, 1},
    {"Line133", 567, 6803, 11622, 6803, 1},
    {"Line134", 1984, 6520, 1984, 9071, 1},
    {"Line135", 3685, 6520, 3685, 9071, 1},
    {"Line136", 7370, 6520, 7370, 9071, 1},
    {"Line137", 9071, 6520, 9071, 9071, 1},
    {"Line138", 5386, 6803, 5386, 9071, 1},
    {"Line139", 567, 7370, 5386, 7370, 1},
    {"Line140", 567, 7937, 5386, 7937, 1},
    {"Line141", 567, 8504, 5386, 8504, 1},
    {"Line142", 7370, 7370, 11339, 7370, 1},
    {"Line143", 7370, 7937, 11339, 7937, 1},
    {"Line144", 7370, 8504, 11339, 8504, 1},
    {"Line80", 567, 9071, 11622, 9071, 1},
    // Frames of the two trend graphs.
    {"Line8", 1200, 9354, 1200, 11340, 2},
    {"Line6", 1200, 11450, 1200, 13450, 2},
    {"Line74", 11270, 9354, 11270, 11340, 2},
    {"Line55", 11270, 11450, 11270, 13450, 2},
};

// The two large pictures fit between the frame lines at x 1200 and 11270: they start at 1250 and
// end at 1250 + 9990 = 11240. The narrow ones stand outside the frames, on the left ending at 1180
// and on the right starting at 11280. Image11 starts at 9300, just below the Borg heading, which
// ends at 9000 + 283 = 9283; moving either one can make them overlap.
constexpr R7aImage r7aImages[] = {
    {"Image5", 1250, 9100, 9990, 200},    {"Image2", 1250, 9354, 9990, 2000},
    {"Image1", 1250, 11450, 9990, 2000},  {"Image8", 930, 9300, 250, 2150},
    {"Image9", 930, 11450, 250, 2100},    {"Image11", 11280, 9300, 283, 2126},
    {"Image12", 11280, 11400, 283, 2126},
};

}  // namespace

// Adds cells without checking for existing ones, so it is meant for an empty page and must not run
// twice on the same form. The order inside matters as well: the subscripts are tied to headings
// that have to be there already.
void ActiveReport7::layOutShownTest() {
    platform::ReportSection& s = page();
    addLabel(1, 3118, 142, 5528, 425, QString(), 14)
        .setAlignment(platform::ReportLabel::AlignCenter);
    addLabel(85, 567, 283, 1701, 284);
    // The legend and three cells the page never prints.
    addLabel(496, 8646, 283, 2693, 284).setForeColour(platform::colour::kGrey).setVisible(false);
    // A scratch cell, needed although it stays hidden. For each blood gas of the compared test,
    // fillComparedTimesAndValues writes the value into Label580 and reads it back trimmed; a blank
    // result, or a failure on the way, leaves ten underscores to be printed. Removing the cell
    // would break that blank test.
    addLabel(580, 142, 567, 283, 142).setVisible(false);
    // Like Label580, this cell ends at x 425, left of the patient block that starts at 709.
    addLabel(1101, 142, 851, 283, 142).setVisible(false);
    addLabel(1102, 142, 1134, 283, 142).setVisible(false);
    for (const R7aLabel& l : r7aHeadings) {
        addLabel(l.number, l.left, l.top, l.width, l.height, QString::fromUtf8(l.caption),
                 l.points);
    }
    // Ties each small "2" to its heading and names the text it follows, so "PaO  (mmHg)" reads as
    // PaO2 with the digit in the gap left by the two blanks. That text need not start the caption:
    // for Label153 it is the "SpO" after the Japanese word. It must still match when a heading is
    // reworded. The literals differ in length, but std::tuple deduces const char* for each, which
    // gives the braced list one common type.
    for (const auto& [two, base, after] :
         {std::tuple{579, 570, "PaO"}, std::tuple{578, 571, "PaCO"}, std::tuple{385, 153, "SpO"},
          std::tuple{386, 155, "SpO"}, std::tuple{387, 97, "SpO"}}) {
        // Both names belong to r7aHeadings, so this has to follow the loop above. Latin-1 is
        // enough here because the three texts are plain ASCII.
        label(reports::labelName(two))
            .setSubscriptOf(reports::labelName(base), QString::fromLatin1(after));
    }
    // Cells of height r7aHalf leave the lower half of their row free for the compared test.
    // Label300, the walk distance, starts at 3118 and ends at 3260, exactly where Label388 with
    // the compared distance starts; that one ends at 3402, where the next row begins. A taller
    // cell here would run into the grey line.
    for (const R7aLabel& l : r7aValues) {
        addLabel(l.number, l.left, l.top, l.width, l.height, QString(), l.points);
    }
    // The bound is written out, so a further item needs a new entry in all three arrays and a new
    // limit here.
    for (int i = 0; i < 20; ++i) {
        // The name takes the whole row, since both tests share it, and ends at 8929 + 1559 =
        // 10488, where the value column starts.
        addLabel(r7aFreeItemNames[i], 8929, r7aFreeItemTops[i], 1559, 283, QString(), 8);
        // Only half a row high, as the compared test's value goes beneath it.
        addLabel(r7aFreeItemValues[i], 10488, r7aFreeItemTops[i], 851, r7aHalf, QString(), 7);
    }
    // The compared test's MRC and GOLD under the shown test's.
    addLabel(1077, 7640, 5953, 1006, r7aHalf, QString(), 7).setForeColour(platform::colour::kGrey);
    // Half a row below Label286: 6094 + 142 = 6236. Label1077 and Label1078 are added here and are
    // not in kR7cCells, so the other compared cells' table is not the place to move them.
    addLabel(1078, 7640, 6236, 1006, r7aHalf, QString(), 7).setForeColour(platform::colour::kGrey);
    // Added by hand because R7aRule has a weight but no colour.
    s.addLine(QStringLiteral("Line100"), 7370, 7000, 7370, 8787)
        .setLineColour(platform::colour::kGrey);
    for (const R7aRule& r : r7aRules) {
        s.addLine(QString::fromUtf8(r.name), r.x1, r.y1, r.x2, r.y2).setLineWeight(r.weight);
    }
    // At the page's right edge the Borg heading breaks into two lines, "Borg" over "ｽｹｰﾙ", small
    // enough to stay above the Borg scale under it; on white over the end of the graph block's
    // rule, which ends at the heading as on the single-test page.
    addLabel(339, 11339, 9000, 430, 283, QStringLiteral("Borg ｽｹｰﾙ"), 7)
        .setWordWrap(true)
        .setBackStyle(platform::ReportLabel::Opaque);
    // Only the places are set here; the images are added without a picture.
    for (const R7aImage& i : r7aImages) {
        s.add<platform::ReportImage>(QString::fromUtf8(i.name), i.left, i.top, i.width, i.height);
    }
    // The box reaches down to 13890 + 1842 = 15732, which keeps it clear of Label184 at 15874. Its
    // top meets the lower edge of the comment heading, Label181, at 13700 + 190.
    s.add<platform::ReportBox>(QStringLiteral("Shape1"), 1134, 13890, 10205, 1842);
    // Lies inside Shape1 on all four sides, ending at x 11197 and y 15651 against 11339 and 15732
    // for the box. Word wrap lets a long comment run over several lines instead of one.
    addLabel(180, 1276, 13950, 9921, 1701).setWordWrap(true);
    addLabel(184, 3402, 15874, 5385, 380, QString(), 12)
        .setAlignment(platform::ReportLabel::AlignCenter);
}
