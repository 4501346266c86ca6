/*
 * Places the fixed part of the page: the title, the captions, the small subscript digits, the
 * rules and the comment frame. Positions are absolute and are not worked out from the value cells,
 * which are placed separately, so moving a row or a graph means changing both sets of numbers.
 * Captions come from a table first, and the subscripts are then tied to them by name.
 */
#include <QString>
#include <utility>

#include "platform/ReportComponent.h"
#include "reports/ActiveReport10.h"

namespace {

struct R10Caption {
    // Becomes the label's name through addLabel, as 989 becomes Label989, and is how later code
    // finds the caption.
    int number;
    int left, top, width, height;
    // UTF-8 text, converted when the label is made. One string may head several columns: the runs
    // of spaces in 862, 887 and 941 set the headings over their cells, so changing the spacing or
    // the point size shifts them.
    const char* caption;
    double points;
};

// The captions that print as the layout holds them. "SpO" captions leave room for the small
// "2" printed below their line.
constexpr R10Caption kR10Captions[] = {
    {3, 709, 709, 992, 284, "名前 ：", 9},
    {4, 709, 992, 992, 284, "ＩＤ    ：", 9},
    {141, 709, 1276, 992, 284, "生年月日：", 9},
    {147, 709, 1559, 992, 284, "年齢 ：", 9},
    {142, 709, 1843, 992, 284, "性別 ：", 9},
    {143, 709, 2126, 850, 284, "身長 ：", 9},
    {144, 709, 2409, 850, 284, "体重 ：", 9},
    {223, 709, 2693, 992, 284, "BMI  ：", 9},
    {220, 3969, 992, 1133, 284, "検査日 ：", 9},
    {861, 3969, 1276, 1133, 284, "開始時間 ：", 9},
    {174, 3969, 1559, 1133, 284, "終了時間 ：", 9},
    {148, 3969, 1843, 1133, 284, "測定時間 ：", 9},
    {933, 3969, 2126, 1133, 284, "有効時間 ：", 9},
    {935, 3969, 2409, 1984, 284, "データ前後マスク時間：", 9},
    {507, 3969, 2693, 1133, 284, "測定間隔 ：", 9},
    {955, 7512, 992, 1134, 284, "担当医師 ：", 9},
    {956, 7512, 1276, 1134, 284, "診療科名 ：", 9},
    {957, 7512, 1559, 1134, 284, "理学療法士：", 9},
    {958, 7512, 2268, 992, 284, "診断名：", 9},
    {862, 1417, 3118, 4400, 240, "SpO  (%)      測定時刻                  PR (bpm)     測定時刻",
     8},
    {863, 567, 3402, 850, 284, "平均値：", 9},
    {864, 567, 3685, 850, 284, "最大値：", 9},
    {865, 567, 3969, 850, 284, "最小値：", 9},
    {941, 6094, 3118, 5245, 240,
     "                                                    合計時間          下降幅      測定時刻",
     8},
    {878, 6094, 3402, 2126, 284, "SpO  Max_連続下降時間", 9},
    {969, 6094, 4060, 2126, 284, "PR Max 連続上昇時間", 9},
    {887, 567, 4535, 10772, 240,
     "SpO  (%)              合計時間               時間率        回数Ⅰ      回数Ⅱ"
     "                    PR (bpm)             合計時間                時間率         回数",
     8},
    // At or below the reference, as the window counts them and says; a point smaller than the
    // rows beside them, so that the wide sign stays inside the caption's box.
    {888, 567, 4819, 567, 284, "SpO  ≦", 8},
    {974, 567, 5102, 567, 284, "SpO  ≦", 8},
    {872, 2693, 3402, 567, 284, "---", 9},
    {875, 5102, 3402, 567, 284, "---", 9},
    {897, 4394, 4819, 520, 284, "---", 9},
    {901, 4961, 4819, 520, 284, "---", 9},
    {917, 10063, 4819, 520, 284, "---", 9},
    {976, 4394, 5102, 520, 284, "---", 9},
    {977, 4961, 5102, 520, 284, "---", 9},
    {967, 567, 6094, 6945, 240,
     "※　SpO2（%） 回数Ⅰ ： "
     "一晩（7時間）に指定値を超える連続下降が1回数時間幅(秒)以上発生した回数。",
     7.5},
    {966, 567, 6336, 6945, 240,
     "※　SpO2（%） 回数Ⅱ ： 1時間あたりに "
     "指定値を超える連続下降が1回数時間幅(秒)以上発生した回数。",
     7.5},
    {939, 8929, 6094, 1417, 240, "※　1回数時間幅：", 8},
    {989, 500, 6945, 700, 880, "全スパン   固定グラフ", 7},
    {558, 425, 7937, 800, 200, "ATF/Limit", 7},
    {938, 393, 9123, 330, 240, "SpO", 8},
    {942, 720, 9170, 142, 180, "2", 5},
    {170, 500, 9406, 330, 240, "(%)", 8},
    {98, 493, 12000, 330, 220, "PR ", 8},
    {968, 425, 12220, 450, 220, "(bpm)", 8},
    {981, 11300, 9220, 600, 160, "SpO2", 6},
    {982, 11300, 9380, 600, 160, "連続", 6},
    {983, 11300, 9540, 600, 160, "下降値", 6},
    {984, 11300, 9700, 600, 160, "(秒)", 6},
    {985, 11300, 11700, 600, 160, "SpO2", 6},
    {986, 11300, 11860, 600, 160, "連続", 6},
    {987, 11300, 12020, 600, 160, "下降値", 6},
    {988, 11300, 12180, 600, 160, "(秒)", 6},
    {181, 1100, 13730, 800, 200, "コメント", 8},
};

// The small "2" of each "SpO" caption: beside it, half a line lower.
struct R10Subscript {
    const char* name;
    int left, top;
    // Number of the caption the digit belongs to; it must be in the caption table above.
    int base;
};
// Offsets follow the caption's box and font. The 8-point captions have the digit 240 to the right
// and the 9-point 878 has it 260; boxes 240 high drop it 100 and boxes 284 high drop it 110. So
// 862 at (1417, 3118) gives (1657, 3218). Move a caption and its digit has to move by the same
// amount.
constexpr R10Subscript kR10Subscripts[] = {
    {"Label862Two", 1657, 3218, 862}, {"Label878Two", 6354, 3512, 878},
    {"Label887Two", 807, 4635, 887},  {"Label888Two", 807, 4929, 888},
    {"Label974Two", 807, 5212, 974},
};

struct R10Rule {
    const char* name;
    int x1, y1, x2, y2;
};
// Equal y values make a horizontal rule, equal x values a vertical one. Line8 and Line74 flank
// Image2 and span its height, 8190 to 8190 + 2500 = 10690; Line6 and Line55 do the same for
// Image1, 10800 to 13300. They have to follow if those pictures move or change size.
constexpr R10Rule kR10Rules[] = {
    {"Line1", 567, 567, 11339, 567},      {"Line141", 567, 2940, 11339, 2940},
    {"Line91", 567, 3000, 11339, 3000},   {"Line126", 567, 3340, 11339, 3340},
    {"Line56", 567, 4394, 11339, 4394},   {"Line127", 567, 4750, 11339, 4750},
    {"Line144", 567, 5350, 11339, 5350},  {"Line128", 567, 5953, 11339, 5953},
    {"Line90", 567, 6803, 11339, 6803},   {"Line143", 5900, 3969, 11339, 3969},
    {"Line142", 3402, 2990, 3402, 4394},  {"Line140", 5900, 2990, 5900, 5953},
    {"Line8", 1194, 8190, 1194, 10690},   {"Line74", 10980, 8190, 10980, 10690},
    {"Line6", 1194, 10800, 1194, 13300},  {"Line55", 10980, 10800, 10980, 13300},
    {"Line70", 6245, 13600, 6245, 13715},
};

}  // namespace

