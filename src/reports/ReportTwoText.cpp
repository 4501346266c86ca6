/*
 * Turns lap, walk-stop and unit captions into the cell texts of the walk report beside a compared
 * test. Each function takes strings and returns new text without changing shared state, so they
 * can be called in any order. Blanks are trimmed before a caption is tested, so one padded with
 * blanks still counts as empty or as the bare heading.
 */
#include "reports/ReportTwoText.h"

#include "common/ReportFieldText.h"
#include "store/TimeText.h"

namespace reports {

namespace {
const QString kCwtLapUnderscores = QStringLiteral("__________");
const QString kCwtLapTimeHeading = QStringLiteral("平均ラップタイム：");
}  // namespace

QString lapAverageText(const QString& caption, const QString& heading, const QString& underscores) {
    if (store::trimBlanks(caption) == heading) {
        return underscores;
    }
    return textAfterColon(caption, 10);
}

QString lapTimeWithLength(const QString& caption, const QString& lapLength,
                          const QString& underscores) {
    // With the default null underscores the heading test is skipped, and a bare heading goes
    // through textAfterColon like other captions.
    if (!underscores.isEmpty() && store::trimBlanks(caption) == kCwtLapTimeHeading) {
        return underscores;
    }
    return textAfterColon(caption, 20) + QLatin1Char('/') + store::trimBlanks(lapLength) +
           QLatin1Char('m');
}

QString lapLengthCell(const QString& lapLength) {
    return QStringLiteral("/   ") + store::trimBlanks(lapLength) + QStringLiteral(" m");
}

LapCells comparedLapCells(const QString& lapTime, const QString& lapLength) {
    const QString time = store::trimBlanks(lapTime);
    if (time.isEmpty()) {
        return {kCwtLapUnderscores, kCwtLapUnderscores};
    }
    return {time, lapLengthCell(lapLength)};
}

QString valueOrUnderscores(const QString& value, const QString& underscores) {
    const QString t = store::trimBlanks(value);
    return t.isEmpty() ? underscores : t;
}

QString walkStopTime(const QString& caption) {
    if (store::trimBlanks(caption).isEmpty()) {
        return QStringLiteral("_________");
    }
    return textAfterColon(caption, 20);
}

QString withUnit(const QString& source, const QString& unit) {
    return store::trimBlanks(source) + unit;
}

}  // namespace reports
