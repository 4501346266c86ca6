/*
 * Places the lower part of the page: walking figures, lap table, blood pressure, oxygen, the
 * results table and its rules. Positions sit mostly in tables that loops turn into labels and
 * lines; an empty caption marks a cell that fillResultBlocks fills later. Label numbers for laps,
 * results and recovery come from tables that method reads as well, so the two stay in agreement.
 * The middle of the results table is left free for the rest times, which layOutHeaderBlocks places
 * there.
 */
#include <QString>

#include "platform/ReportComponent.h"
#include "reports/ActiveReport8.h"
#include "reports/ActiveReport8Cells.h"

namespace {

// A caption at its place, static when it has a text, a value cell when it has none.
struct R8Cell {
    // Number of the label, from which the fill methods build the name they look it up by.
    int number;
    int left, top, width, height;
    const char* caption;
};

// Walking distance, reference, achievement and speeds; lap averages and standards; the lap
// table's heading; blood pressure; oxygen.
constexpr R8Cell kR8WalkCells[] = {
    {299, 709, 3118, 1275, 284, "歩行距離（m）："},
    {300, 1984, 3118, 709, 284, ""},
    {397, 709, 3402, 1275, 283, "基準距離（m）："},
    {398, 1984, 3402, 1134, 283, ""},
    {395, 709, 3685, 1275, 284, "達成率（%）："},
    {396, 1984, 3685, 850, 284, ""},
    {1056, 709, 3969, 1275, 283, "分速(m)："},
    {1057, 1984, 3969, 992, 283, ""},
    {1055, 709, 4252, 1275, 283, "時速(Km)："},
    {1058, 1984, 4252, 992, 283, ""},
    {1020, 709, 4677, 1275, 284, "ﾗｯﾌﾟﾀｲﾑAve："},
    {836, 1984, 4677, 1418, 284, ""},
    {856, 709, 4961, 1275, 283, "ﾗｯﾌﾟ・Ave 分速："},
    {1052, 1984, 4961, 992, 283, ""},
    {1027, 709, 5244, 1275, 284, "ﾗｯﾌﾟ・Ave 時速："},
    {1054, 1984, 5244, 992, 284, ""},
    {1021, 709, 5528, 1275, 283, " [標準ﾗｯﾌﾟﾀｲﾑ］"},
    {853, 1984, 5528, 1418, 283, ""},
    {1026, 709, 5811, 1275, 283, "［標準 分/時速］"},
    {1051, 1984, 5811, 710, 283, ""},
    {1059, 2690, 5811, 142, 283, "/"},
    {1053, 2780, 5811, 710, 283, ""},
    {1019, 3402, 3118, 2267, 284, "ラップタイム"},
    {382, 5953, 3118, 850, 284, "血圧値"},
    {375, 6803, 3118, 2126, 284, "収縮期　拡張期 (mmHg)"},
    {372, 5953, 3402, 850, 283, "歩行前："},
    {376, 6803, 3402, 567, 283, ""},
    {379, 7512, 3402, 567, 283, ""},
    {373, 5953, 3685, 850, 284, "歩行中："},
    {377, 6803, 3685, 567, 284, ""},
    {380, 7512, 3685, 567, 284, ""},
    {374, 5953, 3969, 850, 283, "歩行後："},
    {378, 6803, 3969, 567, 283, ""},
    {381, 7512, 3969, 567, 283, ""},
    {861, 5953, 5386, 1701, 283, "酸素使用（L/min）："},
    {343, 7654, 5386, 992, 283, ""},
};

// Laps 1 to 10: number, time and length cells.
constexpr int kR8LapTops[] = {3402, 3685, 3969, 4252, 4535, 4819, 5102, 5386, 5669, 5953};
// Lower edge of lap 10, which has no next top: its height is 6236 - 5953 = 283.
constexpr int kR8LapBottom = 6236;
const char* const kR8LapNumbers[10] = {"１：", "２：", "３：", "４：", "５：",
                                       "６：", "７：", "８：", "９：", "１０："};

// The results table: headings, row captions and the recovery column's headings.
constexpr R8Cell kR8TableCaptions[] = {
    {226, 2268, 6661, 708, 284, "歩行前"},
    {227, 2900, 6661, 900, 284, ""},
    {249, 4677, 6661, 709, 284, "歩行中"},
    {347, 5386, 6661, 900, 284, ""},
    {346, 7480, 6661, 708, 284, "歩行後"},
    {348, 8100, 6661, 900, 284, ""},
    {319, 9071, 6661, 2551, 284, "安静回復時間（基準値-回復値）"},
    {153, 709, 6945, 1417, 283, "最大 SpO  (%)"},
    {155, 709, 7228, 1417, 284, "最小 SpO  (%)"},
    {154, 709, 7512, 1417, 283, "最大 PR (bpm)"},
    {156, 709, 7795, 1417, 283, "最小 PR (bpm)"},
    {327, 709, 8040, 1417, 200, "最大 Borg 胸部"},
    {368, 709, 8260, 1417, 200, "最小 Borg.胸部"},
    {1028, 709, 8504, 1417, 200, "最大 Borg下肢部"},
    {1029, 709, 8720, 1417, 200, "最小 Borg下肢部"},
};

// The value and time cells before, during and after the walk: left and width.
constexpr int kR8ResultColumns[6][2] = {{2126, 567}, {2693, 992}, {3827, 567},
                                        {4394, 992}, {7370, 567}, {7937, 992}};

struct R8Rule {
    const char* name;
    int x1, y1, x2, y2;
};

// Below y 6900 the inner horizontal rules run in two pieces, 709 to 5386 and 7370 to 11339; the
// gap holds the two rest columns, which span exactly 5386 to 7370. Line80 and Line128 have the
// same coordinates, so moving the table's lower edge means changing both, along with the 8920 at
// which the vertical rules end.
constexpr R8Rule kR8ResultRules[] = {
    {"Line131", 709, 4535, 2835, 4535},   {"Line88", 709, 6520, 11339, 6520},
    {"Line97", 709, 6900, 11339, 6900},   {"Line80", 709, 8920, 11339, 8920},
    {"Line128", 709, 8920, 11339, 8920},  {"Line99", 709, 7460, 5386, 7460},
    {"Line106", 7370, 7460, 11339, 7460}, {"Line100", 709, 8000, 5386, 8000},
    {"Line105", 7370, 8000, 11339, 8000}, {"Line130", 709, 8464, 5386, 8464},
    {"Line129", 7370, 8464, 11339, 8464}, {"Line94", 2126, 6520, 2126, 8920},
    {"Line92", 3827, 6520, 3827, 8920},   {"Line93", 7370, 6520, 7370, 8920},
    {"Line98", 9071, 6520, 9071, 8920},   {"Line96", 5386, 6900, 5386, 8920},
};

}  // namespace

