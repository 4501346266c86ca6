/*
 * Creates the labels, lines and comment box of the page's header part at fixed positions, most of
 * them taken from tables. Static headings get their text here; value cells are created empty and
 * filled later by label number, among others by fillHeaderBlocks. A value number changed in the
 * row tables here therefore has to change where it is filled too. Item and rest numbers come from
 * kItemCells and kRestCells instead, which both methods read.
 */
#include <QString>

#include "platform/ReportComponent.h"
#include "reports/ActiveReport8.h"
#include "reports/ActiveReport8Cells.h"

namespace {

using R8Align = platform::ReportLabel::Alignment;

// A static heading beside the value cell it names; value cells start empty, so a step that
// cannot fill one prints nothing rather than a layout sample.
struct R8HeaderRow {
    int heading;
    const char* caption;
    int left, top, width, height;
    // Label number of the value cell. It shares the heading's top and height, so a row adds just
    // the left edge and width.
    int value;
    int valueLeft, valueWidth;
    R8Align align;
};

// Within a column, top plus height is the next row's top, as in 709 + 283 = 992; the heights of
// 283 and 284 are mixed to keep that true. The last row ends at 2693 + 283 = 2976, where Line126
// is drawn.
constexpr R8HeaderRow kR8PatientRows[] = {
    {3, "名前 ：", 709, 709, 992, 283, 946, 1701, 3543, R8Align::AlignLeft},
    {4, "ＩＤ    ：", 709, 992, 992, 284, 945, 1701, 1842, R8Align::AlignLeft},
    {141, "生年月日：", 709, 1276, 992, 283, 944, 1701, 1842, R8Align::AlignLeft},
    {147, "年齢 ：", 709, 1559, 708, 284, 949, 1701, 850, R8Align::AlignRight},
    {142, "性別 ：", 709, 1843, 708, 283, 943, 1701, 850, R8Align::AlignRight},
    {143, "身長 ：", 709, 2126, 708, 283, 947, 1417, 1134, R8Align::AlignRight},
    {144, "体重 ：", 709, 2409, 708, 284, 948, 1417, 1134, R8Align::AlignRight},
    {223, "BMI  ：", 709, 2693, 708, 283, 950, 1701, 850, R8Align::AlignRight},
    {220, "検査日 ：", 3543, 992, 992, 284, 6, 4535, 1559, R8Align::AlignRight},
    {953, "開始時刻 ：", 3543, 1276, 992, 283, 7, 4535, 1559, R8Align::AlignRight},
    {174, "終了時刻 ：", 3543, 1559, 992, 284, 177, 4535, 1559, R8Align::AlignRight},
    {148, "測定時間 ：", 3543, 1843, 992, 283, 149, 4535, 1559, R8Align::AlignRight},
    {933, "解析i時間：", 3543, 2126, 992, 283, 934, 4535, 1559, R8Align::AlignRight},
    {951, "測定間隔 ：", 3543, 2409, 992, 284, 508, 5528, 566, R8Align::AlignRight},
    {974, "診断名：", 3543, 2693, 851, 283, 975, 4394, 4677, R8Align::AlignLeft},
    {969, "診療科名：", 6520, 992, 1134, 284, 972, 7654, 1275, R8Align::AlignLeft},
    {970, "担当医師：", 6520, 1276, 1134, 283, 971, 7654, 1275, R8Align::AlignLeft},
    {973, "理学療法士：", 6520, 1559, 1134, 284, 976, 7654, 1275, R8Align::AlignLeft},
};

// The free test items' rows, k = 1 to 20.
constexpr int kR8ItemTops[] = {709,  992,  1276, 1559, 1843, 2126, 2409, 2693, 2976, 3260,
                               3543, 3827, 4110, 4394, 4677, 4961, 5244, 5528, 5811, 6094};
// Lower edge of the twentieth item row, which has no following top to take its height from: 6378 -
// 6094 = 284.
constexpr int kR8ItemBottom = 6378;
constexpr R8HeaderRow kR8BloodGasRows[] = {
    {569, "pH：", 5953, 4394, 708, 283, 572, 7370, 709, R8Align::AlignRight},
    {570, "PaO (mmHg)：", 5953, 4677, 1417, 284, 573, 7370, 709, R8Align::AlignRight},
    {571, "PaCO (mmHg)：", 5953, 4961, 1417, 283, 574, 7370, 709, R8Align::AlignRight},
    {283, "MRC息切れｽｹｰﾙ：　", 5953, 5811, 1559, 283, 285, 7650, 1000, R8Align::AlignLeft},
    {284, "GOLD(病期分類)：", 5953, 6094, 1559, 284, 286, 7650, 1000, R8Align::AlignLeft},
};

// The rests: start and length cells of rests 1 to 5.
constexpr int kR8RestTops[] = {7370, 7654, 7937, 8220, 8504};
constexpr int kR8RestHeights[] = {284, 283, 283, 284, 283};
}  // namespace

