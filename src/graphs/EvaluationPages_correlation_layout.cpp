/*
 * Lays out the correlation page, with the graph surface and its tick captions on the left and a
 * table of ten rows on the right. The frames are made first, and the controls over them are
 * created later or raised so that they stay in front. Cells, swatches and ticks go into shared
 * control arrays under the indices by which History_Distance_Graph fills, colours and reads them.
 * Command20, Command17[8], Label18[26] and Frame8[4] must exist before makeCorrelationPage runs.
 */
#include <QString>

#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "platform/Colors.h"

namespace {

// The graph frame on the left, the table frame on the right, under the row of buttons.
constexpr int kCorrTop = 480;
constexpr int kCorrHeight = 8340;
constexpr int kCorrGraphFrameLeft = 60;
constexpr int kCorrGraphFrameWidth = 8280;
constexpr int kCorrTableFrameLeft = 8400;
constexpr int kCorrTableFrameWidth = 6720;

// The surface: nine divisions each way, so that the ticks stand one division apart.
constexpr int kCorrGraphLeft = 900;
constexpr int kCorrGraphTop = 1320;
// Width and height both divide by 9 without remainder, 7020 into 780 and 5940 into 660. With other
// sizes the integer division in makeCorrelationPage would leave the last ticks short of the edges.
constexpr int kCorrGraphWidth = 7020;
constexpr int kCorrGraphHeight = 5940;
constexpr int kCorrDivisions = 9;
constexpr int kCorrTickWidth = 600;
constexpr int kCorrTickHeight = 240;

// The table: one row per compared test, the shown test first.
constexpr int kCorrRowTop = 1080;
constexpr int kCorrRowPitch = 660;
constexpr int kCorrRowHeight = 420;
constexpr int kCorrHeadingTop = 720;

// first is the Label25 index of the column's top cell. With ten rows the columns take 133 to 182
// without overlap, and they must match the cell functions of the drawing code.
struct CorrColumn {
    int first;
    int left;
    int width;
    const char* heading;
};
// The cells of slot i are Label25(first + i): date, walking distance, reference distance, and
// the SpO2 and PR recovery times.
constexpr CorrColumn kCorrColumns[] = {{153, 9090, 1680, "検査日"},
                                       {143, 10830, 900, "歩行距離"},
                                       {163, 11790, 1260, "基準距離"},
                                       {133, 13110, 930, "SpO2 回復"},
                                       {173, 14100, 930, "PR 回復"}};
constexpr int kCorrNumberLeft = 8460;
constexpr int kCorrSwatchLeft = 8790;

// makeEvalButtons makes the same tick labels and leaves existing ones in place. Reusing a label
// here gives the same layout whichever of the two runs first, and no index is added twice.
platform::Label& corrLabel(platform::ControlArray<platform::Label>& labels, int index,
                           QWidget* page) {
    if (!labels.contains(index)) {
        labels.add(index, new platform::Label(page));
    }
    return labels[index];
}

void corrCaption(platform::Label& label, int left, int top, int width, const QString& caption) {
    label.setGeometryTwips(left, top, width, kCorrTickHeight + 30);
    label.setCaption(caption);
    label.setBackStyle(platform::Label::Transparent);
    label.setVisible(true);
    // A reused label can be older than the frames and would otherwise lie beneath them.
    label.raise();
}

void corrCell(platform::Label& cell, int left, int top, int width) {
    cell.setGeometryTwips(left, top, width, kCorrRowHeight);
    cell.setBorderStyle(platform::Label::FixedSingle);
    cell.setAlignment(platform::Label::AlignCenter);
    cell.setBackColor(platform::colour::kWhite);
    // Starts empty; History_Distance_Graph writes the text.
    cell.setCaption(QString());
    cell.setVisible(true);
}

}  // namespace

