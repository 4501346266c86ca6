/*
 * Lays out page 5 of SSTab2 from fixed tables of twip positions. makeTargetPage places the two
 * frames and graphs first, then the buttons and captions, and last the axis and time captions
 * around each graph. What is made here is a child of the page itself, not of a frame, so the
 * coordinates are the page's and stacking order keeps the frames behind. Captions go through
 * targetLabel, which reuses a label already in its array, so other code can reach them by the same
 * index.
 */
#include <cmath>

#include "graphs/EvaluationPages.h"
#include "platform/Colors.h"

namespace {

// The two graphs stand side by side, each in its frame under its row of buttons; the SpO2
// area graph on the left, the pulse-rate graph on the right.
constexpr int kTargetFrameTop = 480;
constexpr int kTargetFrameHeight = 8340;
constexpr int kTargetGraphTop = 1260;
constexpr int kTargetGraphHeight = 5400;
constexpr int kTargetGraphWidth = 6300;
constexpr int kTargetCaptionHeight = 240;
constexpr int kTargetTimeWidth = 560;
// The time captions take 6720 to 6960 and the unit below them 7000 to 7240, so rows from 7320
// clear both. The fourth row, at 8340, ends at 8580, inside the frames' bottom edge at 8820.
constexpr int kTargetRowTop = 7320;
constexpr int kTargetRowStep = 300;
// The walk start lies about this share of the graph's width from its left edge.
constexpr double kTargetLeadShare = 0.035;

// All three values count from the page's left edge, graphLeft too. The left frame ends at 7500 and
// the right one starts at 7620, while the graphs end at 7080 and 14580, inside their frames.
struct TargetSide {
    int frameLeft;
    int frameWidth;
    int graphLeft;
};
constexpr TargetSide kTargetSpo2Side{120, 7380, 780};
constexpr TargetSide kTargetPulseSide{7620, 7460, 8280};

struct TargetButton {
    int index;
    int left;
    int width;
};
constexpr TargetButton kTargetButtons[] = {
    {9, 120, 480},   {10, 660, 480},   {11, 1260, 480},  {12, 1800, 480}, {13, 2400, 480},
    {18, 3000, 720}, {20, 6420, 1080}, {14, 7620, 480},  {15, 8160, 480}, {16, 8760, 480},
    {17, 9300, 480}, {19, 9900, 720},  {21, 14000, 1080}};

// The caption is UTF-8 text and has to be decoded with QString::fromUtf8 when it is set.
struct TargetText {
    int index;
    const char* caption;
    int left;
    int top;
    int width;
};
constexpr TargetText kTargetTexts[] = {
    {31, "SpO2　 歩行・ 回復　面積グラフ", 240, 600, 3900},
    {35, "", 4200, 600, 3180},
    {32, "ＰＲ　目標心拍数 表示グラフ", 7740, 600, 3900},
    {34, "歩行面積 ：", 240, kTargetRowTop, 1200},
    {56, "0.00 %", 1440, kTargetRowTop, 2300},
    {33, "回復面積 ：", 240, kTargetRowTop + kTargetRowStep, 1200},
    {57, "0.00 % ", 1440, kTargetRowTop + kTargetRowStep, 2300},
    {70, "基準値-4", 3900, kTargetRowTop, 1200},
    {64, "500", 5160, kTargetRowTop, 900},
    {39, "25.00 %", 6180, kTargetRowTop, 1200},
    {69, "基準値-8", 3900, kTargetRowTop + kTargetRowStep, 1200},
    {65, "700", 5160, kTargetRowTop + kTargetRowStep, 900},
    {63, "25.00 %", 6180, kTargetRowTop + kTargetRowStep, 1200},
    {68, "基準値以下", 3900, kTargetRowTop + 2 * kTargetRowStep, 1200},
    {67, "1000", 5160, kTargetRowTop + 2 * kTargetRowStep, 900},
    {66, "25.00 %", 6180, kTargetRowTop + 2 * kTargetRowStep, 1200},
    {36, "激しい運動 (70% )", 8160, kTargetRowTop, 2200},
    {42, "", 10440, kTargetRowTop, 700},
    {60, "", 11220, kTargetRowTop, 1800},
    {38, "ややきつい運動 (60% )", 8160, kTargetRowTop + kTargetRowStep, 2200},
    {41, "", 10440, kTargetRowTop + kTargetRowStep, 700},
    {59, "", 11220, kTargetRowTop + kTargetRowStep, 1800},
    {37, "軽い運動 (40% )", 8160, kTargetRowTop + 2 * kTargetRowStep, 2200},
    {40, "", 10440, kTargetRowTop + 2 * kTargetRowStep, 700},
    {58, "", 11220, kTargetRowTop + 2 * kTargetRowStep, 1800},
    {61, "", 10260, kTargetRowTop + 3 * kTargetRowStep + 120, 2800}};

// Swatches of the hard, moderately hard and light zones, beside their rows.
constexpr int kTargetSwatches[] = {72, 71, 70};

// A caption another part made before the page existed moves onto the page.
platform::Label* targetLabel(platform::ControlArray<platform::Label>& labels, int index,
                             QWidget* page) {
    if (!labels.contains(index)) {
        labels.add(index, new platform::Label(page));
    }
    platform::Label* label = labels.at(index);
    if (label->parentWidget() != page) {
        // Qt hides a widget when setParent moves it, so the state is read before and restored
        // after. isHidden tells an explicit hide from a label that is merely on a page not yet
        // shown.
        const bool hidden = label->isHidden();
        label->setParent(page);
        label->setVisible(!hidden);
    }
    return label;
}

// The SpO2 axis runs from Label74(30) down to (40) ("100" .. "80"), the PR axis from (64) down
// to (54) ("150" .. "50").
void targetPlaceAxis(platform::ControlArray<platform::Label>& labels, QWidget* page, int first,
                     int step, int left, int top, int division) {
    // Eleven captions mark the ends of ten equal divisions of 540 twips. With first 30, step 1,
    // top 100 and division 2, i = 3 gives label 33 the text 94, centred at 2880 and so placed at
    // 2760.
    for (int i = 0; i <= 10; ++i) {
        platform::Label* label = targetLabel(labels, first + i * step, page);
        label->setCaption(QString::number(top - i * division));
        const int centre = kTargetGraphTop + i * kTargetGraphHeight / 10;
        label->setGeometryTwips(left, centre - kTargetCaptionHeight / 2, 520, kTargetCaptionHeight);
        label->setAlignment(platform::Label::AlignRight);
    }
}

// Ten time captions from the walk start to the right edge, at ninths of that span; the
// design reads 0:00, 1:00 .. 6:00 for the walk and 1:00 .. 3:00 for the recovery.
void targetPlaceTimes(platform::ControlArray<platform::Label>& labels, QWidget* page, int first,
                      int step, int graphLeft, int unit) {
    // For the left graph the start is 780 + 220.5 = 1000.5, which leaves 6079.5 up to the right
    // edge at 7080, or 675.5 for a ninth. The last caption, i = 9, is centred on 7080 and reads
    // 3:00.
    const double start = graphLeft + kTargetLeadShare * kTargetGraphWidth;
    const double ninth = (graphLeft + kTargetGraphWidth - start) / 9.0;
    const int top = kTargetGraphTop + kTargetGraphHeight + 60;
    for (int i = 0; i <= 9; ++i) {
        platform::Label* label = targetLabel(labels, first + i * step, page);
        const int centre = static_cast<int>(std::lround(start + i * ninth));
        label->setGeometryTwips(centre - kTargetTimeWidth / 2, top, kTargetTimeWidth,
                                kTargetCaptionHeight);
        label->setAlignment(platform::Label::AlignCenter);
        label->setCaption(QStringLiteral("%1:00").arg(i <= 6 ? i : i - 6));
    }
    platform::Label* label = targetLabel(labels, unit, page);
    // The unit is centred under the last time caption, one line lower.
    label->setGeometryTwips(graphLeft + kTargetGraphWidth - kTargetTimeWidth / 2,
                            top + kTargetCaptionHeight + 40, kTargetTimeWidth,
                            kTargetCaptionHeight);
    label->setAlignment(platform::Label::AlignCenter);
    label->setCaption(QStringLiteral("(分)"));
}

void targetPlaceFrame(platform::ControlArray<platform::Frame>& frames, int index, QWidget* page,
                      const TargetSide& side) {
    // Only a missing frame is made; one already in the array is just moved and lowered.
    if (!frames.contains(index)) {
        frames.add(index, new platform::Frame(page));
    }
    frames[index].setGeometryTwips(side.frameLeft, kTargetFrameTop, side.frameWidth,
                                   kTargetFrameHeight);
    // Graphs and captions are siblings of the frame, so it must lie beneath them or it could cover
    // them.
    frames[index].lower();
}

void targetPlaceGraph(platform::ControlArray<platform::VSDraw>& graphs, int index, QWidget* page,
                      const TargetSide& side) {
    // No existing graph is looked for, so each call makes a new one, with the page as its Qt
    // parent.
    auto* graph = new platform::VSDraw(page);
    graph->setBorderStyle(platform::VSDraw::FixedSingle);
    graph->setGeometryTwips(side.graphLeft, kTargetGraphTop, kTargetGraphWidth, kTargetGraphHeight);
    graphs.add(index, graph);
}

}  // namespace

