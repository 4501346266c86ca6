/*
 * Creates the labels and rules that the item reports share, under the numbers by which they are
 * filled later. headerPlaces starts from common measures and changes those that differ for a
 * report; layOutStandardHeader places the header from them. The constructor then adds the grey
 * comparison rows for every kind but the target heart-rate report. Many cells touch their
 * neighbours exactly, so a changed left edge or width usually needs the next cell changed too.
 */
#include <algorithm>

#include "platform/Colors.h"
#include "reports/ItemReport.h"

namespace reports {

namespace {

constexpr int kRuleLeft = 709;
constexpr int kRuleRight = 11339;
// About a blank at the patient rows' size.
constexpr int kFieldGap = 90;

// What one report's standard header has of its own.
struct HeaderPlaces {
    int titleWidth, birthWidth, idWidth, heightWidth, weightWidth;
    int diagnosisTop, diagnosisWidth;
    double tildePoints, analysisHeadPoints;
    int measureHeadLeft, measureLeft, analysisHeadLeft, analysisLeft, analysisWidth;
    int walkStopWidth, intervalHeadLeft, intervalLeft;
    int commentTop, commentWidth;
    const char* commentCaption;
};

HeaderPlaces headerPlaces(ItemKind kind) {
    // The values follow the order of the members above, so a member added there needs its value at
    // the same place here. The fourth value, 1418, is heightWidth.
    HeaderPlaces p{6094, 2834, 2126,  1418, 1418, 1300, 7228, 9,     9,   6520,
                   7512, 9071, 10063, 1417, 2409, 6520, 7512, 14570, 850, "コメント"};
    switch (kind) {
        case ItemKind::Recovery:
            p.idWidth = 2500;
            p.tildePoints = 8.5;
            break;
        case ItemKind::Lap:
            p.diagnosisTop = 1276;
            p.diagnosisWidth = 5244;
            p.commentWidth = 2976;
            p.commentCaption = "コメント　( 歩行距離 + ラップタイム )";
            break;
        case ItemKind::TargetHr:
            p.titleWidth = 7228;
            p.heightWidth = 1559;
            p.analysisHeadPoints = 8.5;
            // The value cell then ends at 10772 + 567 = 11339, the right end of the rules.
            p.intervalHeadLeft = 9780;
            p.intervalLeft = 10772;
            p.commentTop = 14550;
            break;
        case ItemKind::Distance:
            p.birthWidth = 2835;
            p.idWidth = 2500;
            p.heightWidth = 1276;
            p.weightWidth = 1276;
            // The times of this report stand 142 further left than the common places, as 6520 -
            // 142 = 6378; layOutComparedRows applies the same shift to the grey row.
            p.measureHeadLeft = 6378;
            p.measureLeft = 7370;
            p.analysisHeadLeft = 8929;
            p.analysisLeft = 9921;
            // The extra width makes up for the shift: 9921 + 1559 and 10063 + 1417 both end at
            // 11480.
            p.analysisWidth = 1559;
            p.walkStopWidth = 2551;
            p.intervalHeadLeft = 6378;
            p.intervalLeft = 7370;
            p.commentWidth = 3118;
            p.commentCaption = "コメント　( 歩行距離 + ラップタイム )";
            break;
    }
    return p;
}

}  // namespace

// Value cells start empty: a step that cannot fill one prints nothing rather than a sample.
void ItemReport::layOutStandardHeader() {
    const HeaderPlaces p = headerPlaces(m_setup.kind);
    platform::ReportSection& s = page();
    addLabel(1, 2835, 142, p.titleWidth, 425, QString(), 14);
    s.addLine(QStringLiteral("Line1"), 756, 567, kRuleRight, 567);
    s.addLine(QStringLiteral("Line95"), 756, 567, kRuleRight, 567);
    addLabel(85, 850, 283, 1701, 284, QStringLiteral("年月日"));
    // A patient field ends a blank before the next one begins, its text smaller where our fonts
    // make it longer than that: the widths as designed would run fields into each other. The
    // row's last field has no next one (0).
    const auto field = [this](int number, int left, int top, int width, int height, int nextLeft,
                              const QString& caption = QString(), double points = 9) {
        // Field 3 starts at 709 and the next at 3600, so its room is 3600 - 90 - 709 = 2801
        // instead of 2835.
        const int room = nextLeft > 0 ? std::min(width, nextLeft - kFieldGap - left) : width;
        addLabel(number, left, top, room, height, caption, points).setShrinkToFit(true);
    };
    field(3, 709, 661, 2835, 284, 3600, QString(), 10);
    field(142, 3600, 661, 1134, 283, 4900);
    field(147, 4900, 661, 1276, 283, 6236);
    field(141, 6236, 661, p.birthWidth, 283, 9354);
    field(182, 9354, 661, 2268, 283, 0);
    field(4, 709, 940, p.idWidth, 283, 3600);
    // The next field leaves 4900 - 90 - 3600 = 1210, below the heightWidth of every kind, so
    // raising that width alone changes nothing.
    field(143, 3600, 940, p.heightWidth, 284, 4900);
    field(144, 4900, 940, p.weightWidth, 284, 6236);
    field(223, 6236, 940, 992, 284, 7228);
    field(5, 7228, 940, 2126, 284, 9354, QStringLiteral("担当医師："));
    field(335, 9354, 940, 2268, 284, 0, QStringLiteral("担当 PT："));
    s.addLine(QStringLiteral("Line102"), kRuleLeft, 1200, kRuleRight, 1200);
    addLabel(341, 709, p.diagnosisTop, p.diagnosisWidth, 283, QStringLiteral("診断名："));
    s.addLine(QStringLiteral("Line96"), kRuleLeft, 1620, kRuleRight, 1620);
    addLabel(220, 705, 1720, 855, 285, QStringLiteral("測定日："));
    // These cells touch without a gap: the date ends at 1559 + 1701 = 3260, the start time at 4677
    // and the tilde at 4961, where the end time begins.
    addLabel(6, 1559, 1701, 1701, 283);
    addLabel(7, 3260, 1701, 1417, 283);
    addLabel(559, 4677, 1701, 284, 283, QStringLiteral("～"), p.tildePoints);
    addLabel(8, 4961, 1701, 1417, 283);
    addLabel(174, p.measureHeadLeft, 1701, 992, 283, QStringLiteral("測定時間："));
    addLabel(177, p.measureLeft, 1701, 1559, 283);
    addLabel(148, p.analysisHeadLeft, 1701, 992, 283, QStringLiteral("解析時間："),
             p.analysisHeadPoints);
    addLabel(149, p.analysisLeft, 1701, p.analysisWidth, 283);
    s.addLine(QStringLiteral("Line89"), kRuleLeft, 2268, kRuleRight, 2268);
    addLabel(342, 709, 2409, 1700, 284, QStringLiteral("酸素　有（L/min）　"));
    addLabel(343, 2409, 2409, 709, 284);
    addLabel(510, 3402, 2409, p.walkStopWidth, 284);
    addLabel(507, p.intervalHeadLeft, 2409, 992, 284, QStringLiteral("測定間隔："));
    addLabel(508, p.intervalLeft, 2409, 567, 284);
    s.addLine(QStringLiteral("Line91"), kRuleLeft, 2976, kRuleRight, 2976);
    addLabel(181, 1134, p.commentTop, p.commentWidth, 160, QString::fromUtf8(p.commentCaption));
    // The box starts just below the comment heading, which ends at 14570 + 160 = 14730 at the
    // lowest. The comment text lies inside the box on all sides, ending at 15700 where the box
    // ends at 15732.
    s.add<platform::ReportBox>(QStringLiteral("Shape1"), 1134, 14740, 10205, 992);
    addLabel(180, 1276, 14800, 9921, 900).setWordWrap(true);
    addLabel(184, 3402, 15874, 5385, 380, QStringLiteral("施設名"), 12)
        .setAlignment(platform::ReportLabel::AlignCenter);
}

// The past test's rows under the shown test's, grey, with the note that explains the grey.
void ItemReport::layOutComparedRows() {
    const bool distance = m_setup.kind == ItemKind::Distance;
    const bool lap = m_setup.kind == ItemKind::Lap;
    // Keeps each grey time under the time of the shown test, whose places headerPlaces moves by
    // the same amount.
    const int shift = distance ? -142 : 0;
    const auto grey = [this](int number, int left, int top, int width, int height,
                             const QString& caption = QString(), double points = 9) {
        addLabel(number, left, top, width, height, caption, points)
            .setForeColour(platform::colour::kGrey);
    };
    // The row starts where the shown test's row ends, at 1701 + 283 = 1984; the grey conditions
    // likewise start at 2409 + 284 = 2693.
    grey(221, 1559, 1984, 1701, 284);
    grey(483, 3260, 1984, 1417, 284);
    // The size follows tildePoints, so both tildes of a report look alike.
    grey(560, 4677, 1984, 284, 284, QStringLiteral("～"),
         m_setup.kind == ItemKind::Recovery ? 8.5 : 9);
    grey(484, 4961, 1984, 1417, 284);
    grey(505, 6520 + shift, 1984, 992, 284, QStringLiteral("測定時間："));
    grey(488, 7512 + shift, 1984, 1559, 284);
    grey(506, 9071 + shift, 1984, 992, 284, QStringLiteral("解析時間："));
    grey(486, 10063 + shift, 1984, distance ? 1559 : 1417, 284);
    grey(389, 709, 2693, 1700, 283, QStringLiteral("酸素　有無"));
    grey(390, 2409, 2693, 709, 283, QString(), lap ? 8.5 : 9);
    grey(512, 3402, 2693, distance ? 2551 : 2409, 283);
    // The number differs by report, so the name passed to fillComparedNote must match: 756 for the
    // lap report, 496 for the others.
    const int note = lap ? 756 : 496;
    grey(note, distance ? 7990 : 8220, 2693, distance ? 3260 : 3119, 284,
         QStringLiteral("薄色 = 過去の比較データを示す"));
    // Hidden until fillComparedNote finds the grey rows visible and replaces this caption with one
    // naming the test.
    label(labelName(note)).setVisible(false);
}

void ItemReport::layOutUnprintedControls(const std::array<QPoint, 9>& rulePoints,
                                         const QRect& label436, const QString& label436Caption) {
    // Pairs with rulePoints by position, so the order here is part of the call's contract. Both
    // ends of a rule get the same point, which gives it no length.
    constexpr std::array<int, 9> kRuleNumbers = {13, 14, 15, 16, 17, 40, 52, 53, 54};
    for (std::size_t i = 0; i < kRuleNumbers.size(); ++i) {
        const QPoint p = rulePoints[i];
        page().addLine(QStringLiteral("Line") + QString::number(kRuleNumbers[i]), p.x(), p.y(),
                       p.x(), p.y());
    }
    addLabel(436, label436.x(), label436.y(), 0, label436.height(), label436Caption);
}

// The base class is built before m_setup, so the page height must come from the parameter. The
// layout functions read m_setup.kind and can therefore run only in the body.
ItemReport::ItemReport(const ItemReportSetup& setup)
    : LayoutReport(setup.pageHeight), m_setup(setup) {
    layOutStandardHeader();
    if (setup.kind != ItemKind::TargetHr) {
        layOutComparedRows();
    }
}

}  // namespace reports