void graphs::EvaluationPages::makeCorrelationPage() {
    QWidget* page = SSTab2->page(4);

    auto* graphFrame = new platform::Frame(page);
    graphFrame->setGeometryTwips(kCorrGraphFrameLeft, kCorrTop, kCorrGraphFrameWidth, kCorrHeight);
    Frame45.add(21, graphFrame);
    auto* tableFrame = new platform::Frame(page);
    tableFrame->setGeometryTwips(kCorrTableFrameLeft, kCorrTop, kCorrTableFrameWidth, kCorrHeight);
    f.Frame19().add(5, tableFrame);

    auto* graph = new platform::VSDraw(page);
    graph->setGeometryTwips(kCorrGraphLeft, kCorrGraphTop, kCorrGraphWidth, kCorrGraphHeight);
    graph->setBorderStyle(platform::VSDraw::FixedSingle);
    graph->setBackColor(platform::colour::kWhite);
    VSDraw6.add(1, graph);

    Label18.add(25, new platform::Label(page));
    corrCaption(Label18[25], 240, 600, 5400,
                QStringLiteral("SpO2・PR 安静回復時間-歩行距離 相関 グラフ"));
    Label18[25].setFontBold(true);
    Label18.add(29, new platform::Label(page));
    corrCaption(Label18[29], 5700, 660, 2460, QStringLiteral("○ ： SpO2   □ ： PR"));
    Label18.add(30, new platform::Label(page));
    corrCaption(Label18[30], 240, 1020, 600, QStringLiteral("(m)"));
    Label18.add(24, new platform::Label(page));
    corrCaption(Label18[24], kCorrGraphLeft, 7980, 3000, QString());
    f.moveInto(Label18[26], page);
    // Passing the label's own caption back keeps its text while the place and style change.
    corrCaption(Label18[26], 3960, 7980, 4260, Label18[26].caption());

    // Distance ticks up the left edge, time ticks along the bottom, each centred on its line.
    const int rise = kCorrGraphHeight / kCorrDivisions;
    const int run = kCorrGraphWidth / kCorrDivisions;
    for (int k = 0; k <= kCorrDivisions; ++k) {
        platform::Label& distance = corrLabel(Label74, 2 + k, page);
        // Half the tick height is taken off to centre the caption on its line: k = 0 gives a top
        // of 7140 and k = 9 gives 1200. The starting captions matter, since History_Distance_Graph
        // takes its extents from labels 11 and 29 until an axis choice rewrites them.
        corrCaption(distance, kCorrGraphLeft - kCorrTickWidth - 60,
                    kCorrGraphTop + kCorrGraphHeight - k * rise - kCorrTickHeight / 2,
                    kCorrTickWidth, QString::number(k * 100));
        distance.setAlignment(platform::Label::AlignRight);
        platform::Label& time = corrLabel(Label74, 20 + k, page);
        // Centred the same way across: k = 0 starts at 600 and k = 9 at 7620.
        corrCaption(time, kCorrGraphLeft + k * run - kCorrTickWidth / 2,
                    kCorrGraphTop + kCorrGraphHeight + 60, kCorrTickWidth,
                    QStringLiteral("%1:00").arg(k));
        time.setAlignment(platform::Label::AlignCenter);
    }
    corrCaption(corrLabel(Label74, 0, page), kCorrGraphLeft + kCorrGraphWidth - kCorrTickWidth,
                kCorrGraphTop + kCorrGraphHeight + 360, kCorrTickWidth, QStringLiteral("(分)"));
    Label74[0].setAlignment(platform::Label::AlignRight);

    for (const auto& [first, left, width, heading] : kCorrColumns) {
        // The heading goes into no control array; the page, as its parent, is what keeps it.
        auto* title = new platform::Label(page);
        corrCaption(*title, left, kCorrHeadingTop, width, QString::fromUtf8(heading));
        title->setAlignment(platform::Label::AlignCenter);
        for (int i = 0; i <= 9; ++i) {
            auto* cell = new platform::Label(page);
            // Row 9 starts at 7020 and ends at 7440, well inside the frame, whose bottom is at
            // 8820.
            corrCell(*cell, left, kCorrRowTop + i * kCorrRowPitch, width);
            f.Label25().add(first + i, cell);
        }
    }
    for (int i = 0; i <= 9; ++i) {
        const int top = kCorrRowTop + i * kCorrRowPitch;
        auto* number = new platform::Label(page);
        corrCaption(*number, kCorrNumberLeft, top + 60, 300, QString::number(i + 1));
        number->setAlignment(platform::Label::AlignRight);
        Label21.add(60 + i, number);
        auto* swatch = new platform::Label(page);
        // Leaves 60 twips free above and below the swatch in a row of 420.
        swatch->setGeometryTwips(kCorrSwatchLeft, top + 60, 240, kCorrRowHeight - 120);
        swatch->setBorderStyle(platform::Label::FixedSingle);
        swatch->setVisible(true);
        // Swatches count down from 59 in the first row to 50 in the last, next to the row numbers
        // at 60 to 69. correlationSwatches relies on this order.
        Label21.add(59 - i, swatch);
    }

    // These five come from makeEvalButtons, which must have run by now.
    for (const int i : {0, 1, 2, 3, 4}) {
        Command20[i].setTopTwips(60);
        Command20[i].raise();
    }
    Command17[8].setGeometryTwips(3240, 60, 1080, 360);
    Command17[8].setVisible(true);
    Frame8[4].raise();
}