void ActiveReport8::layOutHeaderBlocks() {
    platform::ReportSection& s = page();
    addLabel(1, 2835, 142, 6094, 425, QStringLiteral("6分間歩行(6MW )テスト解析レポート"), 14)
        .setAlignment(R8Align::AlignCenter);
    addLabel(85, 567, 283, 1701, 284).setAlignment(R8Align::AlignCenter);
    s.addLine(QStringLiteral("Line1"), 567, 567, 11339, 567).setLineWeight(4);

    for (const R8HeaderRow& r : kR8PatientRows) {
        addLabel(r.heading, r.left, r.top, r.width, r.height, QString::fromUtf8(r.caption));
        // Label 946, the value beside 名前, gets size 11.5; the other values in this table get 9.
        addLabel(r.value, r.valueLeft, r.top, r.valueWidth, r.height, QString(),
                 r.value == 946 ? 11.5 : 9)
            .setAlignment(r.align);
    }
    s.addLine(QStringLiteral("Line126"), 567, 2976, 8646, 2976).setLineWeight(4);

    for (int k = 0; k < 20; ++k) {
        const int top = kR8ItemTops[k];
        const int height = (k + 1 < 20 ? kR8ItemTops[k + 1] : kR8ItemBottom) - top;
        // This loop needs at least twenty entries in kItemCells, and fillHeaderBlocks writes to
        // each entry it holds, so an entry beyond the twentieth would get no label here.
        addLabel(reports::report8::kItemCells[k].name, 8929, top, 1559, height);
        addLabel(reports::report8::kItemCells[k].value, 10488, top, 851, height)
            .setAlignment(R8Align::AlignRight);
    }

    for (const R8HeaderRow& r : kR8BloodGasRows) {
        addLabel(r.heading, r.left, r.top, r.width, r.height, QString::fromUtf8(r.caption));
        addLabel(r.value, r.valueLeft, r.top, r.valueWidth, r.height).setAlignment(r.align);
    }
    // The subscripts of PaO2 and PaCO2.
    addLabel(576, 6250, 4740, 141, 142, QStringLiteral("2"), 6)
        .setSubscriptOf(reports::labelName(570), QStringLiteral("PaO"));
    // The text PaCO matches the start of heading 571's caption, and the small 2 lies within that
    // heading's row; rewording or moving the heading means adjusting this label with it.
    addLabel(575, 6380, 5020, 141, 142, QStringLiteral("2"), 6)
        .setSubscriptOf(reports::labelName(571), QStringLiteral("PaCO"));

    addLabel(510, 709, 6094, 2551, 284);
    s.addLine(QStringLiteral("Line127"), 567, 6378, 8646, 6378).setLineWeight(4);

    addLabel(301, 5460, 6960, 1842, 283, QStringLiteral("休憩時刻  / 休憩時間"))
        .setAlignment(R8Align::AlignCenter);
    for (int r = 0; r < 5; ++r) {
        for (int cell = 0; cell < 2; ++cell) {
            // The start column ends where the length column begins: 5386 + 992 = 6378.
            addLabel(reports::report8::kRestCells[r][cell], cell == 0 ? 5386 : 6378, kR8RestTops[r],
                     992, kR8RestHeights[r])
                .setAlignment(R8Align::AlignCenter);
        }
    }

    addLabel(181, 1200, 13700, 708, 200, QStringLiteral("コメント"));
    s.add<platform::ReportBox>(QStringLiteral("Shape1"), 1134, 13890, 10205, 1842);
    // The comment label lies inside Shape1, 142 in from both sides: 1276 - 1134 on the left, 11339
    // - 11197 on the right. Moving or resizing the box means changing both.
    addLabel(180, 1276, 13950, 9921, 1734, QString(), 10).setWordWrap(true);
    addLabel(184, 3402, 15874, 5385, 380, QStringLiteral("施設名"), 12)
        .setAlignment(R8Align::AlignCenter);
}
