/*
 * Places the lap report's controls: thirty double rows on the left, the lap graph with a scale on
 * either side at the upper right, and three blocks of averages and standards below it. Black and
 * grey cells share columns and row tops, the grey ones set lower by a fixed drop. Most cells are
 * created empty and filled at the report start by label number, so the number blocks here must
 * agree with the fill methods.
 */
#include <QString>
#include <array>

#include "platform/Colors.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport12.h"

namespace {

constexpr int r12LapCount = 30;
// For lap 1 the grey cell runs from 3402 + 174 = 3576 to 3756, and lap 2 begins at 3767.
constexpr int r12ComparedDrop = 174;
// Tall enough for the 8.5 pt of lap 8, still clear of the next lap's row.
constexpr int r12ComparedHeight = 180;
constexpr int r12CellLeft[4] = {992, 1984, 2835, 3827};
constexpr int r12CellWidth[4] = {992, 851, 850, 850};

// The rows keep a 365-twip pitch, laps 15 on 5 twips lower and lap 19 a further 20.
int r12LapTop(int lap) {
    constexpr std::array<int, r12LapCount> tops = {
        3402,  3767,  4132,  4497,  4862,  5227,  5592,  5957,  6322,  6687,
        7052,  7417,  7782,  8147,  8517,  8882,  9247,  9612,  9997,  10342,
        10707, 11072, 11437, 11802, 12167, 12532, 12897, 13262, 13627, 13992};
    // Laps count from 1. A lap of 0 or 31 falls outside the table, and at() then throws instead of
    // reading past its end.
    return tops.at(std::size_t(lap - 1));
}

// The label numbers cannot be computed from the lap: they come in separate runs, and two pairs are
// swapped. Lap 14 is 802 and lap 15 is 801; lap 29 is 954 and lap 30 is 953.
int r12LapNumberName(int lap) {
    constexpr std::array<int, r12LapCount> names = {
        656, 657, 658, 659, 660, 661, 662, 663, 664, 665, 798, 799, 800, 802, 801,
        820, 821, 822, 823, 824, 825, 826, 827, 828, 829, 950, 951, 952, 954, 953};
    return names.at(std::size_t(lap - 1));
}

}  // namespace

void ActiveReport12::layOutLapTable() {
    addLabel(654, 709, 3118, 4252, 284,
             QStringLiteral("周回  ﾗｯﾌﾟﾀｲﾑ   歩行距離   　　   分速　  　  時速 "));
    constexpr int firstCell[4] = {1300, 7600, 7630, 7660};
    for (int lap = 1; lap <= r12LapCount; ++lap) {
        const int top = r12LapTop(lap);
        // Two-digit numbers start 142 twips further left, at 567 instead of 709.
        addLabel(r12LapNumberName(lap), lap < 10 ? 709 : 567, top, 283, 200, QString::number(lap));
        for (int c = 0; c < 4; ++c) {
            // The length cell of lap 8 stands 4 twips above its row, at 5953 instead of 5957.
            const int cellTop = lap == 8 && c == 1 ? 5953 : top;
            addLabel(firstCell[c] + lap - 1, r12CellLeft[c], cellTop, r12CellWidth[c], 200,
                     QString(), 8);
        }
    }
}

// Grey rows under each lap; only the km/h column shows until the start decides.
void ActiveReport12::layOutComparedLapRows() {
    constexpr int firstCell[4] = {2300, 8600, 8630, 8660};
    for (int c = 0; c < 4; ++c) {
        for (int lap = 1; lap <= r12LapCount; ++lap) {
            platform::ReportLabel& cell =
                addLabel(firstCell[c] + lap - 1, r12CellLeft[c], r12LapTop(lap) + r12ComparedDrop,
                         r12CellWidth[c], r12ComparedHeight, QString(), lap == 8 ? 8.5 : 8);
            cell.setForeColour(platform::colour::kGrey);
            cell.setVisible(c == 3);
        }
    }
}

void ActiveReport12::layOutLapGraph() {
    platform::ReportSection& s = page();
    s.add<platform::ReportImage>(QStringLiteral("Image1"), 5953, 3543, 4960, 3827);
    s.add<platform::ReportImage>(QStringLiteral("Image3"), 5953, 7370, 4960, 284);
    addLabel(640, 8079, 3260, 2834, 283, QStringLiteral("ラップタイム推移 グラフ"));
    addLabel(643, 5386, 3260, 425, 240, QStringLiteral("(m)"));
    // Labels 644 to 653 from top to bottom, below the unit in Label643; fillGraphCaptions relies
    // on this order.
    constexpr int leftTops[10] = {3507, 3929, 4354, 4779, 5204, 5629, 6054, 6480, 6905, 7330};
    for (int k = 0; k < 10; ++k) {
        addLabel(644 + k, 5386, leftTops[k], 425, 240);
    }
    addLabel(804, 10913, 3260, 851, 283, QStringLiteral("時速(km)"));
    // These tops span the picture exactly, from its top at 3543 to its bottom at 3543 + 3827 =
    // 7370.
    constexpr int rightTops[10] = {3543, 3969, 4394, 4819, 5244, 5669, 6094, 6520, 6945, 7370};
    for (int k = 0; k < 10; ++k) {
        addLabel(805 + k, 10913, rightTops[k], 426, 240);
    }
    addLabel(816, 10000, 7654, 1275, 283, QStringLiteral("歩行時間 (分)"));
}

void ActiveReport12::layOutSummary() {
    platform::ReportSection& s = page();
    for (const auto& [name, y] :
         {std::pair{"Line105", 8300}, {"Line106", 9420}, {"Line107", 10690}}) {
        s.addLine(QString::fromLatin1(name), 5669, y, 11197, y);
    }
    // The date headings stand above their rules and against the order of their numbers: 8696
    // belongs to the shown test, 8695 further down to the compared one.
    addLabel(8696, 5669, 8079, 4500, 283, QStringLiteral("検査日："));
    addLabel(803, 5669, 8362, 3260, 284);
    addLabel(819, 8929, 8362, 2268, 284);
    addLabel(8700, 8929, 8646, 2268, 283);
    addLabel(8695, 5669, 9213, 4500, 283, QStringLiteral("検査日："));
    addLabel(8690, 5669, 9496, 3260, 284);
    addLabel(8691, 8929, 9496, 2268, 284);
    addLabel(8698, 8929, 9780, 2268, 283);
    addLabel(8694, 5386, 10772, 283, 283, QStringLiteral("※"));
    addLabel(641, 5669, 10772, 3260, 283);
    addLabel(815, 8987, 10772, 2268, 283);
    addLabel(8699, 8987, 11108, 2268, 283);
    s.addLine(QStringLiteral("Line104"), 709, 14520, 11339, 14520);
}

// Controls of the layout that never print: a hidden legend and date range, a zero-width
// caption and rules that have shrunk to a point.
void ActiveReport12::layOutUnusedControls() {
    // No method of this class refers to 817 or 655 after this, so both stay hidden.
    addLabel(817, 5953, 3260, 1984, 283, QStringLiteral("■： ﾗｯﾌﾟﾀｲﾑ")).setVisible(false);
    addLabel(655, 5669, 12472, 5103, 284).setVisible(false);
    layOutUnprintedControls({QPoint(1134, 13465), QPoint(3827, 14315), QPoint(6236, 14315),
                             QPoint(8787, 14315), QPoint(11339, 12472), QPoint(8882, 9638),
                             QPoint(1134, 11764), QPoint(1134, 13039), QPoint(1134, 13890)},
                            QRect(10772, 4535, 0, 240), QStringLiteral("0"));
}
