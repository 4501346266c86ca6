/*
 * Places the controls of the data list: a page header with patient, times, settings and extremes,
 * a detail band of one line with three column groups, and a page footer. Labels with a caption
 * here are mostly fixed titles; those without one are filled by fillHeader or, in the band, by
 * fillGroup. Both look the labels up by name, so the names must stay in step. The column heads
 * belong to the page header and have to be moved along with the band's columns.
 */
#include "reports/ActiveReport4.h"

namespace {

using platform::ReportLabel;
using platform::ReportSection;

const QString kListHeaderFont = QStringLiteral("ＭＳ Ｐゴシック");
// The list's figures are padded with blanks to line up, so they take a fixed-pitch face.
const QString kListRowFont = QStringLiteral("ＭＳ ゴシック");
constexpr double kListPoints = 9;
constexpr double kListSmallPoints = 6;
// The column heads are laid out in blanks of the fixed-pitch face; a little smaller, they fit the
// narrower heads of groups 2 and 3.
constexpr double kListHeadPoints = 8.5;
// Just above the 283 of the row labels; 40 lines take 40 * 285 = 11400 of the page.
constexpr int kListRowHeight = 285;

// Returns the new label so that callers can chain an alignment, summary or subscript. The caption
// is left out for labels that are filled later.
ReportLabel& listLabel(ReportSection& section, const char* name, int left, int top, int width,
                       int height, const QString& caption = QString(),
                       double points = kListPoints) {
    return section.add<ReportLabel>(QString::fromLatin1(name), left, top, width, height)
        .setCaption(caption)
        .setFont(kListHeaderFont, points);
}

// The head of a column group: "No SpO PR 時刻" with its small "2" after "SpO".
void listGroupHead(ReportSection& header, const char* head, const char* two, int left, int width,
                   int twoLeft) {
    // The head ends at 2565 + 255 = 2820, between the rules at 2490 and 2865. Its columns are
    // spaced by blanks alone, so a change of font, size or text shifts them against the figures
    // below.
    header.add<ReportLabel>(QString::fromLatin1(head), left, 2565, width, 255)
        .setCaption(QStringLiteral("No     SpO      PR         時刻"))
        .setFont(kListRowFont, kListHeadPoints);
    // The 2 is a label of its own, tied by name to the head and to the text SpO in it. If the
    // head's wording changes, this text must still occur in it.
    listLabel(header, two, twoLeft, 2610, 210, 195, QStringLiteral("2"), kListSmallPoints)
        .setSubscriptOf(QString::fromLatin1(head), QStringLiteral("SpO"));
}

}  // namespace

// Four blocks stand side by side: the patient from 105, the test times from 3200, three further
// items from 5855 and the print settings from 8300, with the extremes below the settings.
void ActiveReport4::layOutPageHeader() {
    auto& h = addSection(ReportSection::PageHeader, QStringLiteral("PageHeader"), 2910);
    h.add<ReportLabel>(QStringLiteral("Label1"), 2550, 135, 5400, 300)
        .setCaption(QStringLiteral("測定データリスト"))
        .setFont(kListHeaderFont, 14, true)
        .setAlignment(ReportLabel::AlignCenter);
    listLabel(h, "Label85", 143, 200, 1701, 299);
    h.addLine(QStringLiteral("Line33"), 105, 510, 10710, 510);
    listLabel(h, "Label3", 105, 600, 660, 285, QStringLiteral("名前："));
    listLabel(h, "Label350", 735, 585, 3765, 285);
    listLabel(h, "Label4", 105, 900, 660, 285, QStringLiteral("ID   ："));
    listLabel(h, "Label351", 735, 885, 2070, 285);
    listLabel(h, "Label141", 105, 1200, 2730, 285);
    listLabel(h, "Label147", 105, 1500, 1400, 285);
    listLabel(h, "Label142", 1800, 1500, 1134, 283);
    listLabel(h, "Label144", 105, 1800, 1600, 285);
    listLabel(h, "Label223", 1800, 1785, 1065, 285);
    listLabel(h, "Label143", 100, 2100, 1600, 284);
    listLabel(h, "Label220", 3200, 900, 765, 260, QStringLiteral("測定日："));
    listLabel(h, "Label6", 4200, 900, 1512, 260);
    listLabel(h, "Label221", 3200, 1200, 1000, 260, QStringLiteral("開始時刻 ："));
    listLabel(h, "Label7", 4200, 1200, 1512, 260);
    listLabel(h, "Label222", 3200, 1485, 1000, 260, QStringLiteral("終了時刻 ："));
    listLabel(h, "Label8", 4200, 1500, 1512, 260);
    listLabel(h, "Label174", 3200, 1800, 1000, 260, QStringLiteral("測定時間 ："));
    listLabel(h, "Label177", 4200, 1800, 1512, 260);
    listLabel(h, "Label182", 5855, 900, 2400, 285);
    listLabel(h, "Label5", 5855, 1200, 2400, 285);
    listLabel(h, "Label335", 5855, 1500, 2400, 285);
    listLabel(h, "Label336", 8300, 600, 1590, 255);
    listLabel(h, "Label337", 8300, 900, 2565, 255);
    listLabel(h, "Label340", 8300, 1200, 1455, 255);
    // fillHeader writes this title again with the value behind it; if the value cannot be read,
    // the bare title stays.
    listLabel(h, "Label262", 8300, 1500, 1700, 255, QStringLiteral("SpO  基準値 = "));
    listLabel(h, "Label343", 8650, 1530, 210, 195, QStringLiteral("2"), kListSmallPoints)
        .setSubscriptOf(QStringLiteral("Label262"), QStringLiteral("SpO"));
    // A small table: Max and Min are the columns, SpO2 (top 2025) and PR (top 2268) the rows. The
    // four values are centred under their column titles.
    listLabel(h, "Label11", 8925, 1800, 675, 240, QStringLiteral("Max値"));
    listLabel(h, "Label12", 9825, 1800, 675, 240, QStringLiteral("Min値"));
    listLabel(h, "Label16", 8390, 2025, 420, 255, QStringLiteral("SpO"));
    listLabel(h, "Label263", 8750, 2060, 150, 150, QStringLiteral("2"), kListSmallPoints)
        .setSubscriptOf(QStringLiteral("Label16"), QStringLiteral("SpO"));
    listLabel(h, "Label118", 8940, 2025, 540, 255).setAlignment(ReportLabel::AlignCenter);
    listLabel(h, "Label119", 9691, 2025, 661, 260).setAlignment(ReportLabel::AlignCenter);
    listLabel(h, "Label17", 8162, 2268, 567, 260, QStringLiteral("PR"))
        .setAlignment(ReportLabel::AlignRight);
    listLabel(h, "Label121", 8910, 2268, 570, 255).setAlignment(ReportLabel::AlignCenter);
    listLabel(h, "Label122", 9691, 2268, 662, 260).setAlignment(ReportLabel::AlignCenter);
    h.addLine(QStringLiteral("Line34"), 120, 2490, 10770, 2490);
    // The small 2 stands 885 to 895 right of its head's left edge: 1470 - 585 = 885 for the first
    // group, 5265 - 4370 = 895 for the second. Moving a head means moving its 2 by the same
    // amount.
    listGroupHead(h, "Label338", "Label341", 585, 3195, 1470);
    listGroupHead(h, "Label339", "Label342", 4370, 2745, 5265);
    listGroupHead(h, "Label348", "Label349", 8130, 2745, 9020);
    h.addLine(QStringLiteral("Line36"), 105, 2865, 10755, 2865);
}

