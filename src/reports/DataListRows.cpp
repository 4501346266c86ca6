/*
 * Works out how many list rows print, what their cells read and which row the next band starts
 * from.
 */
#include "reports/DataListRows.h"

#include <algorithm>

namespace reports::datalist {

namespace {
constexpr int kDataListNoValue = 254;
}

double rowLimit(int printCount, int thinning) {
    // Real division keeps a last partial step: 100 samples thinned by 3 give 33.33, so rows 0 to
    // 33 print.
    return static_cast<double>(printCount) / std::max(1, thinning);
}

RowCells rowCells(int k, int spo2, int pulse, const QString& time, std::optional<int> reference) {
    const QString shownTime = time.trimmed();
    if (spo2 == 0 || pulse == 0 || shownTime.isEmpty()) {
        return {};
    }
    RowCells cells;
    const bool below = reference && spo2 < *reference;
    cells.number = (below ? QStringLiteral("★ ") : QString()) + QString::number(k + 1);
    if (spo2 == kDataListNoValue) {
        cells.spo2 = QStringLiteral("***");
        cells.pulse = cells.spo2;
    } else {
        // 98 becomes " 98", while 102 stays "102".
        cells.spo2 = (QLatin1Char(' ') + QString::number(spo2)).right(3);
        cells.pulse = (QLatin1Char(' ') + QString::number(pulse)).right(3);
    }
    cells.time = shownTime;
    return cells;
}

NextBand nextBand(int listRow) {
    NextBand next{listRow + 1, false};
    // After row 39 comes 40, which opens a new page at 40 + 2 * 40 = 120.
    if (next.listRow % kGroupRows == 0) {
        next.pageBreak = true;
        next.listRow += (kGroups - 1) * kGroupRows;
    }
    return next;
}

}  // namespace reports::datalist