void ActiveReport8::layOutResultBlocks() {
    for (const R8Cell& c : kR8WalkCells) {
        addLabel(c.number, c.left, c.top, c.width, c.height, QString::fromUtf8(c.caption));
    }
    for (int n = 0; n < 10; ++n) {
        const int top = kR8LapTops[n];
        const int height = (n + 1 < 10 ? kR8LapTops[n + 1] : kR8LapBottom) - top;
        // The lap columns touch: 3402 + 425 = 3827 and 3827 + 992 = 4819. Their widths add up to
        // 2267, the width of heading 1019 above them.
        const auto& [number, time, length] = reports::report8::kLapCells[n];
        addLabel(number, 3402, top, 425, height, QString::fromUtf8(kR8LapNumbers[n]));
        addLabel(time, 3827, top, 992, height);
        addLabel(length, 4819, top, 850, height);
    }
    for (const R8Cell& c : kR8TableCaptions) {
        addLabel(c.number, c.left, c.top, c.width, c.height, QString::fromUtf8(c.caption));
    }
    // The subscripts of the two SpO2 rows.
    addLabel(385, 1440, 7000, 142, 142, QStringLiteral("2"), 5.5)
        .setSubscriptOf(reports::labelName(153), QStringLiteral("SpO"));
    // In captions 153 and 155 two blanks follow SpO, and the small 2 goes there. Change the
    // captions and the text given here together.
    addLabel(386, 1440, 7270, 142, 142, QStringLiteral("2"), 5.5)
        .setSubscriptOf(reports::labelName(155), QStringLiteral("SpO"));
    for (const reports::report8::ResultRow& row : reports::report8::kResultRows) {
        // The column gives left and width, the row gives top and height. A time cell starts where
        // its value cell ends, as in 2126 + 567 = 2693, and the value cells start on the vertical
        // rules at 2126, 3827 and 7370.
        for (int c = 0; c < 6; ++c) {
            addLabel(row.cells[c], kR8ResultColumns[c][0], row.top, kR8ResultColumns[c][1],
                     row.height);
        }
    }
    for (const reports::report8::RecoveryRow& row : reports::report8::kRecoveryRows) {
        // The time cell ends at 9213 + 992 = 10205, where the pair begins. The wide row is
        // recognised below by label number 1049, not by its place in the table, so reordering the
        // rows does no harm.
        addLabel(row.time, 9213, row.top, 992, 283);
        // The last row's pair is wider.
        addLabel(row.pair, 10205, row.top, row.pair == 1049 ? 1417 : 1275, 283);
    }
    for (const R8Rule& rule : kR8ResultRules) {
        // No weight is set for these rules, unlike the lines of layOutHeaderBlocks, which are
        // given 4.
        page().addLine(QString::fromUtf8(rule.name), rule.x1, rule.y1, rule.x2, rule.y2);
    }
}
