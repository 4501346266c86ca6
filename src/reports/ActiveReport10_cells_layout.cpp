/*
 * Creates the labels and images whose contents change from run to run, mostly empty, from the
 * shared cell tables and one local table. The start event later finds them by number or name, so a
 * cell filled there has to be placed here first.
 */
#include <QString>

#include "platform/ReportComponent.h"
#include "reports/ActiveReport10.h"
#include "reports/ActiveReport10Cells.h"

namespace {

constexpr int kR10CellHeight = 284;
constexpr int kR10AxisHeight = 180;

// The number is the key: fillHeader sets these same ten labels one by one, so a number changed
// here has to change there too.
struct R10ValueCell {
    int number;
    int left, top, width, height;
};

// The header, comment and footer cells beside the header tables.
constexpr R10ValueCell kR10ValueCells[] = {
    {6, 5102, 992, 1559, kR10CellHeight},    {7, 5102, 1276, 1559, kR10CellHeight},
    {177, 5102, 1559, 1559, kR10CellHeight}, {149, 5102, 1843, 1559, kR10CellHeight},
    {934, 5102, 2126, 1559, kR10CellHeight}, {936, 5953, 2409, 708, kR10CellHeight},
    {508, 6094, 2693, 567, kR10CellHeight},  {341, 8504, 2268, 3118, 567},
    {180, 1276, 13950, 9921, 1734},          {184, 3402, 15874, 5385, 380},
};

}  // namespace

void ActiveReport10::layOutCells() {
    namespace r10 = reports::report10;
    for (const r10::HeaderCell& c : r10::kHeaderCells) {
        addLabel(c.label, c.left, c.top, c.width, kR10CellHeight);
    }
    for (const R10ValueCell& c : kR10ValueCells) {
        addLabel(c.number, c.left, c.top, c.width, c.height);
    }
    label(QStringLiteral("Label341")).setWordWrap(true);
    label(QStringLiteral("Label180")).setWordWrap(true);
    // The caption is replaced by the facility text when fillHeader runs.
    label(QStringLiteral("Label184"))
        .setCaption(QStringLiteral("施設名"))
        .setAlignment(platform::ReportLabel::AlignCenter)
        .setFont(QStringLiteral("ＭＳ Ｐゴシック"), 11);
    for (const r10::StatCell& c : r10::kStatCells) {
        addLabel(c.label, c.left, c.top, c.width, kR10CellHeight, QString(), 8.5);
    }
    for (const r10::PictureCell& p : r10::kPictureCells) {
        page().add<platform::ReportImage>(QString::fromUtf8(p.name), p.left, p.top, p.width,
                                          p.height);
    }
    for (int k = 0; k <= 8; ++k) {
        // One step is an eighth of the graph width, 9688 / 8 = 1211, so each caption starts 174
        // left of its mark: k = 4 gives 1076 + 4844 = 5920 for the mark at 6094.
        const int left = r10::kAxisLeft + r10::kAxisStep * k;
        const int width = k == 8 ? 709 : 850 + k % 2;
        addLabel(r10::kAxisElapsed[k], left, 13360, width, kR10AxisHeight, QString(), 7);
        addLabel(r10::kAxisClock[k], left, 13540, width, kR10AxisHeight, QString(), 7);
    }
}
