/*
 * Places the controls of the recovery-time report: a table on the left and a graph on the right,
 * once for the recovery times and once further down for the walking distance. One shared method
 * builds the ten rows of both tables from a description of their label numbers, columns and tops.
 * Value cells and axis captions are created without text and get it at the report start, which
 * looks them up by the same numbers.
 */
#include <QString>

#include "platform/Colors.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport11.h"
#include "reports/ActiveReport11Cells.h"

namespace r11cells = reports::recovery_report;

namespace {

// Positions are twips, about 567 to the centimetre: the rules run from 709 (1.25 cm) to 11339 (20
// cm), and a cell of 283 is about 5 mm high.
constexpr int r11RuleLeft = 709;
constexpr int r11RuleRight = 11339;
constexpr int r11HeadingLeft = 992;
constexpr int r11HeadingRight = 5669;
constexpr int r11CellHeight = 283;
constexpr int r11MarkWidth = 160;
constexpr int r11MarkHeight = 142;

constexpr int r11RecoveryRowTops[r11cells::kRows] = {3969, 4394, 4819, 5244, 5669,
                                                     6094, 6520, 6945, 7370, 7795};
// A mark starts 200 twips below the top of its row, as 4169 for the row at 3969; only the third
// row differs, with 196 (5015 for 4819).
constexpr int r11RecoveryMarkTops[r11cells::kRows] = {4169, 4594, 5015, 5444, 5869,
                                                      6294, 6720, 7145, 7570, 7995};
// Spread over the height of the graph picture: the first caption starts at its top, 4110, and the
// last at its bottom, 4110 + 3827 = 7937. Moving Image2 means moving these too.
constexpr int r11RecoveryAxisTops[r11cells::kRows] = {4110, 4535, 4961, 5386, 5811,
                                                      6236, 6661, 7087, 7512, 7937};
constexpr int r11DistanceRowTops[r11cells::kRows] = {9496,  9921,  10346, 10772, 11197,
                                                     11622, 12047, 12472, 12898, 13323};
constexpr int r11DistanceMarkTops[r11cells::kRows] = {9696,  10121, 10546, 10972, 11397,
                                                      11822, 12247, 12672, 13098, 13523};
constexpr int r11DistanceAxisTops[r11cells::kRows] = {9638,  10063, 10488, 10913, 11339,
                                                      11764, 12189, 12614, 13039, 13400};
// Steps of 530 up to 10330; the last caption stands at 10913, so that with its width of 426 it
// ends on the right rule at 11339.
constexpr int r11TimeAxisLefts[r11cells::kRows] = {6090, 6620, 7150, 7680,  8210,
                                                   8740, 9270, 9800, 10330, 10913};

const QString r11IndexTwo = QStringLiteral("2");
// The letters each small "2" follows.
const QString r11Spo = QStringLiteral("SpO");
// The full-width letters are part of the font's Japanese name and have to stay as they are for the
// font to be found under it.
const QString r11FixedFont = QStringLiteral("ＭＳ ゴシック");

}  // namespace

// Row numbers, empty value cells and colour marks; a mark is a plain swatch whose back colour
// must print. A date fits its narrow cell only in the fixed-pitch face; the other values stand
// centred so that neighbouring times keep apart.
void ActiveReport11::layOutTableRows(const r11cells::TableRows& rows) {
    for (int r = 0; r < r11cells::kRows; ++r) {
        // The two digits of "10" start 69 twips further left than the single ones.
        addLabel(rows.numberFirst + r, r == r11cells::kRows - 1 ? 640 : 709, rows.rowTops[r], 283,
                 r11CellHeight, QString::number(r + 1));
        for (int c = 0; c < 5; ++c) {
            const r11cells::TableColumn& column = rows.columns[c];
            // Row 0 can have a label number apart from the rest: the reference distance uses 824
            // for row 0 and 786 to 794 for rows 1 to 9. The number therefore comes from cellNumber
            // and not from adding r to the first one.
            platform::ReportLabel& cell = addLabel(r11cells::cellNumber(column, r), column.left,
                                                   rows.rowTops[r], column.width, r11CellHeight);
            if (c == 0) {
                cell.setFont(r11FixedFont, 9);
            } else {
                cell.setAlignment(platform::ReportLabel::AlignCenter);
            }
        }
        const bool shortMark = r == rows.shortMarks[0] || r == rows.shortMarks[1];
        // Light grey is just the starting colour: fillMarks replaces it at the report start and
        // relies on the opaque style set here.
        addLabel(rows.markFirst + r, 709, rows.markTops[r], r11MarkWidth,
                 shortMark ? r11MarkHeight - 1 : r11MarkHeight)
            .setBackColour(platform::colour::kLightGrey)
            .setBackStyle(platform::ReportLabel::Opaque);
    }
}

void ActiveReport11::layOutRecoveryBlock() {
    platform::ReportSection& s = page();
    s.addLine(QStringLiteral("Line105"), r11RuleLeft, 3402, r11RuleRight, 3402);
    addLabel(562, r11HeadingLeft, 3685, 4677, 230,
             QStringLiteral("検査日　　　 　       　SpO  回復時間　       　PR 回復時間　　"));
    addLabel(848, 2890, 3720, 200, 142, r11IndexTwo, 7)
        .setSubscriptOf(reports::labelName(562), r11Spo);
    s.addLine(QStringLiteral("Line106"), r11HeadingLeft, 3900, r11HeadingRight, 3900);
    layOutTableRows({.numberFirst = 563,
                     .rowTops = r11RecoveryRowTops,
                     .columns = r11cells::kRecoveryColumns,
                     .markFirst = r11cells::kRecoveryMarkFirst,
                     .markTops = r11RecoveryMarkTops,
                     .shortMarks = {4, 7}});
}

