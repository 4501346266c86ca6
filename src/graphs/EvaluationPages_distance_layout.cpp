/*
 * Lays out the distance comparison page, with the graph, its strip and ticks on the left, a table
 * of ten rows and six columns on the right, and the buttons above. It mixes new controls with ones
 * made elsewhere, which it moves, resizes or raises, so makeCommentButtons and makeEvalButtons
 * must have run to supply Command17[7], Command19 and the Label73 ticks. New cells and swatches go
 * into Label25 and Label21, which the correlation page shares, so the index ranges of the two
 * pages must not meet.
 */
#include <utility>

#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"

namespace {

// The graph with its tick captions at the left of the page, the table at the right; twips.
constexpr int kDistGraphLeft = 900;
constexpr int kDistGraphTop = 960;
constexpr int kDistGraphWidth = 5775;
constexpr int kDistGraphHeight = 3813;
constexpr int kDistStripHeight = 298;
constexpr int kDistCaptionHeight = 240;

constexpr int kDistRowTop = 960;
constexpr int kDistRowPitch = 330;
constexpr int kDistRowHeight = 300;

// heading is an index in SSPanel15 and firstCell the Label25 index of the top row. With ten rows
// the cells take 19 to 28 and 83 to 132, below the correlation page's 133 to 182 and clear of the
// speed captions at 10, 14 and 15.
struct DistColumn {
    int heading;
    const char* caption;
    int firstCell;
    int left;
    int width;
};
constexpr DistColumn kDistColumns[] = {
    {16, "検査日", 103, 7940, 1800}, {17, "歩行距離", 93, 9780, 1100},
    {18, "達成率", 83, 10920, 900},  {19, "基準距離", 113, 11860, 1300},
    {20, "分速", 123, 13200, 900},   {0, "時速", 19, 14140, 840}};
constexpr int kDistNumberLeft = 7200;
constexpr int kDistSwatchLeft = 7600;

// Returns a label that no array holds yet; the callers add it to Label18.
platform::Label* distLabel(QWidget* page, const QString& caption, int left, int top, int width,
                           int alignment) {
    auto* label = new platform::Label(page);
    label->setCaption(caption);
    label->setAlignment(alignment);
    label->setGeometryTwips(left, top, width, kDistCaptionHeight);
    return label;
}

}  // namespace

void graphs::EvaluationPages::makeDistancePage() {
    QWidget* page = SSTab2->page(0);
    using platform::Label;

    Frame45[8].setGeometryTwips(120, 480, 6840, 5640);
    // The frames go to the back, so the controls standing on them show whatever order they were
    // made in.
    Frame45[8].lower();
    f.Frame19().add(4, new platform::Frame(page));
    f.Frame19()[4].setGeometryTwips(7080, 480, 7980, 4020);
    f.Frame19()[4].lower();

    Command19[0].setGeometryTwips(120, 60, 720, 360);
    Command19[1].setGeometryTwips(900, 60, 480, 360);
    Command19[2].setGeometryTwips(1440, 60, 480, 360);
    Command17[7].setGeometryTwips(5880, 60, 1080, 360);
    // Over any caption another page leaves on this one until its own page takes it.
    for (platform::CommandButton* button :
         {&Command19[0], &Command19[1], &Command19[2], &Command17[7]}) {
        button->raise();
    }
    Label18.add(16, distLabel(page, QStringLiteral("歩行距離 比較 グラフ"), 2040, 120, 3720,
                              Label::AlignCenter));

    auto* graph = new platform::VSDraw(page);
    graph->setGeometryTwips(kDistGraphLeft, kDistGraphTop, kDistGraphWidth, kDistGraphHeight);
    graph->setBorderStyle(platform::VSDraw::FixedSingle);
    VSDraw6.add(2, graph);
    // The strip may already exist under another parent, so it is made here just when missing and
    // moved in either case.
    if (!f.VSDraw7().contains(5)) {
        f.VSDraw7().add(5, new platform::VSDraw(page));
    }
    f.moveInto(f.VSDraw7()[5], page);
    f.VSDraw7()[5].setGeometryTwips(kDistGraphLeft, kDistGraphTop + kDistGraphHeight + 15,
                                    kDistGraphWidth, kDistStripHeight);
    // A Qt widget that changes its parent is hidden until it is shown again.
    f.VSDraw7()[5].setVisible(true);

    // Tick k stands level with k ninths of the graph's height, counted from the bottom.
    const int bottom = kDistGraphTop + kDistGraphHeight;
    for (int k = 0; k <= 9; ++k) {
        Label73[2 + k].setCaption(QString::number(100 * k));
        Label73[2 + k].setAlignment(Label::AlignRight);
        // 3813 is not a multiple of 9, so multiplying before dividing keeps the rounding under one
        // twip: k = 1 gives 423 and k = 9 the full 3813. Taking off 120, half the caption height,
        // centres the caption on its level; the tops run from 4653 up to 840.
        Label73[2 + k].setGeometryTwips(180, bottom - k * kDistGraphHeight / 9 - 120, 660,
                                        kDistCaptionHeight);
    }
    Label18.add(14, distLabel(page, QStringLiteral("(m)"), 240, 540, 600, Label::AlignRight));
    // Comes to 5131. The three lines of text from here end at 5971, inside the frame, whose bottom
    // is at 6120.
    const int under = bottom + kDistStripHeight + 60;
    Label18.add(
        84, distLabel(page, QStringLiteral("検査回数"), kDistGraphLeft + kDistGraphWidth / 2 - 600,
                      under, 1200, Label::AlignCenter));
    Label18.add(28, distLabel(page, QStringLiteral("●：基準距離　■：歩行距離"), kDistGraphLeft,
                              under + 300, 4200, Label::AlignLeft));
    f.moveInto(Label18[17], page);
    Label18[17].setGeometryTwips(kDistGraphLeft, under + 600, kDistGraphWidth, kDistCaptionHeight);
    Label18[17].setVisible(true);

    for (const auto& [heading, caption, firstCell, left, width] : kDistColumns) {
        auto* panel = new platform::SSPanel(page);
        panel->setCaption(QString::fromUtf8(caption));
        panel->setAlignment(platform::SSPanel::CenterMiddle);
        panel->setGeometryTwips(left, 600, width, kDistRowHeight);
        f.SSPanel15().add(heading, panel);
        for (int i = 0; i < 10; ++i) {
            auto* cell = new Label(page);
            cell->setAlignment(Label::AlignCenter);
            cell->setBorderStyle(Label::FixedSingle);
            // The last row starts at 3930 and ends at 4230, above the frame's bottom at 4500.
            cell->setGeometryTwips(left, kDistRowTop + i * kDistRowPitch, width, kDistRowHeight);
            f.Label25().add(firstCell + i, cell);
        }
    }
    for (int i = 0; i < 10; ++i) {
        const int top = kDistRowTop + i * kDistRowPitch;
        auto* number = new Label(page);
        number->setCaption(QString::number(i + 1));
        number->setAlignment(Label::AlignCenter);
        number->setGeometryTwips(kDistNumberLeft, top + 30, 360, kDistCaptionHeight);
        // Numbers take 20 to 29 and swatches 30 to 39, while the correlation page uses 50 to 69 of
        // the same array. correlationSwatches colours these swatches too, so row i must stay slot
        // i.
        Label21.add(20 + i, number);
        auto* swatch = new Label(page);
        swatch->setBorderStyle(Label::FixedSingle);
        swatch->setGeometryTwips(kDistSwatchLeft, top + 30, 300, kDistCaptionHeight);
        Label21.add(30 + i, swatch);
    }
}
