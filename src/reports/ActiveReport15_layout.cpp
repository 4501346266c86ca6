#include <array>

#include "platform/Colors.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport15.h"

namespace {

constexpr int r15RuleLeft = 709;
constexpr int r15RuleRight = 11339;
constexpr int r15RowHeight = 283;

constexpr std::array<int, 10> r15RowTops = {3969, 4394, 4819, 5244, 5669,
                                            6094, 6520, 6945, 7370, 7795};
constexpr std::array<int, 10> r15SwatchTops = {4169, 4594, 5015, 5444, 5869,
                                               6294, 6720, 7145, 7570, 7995};

struct R15Column {
    int firstCell, left, width;
    int alignment;
    double points;
};

constexpr int r15Left = platform::ReportLabel::AlignLeft;
constexpr int r15Right = platform::ReportLabel::AlignRight;

// Date, walking distance, reference distance, achievement rate, m/min, km/h. The figures keep
// to the right of their cells; a full date needs a size under the rows' to fit its cell in our
// Japanese font.
constexpr std::array<R15Column, 6> r15Columns = {{
    {589, 992, 1300, r15Left, 8},
    {599, 2268, 708, r15Right, 9},
    {609, 2976, 1134, r15Right, 9},
    {619, 4110, 709, r15Right, 9},
    {629, 4819, 709, r15Right, 9},
    {819, 5520, 708, r15Right, 9},
}};

}  // namespace

// The distance block under the standard header: the table of up to ten tests with their
// colours, the comparison graph with its axes, then the rule over the comment.
void ActiveReport15::layOutDistancePage() {
    platform::ReportSection& s = page();
    s.addLine(QStringLiteral("Line105"), r15RuleLeft, 3402, r15RuleRight, 3402);
    s.addLine(QStringLiteral("Line103"), r15RuleLeft, 8646, r15RuleRight, 8646).setLineWeight(2);

    // A size under the rows' keeps the whole heading inside its width in our Japanese font.
    addLabel(562, 992, 3685, 5244, 284,
             QStringLiteral("検査日　　 　   　歩行距離　基準距離　    達成率　   分速　  　時速"),
             8.5);
    s.addLine(QStringLiteral("Line106"), 992, 3900, 6280, 3900);
    for (int r = 0; r < 10; ++r) {
        addLabel(563 + r, r == 9 ? 620 : 709, r15RowTops[r], 283, 200, QString::number(r + 1));
        addLabel(746 + r, 709, r15SwatchTops[r], 160, 142)
            .setBackColour(platform::colour::kLightGrey)
            .setBackStyle(platform::ReportLabel::Opaque);
        for (const R15Column& c : r15Columns) {
            addLabel(c.firstCell + r, c.left, r15RowTops[r], c.width, r15RowHeight, QString(),
                     c.points)
                .setAlignment(c.alignment);
        }
    }

    addLabel(561, 9354, 3685, 1843, 284, QStringLiteral("歩行距離 比較 グラフ"));
    addLabel(757, 6945, 3685, 2268, 284, QStringLiteral("●：基準距離　■：歩行距離"));
    s.add<platform::ReportImage>(QStringLiteral("Image2"), 6945, 3969, 4394, 3826);
    addLabel(573, 6520, 3760, 425, 230);
    for (int r = 0; r < 10; ++r) {
        addLabel(574 + r, 6450, r15RowTops[r], 425, r15RowHeight).setAlignment(r15Right);
    }
    addLabel(584, 6945, 7900, 4677, 230,
             QStringLiteral(" 1       2       3       4       5       6        7       8       "
                            "9     10"));
    addLabel(818, 10546, 8140, 851, 284, QStringLiteral("検査回数"));
    addLabel(639, 6800, 8220, 3118, 284);

    s.addLine(QStringLiteral("Line104"), r15RuleLeft, 14520, r15RuleRight, 14520);

    // Rules and a label the page keeps at no length.
    const QPoint point(r15RuleLeft, 3402);
    layOutUnprintedControls({point, point, point, point, point, point, point, point, point},
                            QRect(709, 3402, 0, 283));
}
