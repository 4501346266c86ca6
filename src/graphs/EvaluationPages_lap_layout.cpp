#include <QString>
#include <utility>

#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "platform/Label.h"
#include "platform/VSDraw.h"

namespace {

// The graph frame at the left of the page, under the two rows of buttons and above the tabs of
// the lap entries; twips.
constexpr int kLapFrameLeft = 120;
constexpr int kLapFrameTop = 900;
constexpr int kLapFrameWidth = 7200;
constexpr int kLapFrameHeight = 3900;
constexpr int kLapTitleTop = 960;
constexpr int kLapGraphLeft = 840;
constexpr int kLapGraphTop = 1320;
constexpr int kLapGraphWidth = 5880;
constexpr int kLapGraphHeight = 2580;
constexpr int kLapStripHeight = 300;
constexpr int kLapCaptionHeight = 240;
constexpr int kLapTickLeft = 180;
constexpr int kLapTickWidth = 600;
// The speed axis stands right of the graph, so both axes show when both graphs are drawn.
constexpr int kLapSpeedTickLeft = 6760;
constexpr int kLapSpeedTickWidth = 540;

// The lap table at the right: two blocks of fifteen laps, each row the lap number, the lap
// length and the speeds in m/min and km/h of the entry of that number.
constexpr int kLapTableLeft = 7440;
constexpr int kLapBlockPitch = 3780;
constexpr int kLapHeadTop = 540;
constexpr int kLapRowTop = 840;
constexpr int kLapRowPitch = 300;
constexpr int kLapRowsPerBlock = 15;
struct LapColumn {
    int offset;
    int width;
    const char* heading;
};
constexpr LapColumn kLapNumberColumn = {0, 360, "No"};
constexpr LapColumn kLapValueColumns[] = {
    {420, 960, "距離"}, {1440, 960, "分速"}, {2460, 960, "時速"}};

// The averages, standard values and reference dates under the table, two columns a row.
constexpr int kLapNotesTop = 5460;
constexpr int kLapNotesPitch = 300;
constexpr int kLapNotesWidth = 3780;
struct LapNote {
    int index;  // of Label25; -1 Label39
    int row;
    int column;
};
// The shown test's average speeds close the notes beside the standard speeds of the settings.
constexpr LapNote kLapNotes[] = {{11, 0, 0}, {82, 0, 1}, {10, 1, 0}, {3, 1, 1},  {-1, 2, 0},
                                 {29, 2, 1}, {0, 3, 0},  {4, 3, 1},  {12, 4, 0}, {13, 5, 0},
                                 {7, 6, 0},  {8, 6, 1},  {9, 7, 0},  {5, 8, 0},  {2, 8, 1},
                                 {6, 9, 0},  {1, 9, 1}};
constexpr int kLapRefLabelWidth = 900;

platform::Label& lapPageLabel(platform::ControlArray<platform::Label>& labels, int index,
                              QWidget* page) {
    if (!labels.contains(index)) {
        labels.add(index, new platform::Label(page));
    }
    return labels[index];
}

}  // namespace