// The axis captions right-aligned against the graph's left edge; the picture is set at run time.
void ActiveReport11::layOutRecoveryGraph() {
    addLabel(561, 8362, 3827, 2977, 284, QStringLiteral("SpO  ・PR 回復時間 比較 グラフ"));
    addLabel(847, 8660, 3862, 150, 142, r11IndexTwo, 7)
        .setSubscriptOf(reports::labelName(561), r11Spo);
    addLabel(852, 6260, 3873, 1418, 230, QStringLiteral("●：SpO 　■：PR"));
    addLabel(853, 6820, 3900, 142, 142, r11IndexTwo, 7)
        .setSubscriptOf(reports::labelName(852), r11Spo);
    addLabel(573, 5811, 3890, 425, 230);
    for (int i = 0; i < r11cells::kRows; ++i) {
        // The right edge is 5740 + 425 = 6165, which leaves 71 twips to the picture at 6236.
        addLabel(r11cells::kRecoveryAxisFirst + i, 5740, r11RecoveryAxisTops[i], 425, 230)
            .setAlignment(platform::ReportLabel::AlignRight);
    }
    page().add<platform::ReportImage>(QStringLiteral("Image2"), 6236, 4110, 4961, 3827);
    // One label holds all ten test numbers. The blanks alone set their spacing, so another font or
    // size would shift the numbers along the graph.
    addLabel(584, 6236, 8000, 5103, 230,
             QStringLiteral(" 1       2       3       4       5       6       7       8       "
                            "9      10"),
             10);
    addLabel(854, 10346, 8220, 851, 284, QStringLiteral("検査回数"));
    addLabel(639, 6236, 8362, 3260, 284);
}

void ActiveReport11::layOutDistanceTable() {
    platform::ReportSection& s = page();
    // The weight is set here because ActiveReport_ReportStart does not name this rule; it gives
    // Line104 and Line105 their weight of 4.
    s.addLine(QStringLiteral("Line103"), r11RuleLeft, 8787, r11RuleRight, 8787).setLineWeight(2);
    addLabel(654, r11HeadingLeft, 9213, 4819, 283,
             QStringLiteral("検査日     　    　歩行距離   基準距離 　 回復時間 SpO ・PR"));
    addLabel(851, 5190, 9240, 142, 141, r11IndexTwo, 6)
        .setSubscriptOf(reports::labelName(654), r11Spo);
    s.addLine(QStringLiteral("Line107"), r11HeadingLeft, 9400, r11HeadingRight, 9400);
    layOutTableRows({.numberFirst = 756,
                     .rowTops = r11DistanceRowTops,
                     .columns = r11cells::kDistanceColumns,
                     .markFirst = r11cells::kDistanceMarkFirst,
                     .markTops = r11DistanceMarkTops,
                     .shortMarks = {4, 9}});
    // Row 0 of the walking distance (Label776) is 700 wide, not the column's 708. The label exists
    // only once layOutTableRows has run, so this line has to follow it.
    label(reports::labelName(r11cells::cellNumber(r11cells::kDistanceColumns[1], 0))).setWidth(700);
    s.addLine(QStringLiteral("Line104"), r11RuleLeft, 14457, r11RuleRight, 14457);
}

void ActiveReport11::layOutDistanceGraph() {
    addLabel(640, 7654, 9354, 3543, 284, QStringLiteral("SpO  ・PR 回復時間-歩行距離 相関グラフ"))
        .setAlignment(platform::ReportLabel::AlignRight);
    addLabel(850, 8270, 9410, 142, 142, r11IndexTwo, 6)
        .setSubscriptOf(reports::labelName(640), r11Spo);
    addLabel(846, 6260, 9400, 1418, 230, QStringLiteral("●：SpO 　■：PR"));
    addLabel(849, 6840, 9430, 142, 142, r11IndexTwo, 7)
        .setSubscriptOf(reports::labelName(846), r11Spo);
    addLabel(643, 5811, 9430, 425, 230);
    for (int i = 0; i < r11cells::kRows; ++i) {
        addLabel(r11cells::kDistanceAxisFirst + i, 5740, r11DistanceAxisTops[i], 425, r11CellHeight)
            .setAlignment(platform::ReportLabel::AlignRight);
    }
    page().add<platform::ReportImage>(QStringLiteral("Image1"), 6236, 9638, 4961, 3827);
    for (int i = 0; i < r11cells::kRows; ++i) {
        // The last caption is 180 high and ends at 13550 + 180 = 13730, above the unit in Label845
        // at 13760; with the usual 283 it would reach down to 13833.
        const bool last = i == r11cells::kRows - 1;
        addLabel(r11cells::timeAxisNumber(i), r11TimeAxisLefts[i], 13550, last ? 426 : 425,
                 last ? 180 : r11CellHeight, QString(), 8)
            .setAlignment(platform::ReportLabel::AlignCenter);
    }
    addLabel(845, 10913, 13760, 426, 230, QString(), 8);
    // This label and the next stay empty until fillDistanceLines writes their trimmed captions.
    addLabel(655, 6094, 14031, 2835, 284);
    addLabel(641, 9071, 14031, 2126, 284);
}
