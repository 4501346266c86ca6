/*
 * Places the graph block on the page: a heavy rule on top, image frames, vertical edges, scale
 * headings and the time-axis captions. Only positions and fixed texts are set here; the images and
 * axis captions start without content and are filled later under the same names and numbers.
 */
#include <QString>

#include "platform/ReportComponent.h"
#include "reports/ActiveReport8.h"
#include "reports/ActiveReport8Cells.h"

namespace {

using R8GraphAlign = platform::ReportLabel::Alignment;

// Position and size, unlike R8Edge, which holds two end points.
struct R8Picture {
    const char* name;
    int left, top, width, height;
};

// The strip, the two trend graphs and their SpO2, pulse-rate and Borg scales.
constexpr R8Picture kR8Pictures[] = {
    {"Image5", 1250, 9100, 9990, 200},    {"Image8", 930, 9300, 250, 2150},
    {"Image2", 1250, 9354, 9990, 2000},   {"Image11", 11280, 9300, 283, 2126},
    {"Image9", 930, 11450, 250, 2100},    {"Image1", 1250, 11450, 9990, 2000},
    {"Image12", 11280, 11450, 283, 2126},
};

struct R8Edge {
    const char* name;
    int x1, y1, x2, y2;
};

// Each edge is vertical, x1 equal to x2. The graphs span 1250 to 1250 + 9990 = 11240, so the edges
// at 1200 and 11270 stand just outside them.
constexpr R8Edge kR8GraphEdges[] = {
    {"Line8", 1200, 9354, 1200, 11340},   {"Line74", 11270, 9354, 11270, 11340},
    {"Line6", 1200, 11450, 1200, 13450},  {"Line55", 11270, 11450, 11270, 13450},
    {"Line70", 6245, 13600, 6245, 13715},
};

}  // namespace

void ActiveReport8::layOutGraphBlock() {
    platform::ReportSection& s = page();
    s.addLine(QStringLiteral("Line90"), 567, 9000, 11339, 9000).setLineWeight(4);
    // Two lines, "Borg" over "ｽｹｰﾙ", inside the page.
    addLabel(339, 11339, 9000, 430, 283, QStringLiteral("Borg ｽｹｰﾙ"), 7).setWordWrap(true);
    addLabel(558, 425, 9120, 851, 240, QStringLiteral("ATF/Limit"), 8);
    for (const R8Picture& p : kR8Pictures) {
        s.add<platform::ReportImage>(QString::fromUtf8(p.name), p.left, p.top, p.width, p.height);
    }
    for (const R8Edge& e : kR8GraphEdges) {
        s.addLine(QString::fromUtf8(e.name), e.x1, e.y1, e.x2, e.y2);
    }
    addLabel(97, 383, 10205, 360, 180, QStringLiteral("SpO"), 8)
        .setAlignment(R8GraphAlign::AlignRight);
    // The subscript refers to label 97 by name and repeats its text "SpO", so renumbering or
    // rewording that label means changing this call too.
    addLabel(387, 694, 10250, 142, 141, QStringLiteral("2"), 4)
        .setSubscriptOf(reports::labelName(97), QStringLiteral("SpO"));
    addLabel(170, 425, 10488, 284, 142, QStringLiteral("(%)"), 8)
        .setAlignment(R8GraphAlign::AlignRight);
    addLabel(98, 425, 12472, 425, 200, QStringLiteral("  PR "), 8);
    addLabel(1050, 425, 12680, 480, 200, QStringLiteral("(bpm)"), 8)
        .setAlignment(R8GraphAlign::AlignRight);
    for (const auto& [number, left, width] : reports::report8::kAxisCaptions) {
        // Cell 859 alone takes 8.5 as its last argument; the other eight take 8.
        addLabel(number, left, 13480, width, 200, QString(), number == 859 ? 8.5 : 8);
    }
}