void graphs::EvaluationPages::makeTargetPage() {
    QWidget* page = SSTab2->page(5);
    targetPlaceFrame(Frame45, 11, page, kTargetSpo2Side);
    targetPlaceFrame(Frame45, 12, page, kTargetPulseSide);
    targetPlaceGraph(VSDraw6, 4, page, kTargetSpo2Side);
    targetPlaceGraph(VSDraw6, 5, page, kTargetPulseSide);
    for (const auto& [index, left, width] : kTargetButtons) {
        // Buttons are not made here: an index that yields null is passed over, and the others are
        // raised above the frames.
        if (platform::CommandButton* button = Command17.at(index)) {
            button->setGeometryTwips(left, 60, width, 360);
            button->raise();
        }
    }
    for (const auto& [index, caption, left, top, width] : kTargetTexts) {
        platform::Label* label = targetLabel(Label18, index, page);
        label->setCaption(QString::fromUtf8(caption));
        label->setGeometryTwips(left, top, width, kTargetCaptionHeight);
    }
    // These three hold bare numbers of different lengths, 500, 700 and 1000, so right alignment
    // lines up their digits.
    for (const int index : {64, 65, 67}) {
        Label18[index].setAlignment(platform::Label::AlignRight);
    }
    Label18[31].setFontBold(true);
    Label18[32].setFontBold(true);
    for (int row = 0; row < 3; ++row) {
        auto* swatch = new platform::Label(page);
        swatch->setBorderStyle(platform::Label::FixedSingle);
        swatch->setGeometryTwips(7800, kTargetRowTop + row * kTargetRowStep, 300,
                                 kTargetCaptionHeight);
        // Row 0 becomes Label21(72), row 1 becomes 71 and row 2 becomes 70, so the index falls as
        // the row goes down. Each swatch ends at 8100, just before its zone's text at 8160.
        Label21.add(kTargetSwatches[row], swatch);
    }
    // This fixed caption joins no control array; the page owns it. It ends at 10200, just before
    // Label18(61) on the same row.
    auto* maximum = new platform::Label(page);
    maximum->setCaption(QStringLiteral("※ 最大心拍数　：  "));
    maximum->setGeometryTwips(7800, kTargetRowTop + 3 * kTargetRowStep + 120, 2400,
                              kTargetCaptionHeight);

    // An axis caption is 520 wide and starts 580 left of the graph, which leaves a gap of 60.
    // Label74 serves both sides, so the index ranges must not overlap: 30 to 40 and 54 to 64 for
    // the axes, 65 for the PR unit, 66 to 75 and 44 to 53 for the times, 76 and 43 for their
    // units.
    targetPlaceAxis(Label74, page, 30, 1, kTargetSpo2Side.graphLeft - 580, 100, 2);
    targetPlaceAxis(Label74, page, 64, -1, kTargetPulseSide.graphLeft - 580, 150, 10);
    platform::Label* unit = targetLabel(Label74, 65, page);
    unit->setCaption(QStringLiteral("PR(bpm)"));
    unit->setGeometryTwips(kTargetPulseSide.frameLeft + 60, kTargetGraphTop - 420, 900,
                           kTargetCaptionHeight);
    targetPlaceTimes(Label74, page, 66, 1, kTargetSpo2Side.graphLeft, 76);
    // Step -1 runs the indices from 53 down to 44 while the times still run left to right.
    targetPlaceTimes(Label74, page, 53, -1, kTargetPulseSide.graphLeft, 43);
}
