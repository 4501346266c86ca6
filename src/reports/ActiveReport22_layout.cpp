/*
 * Builds the page header, the hour band and the page footer of the one-hour graph report. The band
 * comes from two tables, one of pictures and one of labels, while the header and footer are placed
 * item by item. The control names are the link to the rest of the class: the start handler and
 * Detail_Format look controls up by them, so a name changed here must be changed there too.
 */
#include <QString>

#include "platform/ReportComponent.h"
#include "reports/ActiveReport22.h"

using platform::ReportLabel;
using platform::ReportSection;

namespace {

const QString kR22Font = QStringLiteral("ＭＳ Ｐゴシック");

// An empty caption marks a cell that Detail_Format fills for each band; the others are fixed text.
// The seven time marks stand 1612 apart, from 800 to 10472, which spreads them over the 9675 width
// of the strips.
struct R22Cell {
    const char* name;
    int left, top, width, height;
    const char* caption;
    double points;
    int alignment;
};

// One band: the panel number, the three strips' scale texts, the fixed captions and the
// time axis under the pulse-rate strip.
constexpr R22Cell kR22BandCells[] = {
    {"Label15", 120, 90, 315, 225, "", 9, ReportLabel::AlignLeft},
    {"Label27", 500, 80, 400, 160, "Limit", 6, ReportLabel::AlignLeft},
    {"Label13", 380, 510, 440, 330, "Spo2  (%)", 6, ReportLabel::AlignLeft},
    {"Label14", 345, 1330, 480, 330, "脈拍値 (bps)", 6, ReportLabel::AlignLeft},
    {"Label2", 560, 210, 315, 180, "", 6, ReportLabel::AlignRight},
    {"Label3", 560, 860, 315, 165, "", 6, ReportLabel::AlignRight},
    {"Label4", 560, 1050, 315, 180, "", 6, ReportLabel::AlignRight},
    {"Label5", 560, 1700, 315, 180, "", 6, ReportLabel::AlignRight},
    {"Label19", 10620, 210, 315, 180, "", 6, ReportLabel::AlignLeft},
    {"Label20", 10620, 825, 315, 165, "", 6, ReportLabel::AlignLeft},
    {"Label23", 10680, 495, 680, 160, "SpO2 連続", 5.5, ReportLabel::AlignLeft},
    {"Label24", 10680, 650, 680, 160, "下降値(秒)", 5.5, ReportLabel::AlignLeft},
    {"Label21", 10620, 1050, 315, 180, "", 6, ReportLabel::AlignLeft},
    {"Label22", 10620, 1665, 315, 180, "", 6, ReportLabel::AlignLeft},
    {"Label25", 10695, 1275, 680, 160, "SpO2 連続", 5.5, ReportLabel::AlignLeft},
    {"Label26", 10695, 1430, 680, 160, "下降値(秒)", 5.5, ReportLabel::AlignLeft},
    {"Label6", 800, 1870, 510, 180, "", 6, ReportLabel::AlignLeft},
    {"Label7", 2412, 1885, 510, 180, "", 6, ReportLabel::AlignLeft},
    {"Label8", 4024, 1885, 510, 180, "", 6, ReportLabel::AlignLeft},
    {"Label9", 5636, 1885, 510, 180, "", 6, ReportLabel::AlignLeft},
    {"Label10", 7248, 1885, 510, 180, "", 6, ReportLabel::AlignLeft},
    {"Label11", 8860, 1885, 510, 180, "", 6, ReportLabel::AlignLeft},
    {"Label12", 10472, 1885, 510, 180, "", 6, ReportLabel::AlignLeft},
};

struct R22Image {
    const char* name;
    int left, top, width, height;
};
// The strips share one left edge and width so that a moment lies at the same place in all three.
// They end at 915 + 9675 = 10590, just short of the right-hand scale at 10620, and the lowest ends
// at 1815, above the time marks at 1870.
constexpr R22Image kR22BandImages[] = {
    {"Image4", 915, 95, 9675, 140},
    {"Image1", 915, 255, 9675, 740},
    {"Image2", 915, 1075, 9675, 740},
};

}  // namespace

// Label16, Label17 and Label28 are placed without text and get it at the report start. The last
// two stand in the row between the lines at 440 and 820.
void ActiveReport22::layOutPageHeader() {
    ReportSection& s = addSection(ReportSection::PageHeader, QStringLiteral("PageHeader"), 900);
    s.add<ReportLabel>(QStringLiteral("Label1"), 2640, 15, 5850, 420)
        .setCaption(QStringLiteral("SpO2・脈拍データグラフ（1時間レンジ）"))
        .setFont(kR22Font, 14, true)
        .setAlignment(ReportLabel::AlignCenter);
    s.add<ReportLabel>(QStringLiteral("Label16"), 210, 150, 1700, 299).setFont(kR22Font, 9);
    s.addLine(QStringLiteral("Line8"), 200, 440, 11300, 440);
    s.add<ReportLabel>(QStringLiteral("Label17"), 885, 570, 4785, 240).setFont(kR22Font, 9);
    s.add<ReportLabel>(QStringLiteral("Label28"), 7100, 570, 3495, 240).setFont(kR22Font, 9);
    s.addLine(QStringLiteral("Line9"), 240, 820, 11160, 820);
}

void ActiveReport22::layOutBand() {
    ReportSection& s = addSection(ReportSection::Detail, QStringLiteral("Detail"), 2085);
    // A fixed height keeps the bands at an even pitch, on which the fixed number of bands a page
    // depends. The lowest labels end at 1885 + 180 = 2065, so 20 is left before the band's end at
    // 2085.
    s.setCanGrow(false);
    for (const R22Image& p : kR22BandImages) {
        s.add<platform::ReportImage>(QString::fromUtf8(p.name), p.left, p.top, p.width, p.height);
    }
    for (const R22Cell& c : kR22BandCells) {
        // The table text is UTF-8, so names and captions are both converted with fromUtf8; the
        // Japanese captions would be garbled by a Latin-1 conversion.
        s.add<ReportLabel>(QString::fromUtf8(c.name), c.left, c.top, c.width, c.height)
            .setCaption(QString::fromUtf8(c.caption))
            .setFont(kR22Font, c.points)
            .setAlignment(c.alignment);
    }
    // The two axis titles take two lines in their narrow cells.
    label(QStringLiteral("Label13")).setWordWrap(true);
    label(QStringLiteral("Label14")).setWordWrap(true);
}

// The three labels touch: 5100 + 405 = 5505 and 5505 + 150 = 5655. With the number aligned right
// against the slash, page 3 of 12 reads 3/12. Number and count are summaries, so no handler fills
// them.
void ActiveReport22::layOutPageFooter() {
    ReportSection& s = addSection(ReportSection::PageFooter, QStringLiteral("PageFooter"), 360);
    s.addLine(QStringLiteral("Line10"), 200, 30, 11300, 30);
    s.add<ReportLabel>(QStringLiteral("Field1"), 5100, 120, 405, 230)
        .setSummary(ReportLabel::PageNumber)
        .setAlignment(ReportLabel::AlignRight)
        .setFont(kR22Font, 9);
    s.add<ReportLabel>(QStringLiteral("Label18"), 5505, 120, 150, 210)
        .setCaption(QStringLiteral("/"))
        .setAlignment(ReportLabel::AlignCenter)
        .setFont(kR22Font, 9);
    s.add<ReportLabel>(QStringLiteral("Field2"), 5655, 120, 400, 230)
        .setSummary(ReportLabel::PageCount)
        .setFont(kR22Font, 9);
}
