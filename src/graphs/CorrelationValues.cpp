/*
 * Converts the correlation table's texts into plot values and works out the grid positions.
 * Distances and the top caption fall back to 0 when they cannot be read, whereas an unreadable
 * date is passed through trimmed.
 */
#include "graphs/CorrelationValues.h"

#include <QDate>
#include <optional>

#include "analysis/WindowExtremes.h"
#include "common/FieldNumbers.h"
#include "store/RoundHalfEven.h"

namespace graphs {

namespace {

constexpr int kCorrelationShortMax = 32767;
constexpr int kCorrelationShortMin = -32768;

bool correlationFitsShort(long long value) {
    return value >= kCorrelationShortMin && value <= kCorrelationShortMax;
}

}  // namespace

int correlationCellDistance(const QString& cell) {
    const QString c = cell.trimmed();
    if (c.isEmpty() || c == QStringLiteral("m") || c == QStringLiteral("--- m") ||
        c == QStringLiteral("___m") || c == QStringLiteral("___ m")) {
        return 0;
    }
    const qsizetype unit = c.indexOf(u'm');
    if (unit < 0) {
        return 0;
    }
    return mainwindow::wholeNumber16(c.left(unit)).value_or(0);
}

QString correlationDateCell(const QString& date) {
    const QString t = date.trimmed();
    // headerDate gets the first try; the fallback pads month and day, so 2024年3月5日 becomes
    // 2024年03月05日.
    if (const std::optional<QString> dated = analysis::headerDate(t)) {
        return *dated;
    }
    const QDate d = QDate::fromString(t, QStringLiteral("yyyy年M月d日"));
    return d.isValid() ? d.toString(QStringLiteral("yyyy年MM月dd日")) : t;
}

int correlationTimeMargin(int seconds) {
    // 62 s gives 68.2, hence 68.
    return store::roundHalfEven(seconds * 1.1);
}

CorrelationMark correlationMark(const QString& cell) {
    const QString c = cell.trimmed();
    if (c == QStringLiteral("*******")) {
        return {.keepText = true, .seconds = 0};
    }
    if (c == QStringLiteral("00分00秒")) {
        // One second instead of zero keeps this case distinct from the unplotted one, which also
        // keeps its text.
        return {.keepText = true, .seconds = 1};
    }
    return {};
}

int correlationTopDistance(const QString& caption) {
    return mainwindow::wholeNumber16(caption).value_or(0);
}

std::vector<int> correlationGridLines(int step, double extent) {
    std::vector<int> lines;
    // A zero step would never leave the loop below.
    if (step == 0) {
        return lines;
    }
    long long at = 0;
    while (true) {
        at += step;
        if (!correlationFitsShort(at)) {
            break;
        }
        lines.push_back(int(at));
        // The far edge gets no line: step 100 and extent 500 give 100 to 400. The first line is
        // added before the extent is looked at, so step 100 with extent 50 still yields 100.
        if (!correlationFitsShort(at + step) || !(extent > double(at + step))) {
            break;
        }
    }
    return lines;
}

}  // namespace graphs