void graphs::EvaluationPages::makeLapPage() {
    QWidget* page = SSTab2->page(1);
    using platform::Label;

    Frame45[6].setGeometryTwips(kLapFrameLeft, kLapFrameTop, kLapFrameWidth, kLapFrameHeight);
    Frame45[6].lower();

    Label& title = lapPageLabel(f.Label25(), 30, page);
    f.moveInto(title, page);
    title.setAlignment(Label::AlignCenter);
    title.setCaption(QStringLiteral("ラップタイム推移グラフ"));
    title.setGeometryTwips(kLapGraphLeft, kLapTitleTop, kLapGraphWidth, kLapCaptionHeight);

    auto* graph = new platform::VSDraw(page);
    graph->setGeometryTwips(kLapGraphLeft, kLapGraphTop, kLapGraphWidth, kLapGraphHeight);
    graph->setBorderStyle(platform::VSDraw::FixedSingle);
    VSDraw6.add(3, graph);
    const int bottom = kLapGraphTop + kLapGraphHeight;
    f.moveInto(f.VSDraw7()[2], page);
    f.VSDraw7()[2].setGeometryTwips(kLapGraphLeft, bottom + 15, kLapGraphWidth, kLapStripHeight);
    f.VSDraw7()[2].setVisible(true);

    // Tick d + 2 stands level with d ninths of the graph's height, counted from the bottom.
    for (int d = 0; d <= 9; ++d) {
        Label& tick = lapPageLabel(Label18, 2 + d, page);
        f.moveInto(tick, page);
        tick.setAlignment(Label::AlignRight);
        tick.setGeometryTwips(kLapTickLeft,
                              bottom - d * kLapGraphHeight / 9 - kLapCaptionHeight / 2,
                              kLapTickWidth, kLapCaptionHeight);
    }
    // Speed tick 71 at the top down to 80 at the bottom.
    for (int k = 0; k <= 9; ++k) {
        Label& tick = lapPageLabel(Label18, 71 + k, page);
        f.moveInto(tick, page);
        tick.setGeometryTwips(kLapSpeedTickLeft,
                              kLapGraphTop + k * kLapGraphHeight / 9 - kLapCaptionHeight / 2,
                              kLapSpeedTickWidth, kLapCaptionHeight);
    }
    Label& speedUnit = lapPageLabel(Label18, 81, page);
    f.moveInto(speedUnit, page);
    // Level with the title, ending where the speed ticks begin.
    speedUnit.setAlignment(Label::AlignRight);
    speedUnit.setGeometryTwips(kLapSpeedTickLeft - 1200, kLapTitleTop, 1140, kLapCaptionHeight);
    Label& unit = lapPageLabel(Label18, 12, page);
    f.moveInto(unit, page);
    unit.setCaption(QStringLiteral(" (分)"));
    unit.setAlignment(Label::AlignRight);
    unit.setGeometryTwips(kLapTickLeft, kLapTitleTop, kLapTickWidth, kLapCaptionHeight);
    const int under = bottom + kLapStripHeight + 30;
    Label& walk = lapPageLabel(Label18, 82, page);
    f.moveInto(walk, page);
    walk.setCaption(QStringLiteral("歩行時間(分)"));
    walk.setAlignment(Label::AlignCenter);
    walk.setGeometryTwips(kLapGraphLeft, under, kLapGraphWidth, kLapCaptionHeight);
    Label& dateLine = lapPageLabel(f.Label25(), 31, page);
    f.moveInto(dateLine, page);
    dateLine.setGeometryTwips(kLapGraphLeft, under + 270, kLapGraphWidth, kLapCaptionHeight);

    for (int block = 0; block < 2; ++block) {
        const int left = kLapTableLeft + block * kLapBlockPitch;
        for (const LapColumn& column :
             {kLapNumberColumn, kLapValueColumns[0], kLapValueColumns[1], kLapValueColumns[2]}) {
            auto* heading = new Label(page);
            heading->setCaption(QString::fromUtf8(column.heading));
            heading->setAlignment(Label::AlignCenter);
            heading->setGeometryTwips(left + column.offset, kLapHeadTop, column.width,
                                      kLapCaptionHeight);
        }
    }
    for (int i = 0; i < 30; ++i) {
        const int left = kLapTableLeft + (i / kLapRowsPerBlock) * kLapBlockPitch;
        const int top = kLapRowTop + (i % kLapRowsPerBlock) * kLapRowPitch;
        auto* number = new Label(page);
        number->setCaption(QString::number(i + 1));
        number->setAlignment(Label::AlignRight);
        number->setGeometryTwips(left, top + 15, kLapNumberColumn.width, kLapCaptionHeight);
        for (int c = 0; c < 3; ++c) {
            Label& value = lapPageLabel(Label76, 30 * c + i, page);
            f.moveInto(value, page);
            value.setAlignment(Label::AlignRight);
            value.setGeometryTwips(left + kLapValueColumns[c].offset, top + 15,
                                   kLapValueColumns[c].width, kLapCaptionHeight);
            value.setVisible(true);
        }
    }

    for (const auto& [index, row, column] : kLapNotes) {
        Label& note = index < 0 ? *Label39 : lapPageLabel(f.Label25(), index, page);
        f.moveInto(note, page);
        const int top = kLapNotesTop + row * kLapNotesPitch;
        const int left = kLapTableLeft + column * kLapBlockPitch;
        note.setGeometryTwips(left, top, kLapNotesWidth, kLapCaptionHeight);
        note.setVisible(true);
    }
    // The compared test's number and the dates follow their headings on the same rows.
    for (const auto& [heading, date] : {std::pair{12, 18}, std::pair{13, 17}}) {
        f.Label25()[heading].setWidthTwips(kLapRefLabelWidth);
        Label& line = lapPageLabel(f.Label25(), date, page);
        f.moveInto(line, page);
        line.setGeometryTwips(kLapTableLeft + kLapRefLabelWidth, f.Label25()[heading].topTwips(),
                              2 * kLapBlockPitch - kLapRefLabelWidth, kLapCaptionHeight);
    }
    Label36->setVisible(false);
}
