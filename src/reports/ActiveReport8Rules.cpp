/*
 * Chooses between a recorded text and the underscores that stand for a missing one.
 */
#include "reports/ActiveReport8Rules.h"

#include "reports/ReportTwoText.h"
#include "store/TimeText.h"

namespace reports::report8 {

namespace {
const QString kR8LapBlank = QStringLiteral("__________");
}

QString walkStopLine(const QString& caption) {
    return valueOrUnderscores(caption, QStringLiteral("歩行中止タイム：__________"));
}

QString restCell(const QString& caption, bool walkGraphMade) {
    const QString blank = QStringLiteral("_________");
    // Without a graph the caption is ignored, even when it holds text.
    return walkGraphMade ? valueOrUnderscores(caption, blank) : blank;
}

LapRow lapRow(const QString& time, const QString& length) {
    const QString t = store::trimBlanks(time);
    // Only the time is tested: a blank time with length "30" gives underscores in both cells.
    if (t.isEmpty()) {
        return {kR8LapBlank, kR8LapBlank};
    }
    return {t, store::trimBlanks(length)};
}

}  // namespace reports::report8
