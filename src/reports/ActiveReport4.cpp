/*
 * Prints the measurement list in three column groups side by side, one line of all three for each
 * detail pass. List_Row is the row in the first group, and the other groups show the rows
 * kGroupRows and twice kGroupRows further on. The rows come from the global print arrays, which
 * must be filled before the report runs. The start handler resets List_Row and fills the header;
 * nextBand then steers the lines and page breaks.
 */
#include "reports/ActiveReport4.h"

#include <optional>
#include <vector>

#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "reports/DataListRows.h"
#include "reports/LayoutReport.h"
#include "reports/ReportEntryPoints.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"

PEDION_DEFINE_FORM(ActiveReport4)

namespace {

using reports::datalist::kGroupRows;

// The label names of one column group; they must match the names layOutDetail gives, as fillGroup
// finds the labels by them.
struct ListGroupLabels {
    const char* number;
    const char* spo2;
    const char* pulse;
    const char* time;
};
constexpr ListGroupLabels kListGroups[reports::datalist::kGroups] = {
    {"Label255", "Label254", "Label256", "Label257"},
    {"Label259", "Label258", "Label260", "Label261"},
    {"Label345", "Label344", "Label346", "Label347"},
};

// The SpO2 reference of the parameter window as a whole number; none when it cannot be read,
// and then no row is marked.
std::optional<int> listSpo2Reference() {
    std::optional<int> reference;
    shell::skipOnFailure([&reference] {
        // Only a whole number counts: "90" gives 90, while "90.5" or a blank caption gives none.
        bool ok = false;
        const int value = Forms::Form10().Label21[0].caption().trimmed().toInt(&ok);
        if (ok) {
            reference = value;
        }
    });
    return reference;
}

// An array may be shorter than the row limit; a row outside it yields the type's empty value
// instead of a read past the end.
template <class T>
T listElement(const std::vector<T>& values, int k) {
    return k >= 0 && k < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(k)]
                                                         : T();
}

}  // namespace

ActiveReport4::ActiveReport4() {
    layOutPageHeader();
    layOutDetail();
    layOutPageFooter();
}

void ActiveReport4::ActiveReport_ReportStart() {
    List_Row = 0;
    commonOpening(QStringLiteral("★ CSVﾌｧｲﾙ"));
    setTag(QStringLiteral("測定データ リスト"));
    // The list is 10900 twips wide: the narrow margins go beside it, the wide ones above and below.
    PageSettings().topMargin = 500;
    PageSettings().bottomMargin = 800;
    PageSettings().leftMargin = 10;
    PageSettings().rightMargin = 300;
    fillHeader();
}

void ActiveReport4::Detail_Format() {
    const double rows = reports::datalist::rowLimit(g_Print_Count, g_List_Thinning);
    // The first group holds the lowest row of the line, so once it is past the limit the other two
    // are as well. No further pass is asked for, which ends the list.
    if (List_Row >= rows) {
        return;
    }
    const std::optional<int> reference = listSpo2Reference();
    for (int g = 0; g < reports::datalist::kGroups; ++g) {
        // With 40 rows to a group, List_Row 5 puts rows 5, 45 and 85 on one line.
        fillGroup(g, List_Row + kGroupRows * g, rows, reference);
    }
    const reports::datalist::NextBand next = reports::datalist::nextBand(List_Row);
    List_Row = next.listRow;
    Detail().setPrintOnceMore();
    Detail().setNewPage(next.pageBreak ? platform::ReportSection::NewPageAfter
                                       : platform::ReportSection::NewPageNone);
}

void ActiveReport4::fillGroup(int g, int k, double rows, std::optional<int> reference) {
    // The labels are written even for a row past the end, because they still hold the text of the
    // line before.
    reports::datalist::RowCells cells;
    if (k < rows) {
        cells = reports::datalist::rowCells(k, listElement(g_Print_Spo2, k),
                                            listElement(g_Print_Pulse, k),
                                            listElement(g_Print_Time, k), reference);
    }
    const ListGroupLabels& names = kListGroups[g];
    label(QString::fromLatin1(names.number)).setCaption(cells.number);
    label(QString::fromLatin1(names.spo2)).setCaption(cells.spo2);
    label(QString::fromLatin1(names.pulse)).setCaption(cells.pulse);
    label(QString::fromLatin1(names.time)).setCaption(cells.time);
}

namespace reports {

void activeReport4Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport4(), run);
}

}  // namespace reports
