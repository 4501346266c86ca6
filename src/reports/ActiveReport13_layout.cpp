/*
 * Places the controls that the report's start later fills, using two tables for the zones and the
 * walk's results and fixed coordinates for the rest. Labels are created by number, and
 * ActiveReport13.cpp finds them again by that number, so the two must change together. Fields
 * added without text stay empty until they are filled.
 */
#include <array>

#include "platform/Colors.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport13.h"

namespace {

constexpr int r13RuleLeft = 709;
constexpr int r13RuleRight = 11339;
constexpr double r13ResultPoints = 10;

struct R13Zone {
    // The name starts at swatchTop and the range row directly below it. Each zone's nameHeight and
    // rowHeight add up to 567, so a change to one needs the opposite change to the other to keep
    // the block's height.
    int swatch, swatchTop;
    int name;
    const char* nameCaption;
    int nameWidth, nameHeight;
    int heading, range, rangeLeft, rowHeight;
};

// Intense at the top, light at the bottom; the heading and range share the row under the name.
constexpr std::array<R13Zone, 3> r13Zones = {{
    {785, 3685, 777, " 激しい運動", 1134, 284, 778, 779, 2126, 283},
    {783, 4394, 774, " ややきつい運動", 1559, 283, 775, 776, 2126, 284},
    {746, 5102, 767, " 軽い運動", 1134, 284, 772, 773, 2268, 283},
}};

struct R13Result {
    int caption;
    const char* text;
    int top, captionWidth, height;
    int value, valueLeft, valueWidth;
    // 0 means the row prints no unit, as for the recovery time. Otherwise the unit starts at 2835,
    // exactly where the value cell ends (2268 + 567).
    int unit;
};

constexpr std::array<R13Result, 4> r13Results = {{
    {817, "歩行時Max値：", 6236, 1418, 284, 818, 2268, 567, 837},
    {819, "歩行時Min 値：", 6520, 1418, 283, 820, 2268, 567, 838},
    {823, "歩行前安静値：", 7087, 1418, 283, 824, 2268, 567, 839},
    {821, "回復時間：", 7370, 993, 284, 822, 2551, 992, 0},
}};

}  // namespace

// The graph block under the standard header: the pulse-rate picture with its axes, the zones,
// the walk's results and the notes, then the rule over the comment.
void ActiveReport13::layOutTargetPage() {
    using reports::labelName;
    platform::ReportSection& s = page();
    s.addLine(QStringLiteral("Line103"), r13RuleLeft, 3118, r13RuleRight, 3118).setLineWeight(2);
    s.addLine(QStringLiteral("Line104"), r13RuleLeft, 9071, r13RuleRight, 9071).setLineWeight(2);
    addLabel(842, 709, 3260, 567, 283, QStringLiteral("PR"), 12);
    s.addLine(QStringLiteral("Line109"), 709, 3543, 1417, 3543).setLineWeight(2);
    addLabel(640, 7370, 3402, 3685, 283, QStringLiteral("目標心拍数 表示グラフ"));
    s.add<platform::ReportImage>(QStringLiteral("Image1"), 4394, 3685, 6661, 4252);

    addLabel(643, 3260, 3402, 1417, 283);
    // The first top equals the picture's top, 3685. Label 812 below continues the spacing at 7937,
    // which is the picture's bottom edge (3685 + 4252), so eleven captions span its height.
    constexpr int pulseTops[] = {3685, 4110, 4535, 4961, 5386, 5811, 6236, 6661, 7087, 7512};
    for (int i = 0; i < 10; ++i) {
        addLabel(644 + i, 3827, pulseTops[i], 425, 283)
            .setAlignment(platform::ReportLabel::AlignRight);
    }
    addLabel(812, 3827, 7937, 425, 283).setAlignment(platform::ReportLabel::AlignRight);
    constexpr int timeLefts[] = {4252, 4961, 5669, 6378, 7228, 7937, 8646, 9354, 10063, 10772};
    for (int i = 0; i < 10; ++i) {
        addLabel(797 + i, timeLefts[i], 8079, 567, 283);
    }
    addLabel(807, 11055, 8260, 284, 180, QString(), 7);

    for (const R13Zone& z : r13Zones) {
        // The grey is a starting colour that fillZones replaces; it remains if the main window's
        // colour cannot be read.
        addLabel(z.swatch, 709, z.swatchTop, 141, 142)
            .setBackColour(platform::colour::kLightGrey)
            .setBackStyle(platform::ReportLabel::Opaque);
        addLabel(z.name, 850, z.swatchTop, z.nameWidth, z.nameHeight,
                 QString::fromUtf8(z.nameCaption));
        // For the intense zone this is 3685 + 284 = 3969, and its row ends at 4252, above the next
        // swatch at 4394.
        const int rowTop = z.swatchTop + z.nameHeight;
        addLabel(z.heading, 850, rowTop, 1276, z.rowHeight, QStringLiteral(" 目標心拍数："));
        addLabel(z.range, z.rangeLeft, rowTop, 1134, z.rowHeight);
    }

    for (const R13Result& r : r13Results) {
        addLabel(r.caption, 850, r.top, r.captionWidth, r.height, QString::fromUtf8(r.text),
                 r13ResultPoints);
        addLabel(r.value, r.valueLeft, r.top, r.valueWidth, r.height, QString(), r13ResultPoints);
        if (r.unit != 0) {
            addLabel(r.unit, 2835, r.top, 850, r.height, QStringLiteral("（bpm）"),
                     r13ResultPoints);
        }
    }
    addLabel(831, 992, 8362, 2268, 200, QString(), 8);
    addLabel(756, 992, 8646, 10347, 200, QString(), 8);

    s.addLine(QStringLiteral("Line110"), 756, 14315, r13RuleRight, 14315).setLineWeight(4);

    // Rules and a label the page keeps at no length.
    const QPoint point(r13RuleLeft, 3118);
    // All nine points coincide with the left end of Line103, and the label's rectangle is 0 wide.
    layOutUnprintedControls({point, point, point, point, point, point, point, point, point},
                            QRect(709, 3118, 0, 283));
}