// The table loop has to run before the lookups by name: Label989 and Label942 are created there,
// and so are the captions that the subscripts take as their base.
void ActiveReport10::layOutCaptions() {
    addLabel(1, 2835, 142, 6094, 425, QStringLiteral("SAS（睡眠時無呼吸症候群）レポート"), 14)
        .setAlignment(platform::ReportLabel::AlignCenter)
        .setFont(QStringLiteral("ＭＳ Ｐゴシック"), 14, true);
    addLabel(85, 567, 283, 1701, 284);
    for (const R10Caption& c : kR10Captions) {
        addLabel(c.number, c.left, c.top, c.width, c.height, QString::fromUtf8(c.caption),
                 c.points);
    }
    label(QStringLiteral("Label989")).setWordWrap(true);
    // This digit and its caption both stand in the caption table, so it only needs tying to
    // Label938, unlike those of the subscript table, which are created as well.
    label(QStringLiteral("Label942"))
        .setSubscriptOf(QStringLiteral("Label938"), QStringLiteral("SpO"));
    for (const R10Subscript& s : kR10Subscripts) {
        addLabel(QString::fromUtf8(s.name), s.left, s.top, 142, 160, QStringLiteral("2"), 5)
            .setSubscriptOf(reports::labelName(s.base), QStringLiteral("SpO"));
    }
    // The spare cells of the longest-decline block stay hidden.
    for (const auto& [number, left] : {std::pair{884, 8220}, {882, 9496}, {886, 10063}}) {
        // Same left edges as the printed cells 883, 881 and 885, one row lower at 3685 instead of
        // 3402. Only the first entry spells out std::pair; the list's element type is deduced from
        // it.
        addLabel(number, left, 3685, 567, 284).setVisible(false);
    }
}

void ActiveReport10::layOutRules() {
    for (const R10Rule& r : kR10Rules) {
        // The names matter beyond drawing: the start event looks up Line1 and Line90 to make them
        // heavier.
        page().addLine(QString::fromUtf8(r.name), r.x1, r.y1, r.x2, r.y2);
    }
    // Frames the comment cell Label180 with a margin of 142 at each side, 60 above and 48 below.
    // Its right edge, 1134 + 10205 = 11339, lines up with the end of the full-width rules.
    page().add<platform::ReportBox>(QStringLiteral("Shape1"), 1134, 13890, 10205, 1842);
}
