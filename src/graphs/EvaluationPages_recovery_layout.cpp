/*
 * Builds the recovery page on tab page 3: a frame with the graph, its number strip and captions on
 * the left, and a ten-row comparison table on the right. Controls that are written to later are
 * added to shared arrays under fixed indexes, and History_Time_Graph finds them by the same
 * numbers, so this has to run before it. Headings and row numbers stay out of the arrays because
 * their text does not change. Positions inside a frame count from that frame's own corner.
 */
#include <QString>

#include "common/EvalAxisSteps.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "platform/Colors.h"

namespace {

// The graph frame at the left of the page, in twips of the page.
constexpr int kRecoveryFrameLeft = 120;
constexpr int kRecoveryFrameTop = 540;
constexpr int kRecoveryFrameWidth = 7260;
constexpr int kRecoveryFrameHeight = 5760;

// The graph and its number strip inside the frame; the strip hangs directly below the graph.
constexpr int kRecoveryGraphLeft = 1080;
constexpr int kRecoveryGraphTop = 1200;
constexpr int kRecoveryGraphWidth = 5775;
constexpr int kRecoveryGraphHeight = 3813;
// The parts stack up inside the 5760 high frame: the graph ends at 1200 + 3813 = 5013, the strip
// at 5311, and the caption below it runs from 5371 to 5611.
constexpr int kRecoveryStripHeight = 298;

// The comparison table at the right of the page.
constexpr int kRecoveryTableLeft = 7500;
// The table starts 120 to the right of the graph frame, which ends at 120 + 7260 = 7380.
constexpr int kRecoveryTableWidth = 7560;
constexpr int kRecoveryTableHeight = 4320;
constexpr int kRecoveryRowTop = 900;
// Ten rows fit the table height: the last starts at 900 + 9 * 330 = 3870 and ends at 4170, below
// 4320. A step of 330 with cells 300 high leaves a gap of 30.
constexpr int kRecoveryRowStep = 330;
constexpr int kRecoveryCellHeight = 300;

// A column of the table: where it stands, how wide, and the first Label25 index of its cells.
struct RecoveryColumn {
    int left;
    int width;
    // Row i of the column uses index firstCell + i, so each column takes up ten indexes in a row
    // and the starts must lie at least ten apart.
    int firstCell;
};
constexpr RecoveryColumn kRecoveryDate = {900, 1740, 52};
// Listed from left to right, which is not the order of the indexes. recoveryTable writes by the
// same start numbers, so a change here needs the same change there.
constexpr RecoveryColumn kRecoveryCellColumns[] = {
    kRecoveryDate, {2700, 1080, 62}, {3840, 1200, 42}, {5100, 1080, 72}, {6240, 1200, 32}};
constexpr int kRecoveryNumberLeft = 120;
constexpr int kRecoveryNumberWidth = 360;
constexpr int kRecoverySwatchLeft = 540;
constexpr int kRecoverySwatchWidth = 300;

// The parent widget owns the label, as usual in Qt, so callers may drop the returned pointer when
// they need no later access.
platform::Label* recoveryLabel(QWidget* parent, const QString& caption, int left, int top,
                               int width, int height, int alignment) {
    auto* label = new platform::Label(parent);
    label->setCaption(caption);
    label->setGeometryTwips(left, top, width, height);
    label->setAlignment(alignment);
    return label;
}

}  // namespace