void ActiveReport4::layOutDetail() {
    auto& d = addSection(ReportSection::Detail, QStringLiteral("Detail"), kListRowHeight);
    // The numbers of groups 2 and 3 sit a little lower; the rows keep their pitch all the same.
    d.setCanGrow(false);
    // The four names repeat those of kListGroups in ActiveReport4.cpp, group by group; a label
    // renamed in one table only would no longer be found.
    struct GroupPlace {
        const char* number;
        const char* spo2;
        const char* pulse;
        const char* time;
        int left;
        int numberTop;
    };
    // The groups start 3800 apart. The third sets the width of the list: 7600 + 2500 + 800 =
    // 10900.
    const GroupPlace groups[] = {
        {"Label255", "Label254", "Label256", "Label257", 0, 0},
        {"Label259", "Label258", "Label260", "Label261", 3800, 15},
        {"Label345", "Label344", "Label346", "Label347", 7600, 15},
    };
    const auto cell = [&d](const char* name, int left, int top, int width) {
        d.add<ReportLabel>(QString::fromLatin1(name), left, top, width, 283)
            .setFont(kListRowFont, kListPoints);
    };
    for (const GroupPlace& g : groups) {
        // Right-aligned so that row numbers of different length end at the same place, 250 before
        // the SpO2 column. For group 2 the number spans 3800 to 4550, and SpO2 starts at 4800,
        // pulse at 5400 and time at 6300.
        d.add<ReportLabel>(QString::fromLatin1(g.number), g.left, g.numberTop, 750, 283)
            .setFont(kListRowFont, kListPoints)
            .setAlignment(ReportLabel::AlignRight);
        cell(g.spo2, g.left + 1000, 0, 600);
        cell(g.pulse, g.left + 1600, 0, 600);
        cell(g.time, g.left + 2500, 0, 800);
    }
}

// Number and count are summaries supplied by the report itself. The number is aligned right
// towards the dash, so page 3 of 12 reads 3-12.
void ActiveReport4::layOutPageFooter() {
    auto& f = addSection(ReportSection::PageFooter, QStringLiteral("PageFooter"), 315);
    f.addLine(QStringLiteral("Line37"), 75, 0, 10770, 0);
    listLabel(f, "Field1", 4730, 60, 585, 225, QStringLiteral("1"))
        .setSummary(ReportLabel::PageNumber)
        .setAlignment(ReportLabel::AlignRight);
    listLabel(f, "Label18", 5305, 40, 200, 210, QStringLiteral("-"))
        .setAlignment(ReportLabel::AlignCenter);
    listLabel(f, "Field2", 5500, 60, 570, 225, QStringLiteral("1"))
        .setSummary(ReportLabel::PageCount);
}