void graphs::EvaluationPages::makeRecoveryPage() {
    QWidget* page = SSTab2->page(3);
    auto* frame = new platform::Frame(page);
    frame->setGeometryTwips(kRecoveryFrameLeft, kRecoveryFrameTop, kRecoveryFrameWidth,
                            kRecoveryFrameHeight);
    Frame45.add(7, frame);

    const auto centre = platform::Label::AlignCenter;
    Label18.add(15, recoveryLabel(frame, QStringLiteral("SpO2 ・PR 安静回復時間 比較 グラフ"), 240,
                                  240, 6780, 300, centre));
    Label18[15].setFontBold(true);
    Label18.add(27, recoveryLabel(frame, QStringLiteral("○ ： SpO2   □ ： PR"), 1080, 600, 2400,
                                  270, platform::Label::AlignLeft));
    // Starts empty; History_Time_Graph writes the rest time after the walk into it.
    Label18.add(18,
                recoveryLabel(frame, QString(), 3600, 600, 3255, 270, platform::Label::AlignRight));
    Label18.add(13, recoveryLabel(frame, QStringLiteral("(分)"), 360, 830, 600, 240, centre));

    auto* graph = new platform::VSDraw(frame);
    graph->setGeometryTwips(kRecoveryGraphLeft, kRecoveryGraphTop, kRecoveryGraphWidth,
                            kRecoveryGraphHeight);
    graph->setBorderStyle(platform::VSDraw::FixedSingle);
    graph->setBackColor(platform::colour::kWhite);
    VSDraw6.add(0, graph);
    auto* strip = new platform::VSDraw(frame);
    strip->setGeometryTwips(kRecoveryGraphLeft, kRecoveryGraphTop + kRecoveryGraphHeight,
                            kRecoveryGraphWidth, kRecoveryStripHeight);
    f.VSDraw7().add(6, strip);
    const int bottom = kRecoveryGraphTop + kRecoveryGraphHeight;
    // Centred under the graph by halving the spare width: (5775 - 1200) / 2 = 2287, so the label
    // starts at 3367.
    Label18.add(85, recoveryLabel(frame, QStringLiteral("検査回数"),
                                  kRecoveryGraphLeft + (kRecoveryGraphWidth - 1200) / 2,
                                  bottom + kRecoveryStripHeight + 60, 1200, 240, centre));

    // The time ticks stand at the graph's left, tick 0 at its bottom edge, tick 9 at its top.
    const QStringList design = mainwindow::timeAxisCaptions(30);
    for (int k = 0; k <= 9; ++k) {
        // These labels already exist and are moved into the frame, not created. Indexes 2 to 11
        // stand for ticks 0 to 9, and the graph reads its axis top from index 11.
        platform::Label& tick = Label72[k + 2];
        f.moveInto(tick, frame);
        // Multiplying before dividing keeps tick 9 exactly on the top edge: 5013 - 3813 * 9 / 9 =
        // 1200. Dividing first would lose the remainder at each tick and end 6 twips too low.
        const int y = bottom - kRecoveryGraphHeight * k / 9;
        // Half the label height of 240 is taken off, so the middle of the text lies on the tick.
        tick.setGeometryTwips(240, y - 120, 780, 240);
        tick.setAlignment(platform::Label::AlignRight);
        tick.setCaption(design.at(k));
    }

    // The widths leave gaps of 60: button 0 ends at 840, button 1 runs from 900 to 1380, and
    // button 2 starts at 1440.
    for (const auto& [index, left] : {std::pair{0, 120}, std::pair{1, 900}, std::pair{2, 1440}}) {
        Command18[index].setGeometryTwips(left, 60, index == 0 ? 720 : 480, 360);
    }
    Command17[6].setVisible(true);

    auto* table = new platform::Frame(page);
    table->setGeometryTwips(kRecoveryTableLeft, kRecoveryFrameTop, kRecoveryTableWidth,
                            kRecoveryTableHeight);
    table->setCaption(QStringLiteral("安静回復時間 比較 表"));
    const int headTop = 240;
    recoveryLabel(table, QStringLiteral("No."), kRecoveryNumberLeft, headTop + 300,
                  kRecoveryNumberWidth, 270, centre);
    recoveryLabel(table, QStringLiteral("検査日"), kRecoveryDate.left, headTop + 300,
                  kRecoveryDate.width, 270, centre);
    // Each of these two headings spans a pair of columns: 2700 + 2340 = 5040 is the right edge of
    // the column at 3840, and 5100 + 2340 = 7440 that of the column at 6240.
    recoveryLabel(table, QStringLiteral("SpO2"), 2700, headTop, 2340, 270, centre);
    recoveryLabel(table, QStringLiteral("PR"), 5100, headTop, 2340, 270, centre);
    const char* subHeadings[] = {"回復時間", "(基準 - 値)", "回復時間", "(基準 - 値)"};
    // Starts at 1 because column 0, the date, has its own heading above; hence the c - 1 into the
    // sub-headings.
    for (int c = 1; c <= 4; ++c) {
        const RecoveryColumn& column = kRecoveryCellColumns[c];
        recoveryLabel(table, QString::fromUtf8(subHeadings[c - 1]), column.left, headTop + 300,
                      column.width, 270, centre);
    }
    for (int i = 0; i <= 9; ++i) {
        const int top = kRecoveryRowTop + i * kRecoveryRowStep;
        recoveryLabel(table, QString::number(i + 1), kRecoveryNumberLeft, top, kRecoveryNumberWidth,
                      kRecoveryCellHeight, centre);
        auto* swatch = recoveryLabel(table, QString(), kRecoverySwatchLeft, top + 30,
                                     kRecoverySwatchWidth, kRecoveryCellHeight - 60, centre);
        // A label has to be opaque for the back colour that recoveryColours gives it to show.
        swatch->setBackStyle(platform::Label::Opaque);
        swatch->setBorderStyle(platform::Label::FixedSingle);
        Label21.add(40 + i, swatch);
        for (const RecoveryColumn& column : kRecoveryCellColumns) {
            auto* cell = recoveryLabel(table, QString(), column.left, top, column.width,
                                       kRecoveryCellHeight, centre);
            cell->setBorderStyle(platform::Label::FixedSingle);
            f.Label25().add(column.firstCell + i, cell);
        }
    }
}
