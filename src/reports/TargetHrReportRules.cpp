/*
 * Builds the target heart-rate report's range, rest value and intensity note from strings alone,
 * with no shared state.
 */
#include "reports/TargetHrReportRules.h"

#include "store/TimeText.h"

namespace reports {

QString targetZoneRange(const QString& lower, const QString& upper) {
    return store::trimBlanks(lower) + QStringLiteral(" ～ ") + store::trimBlanks(upper);
}

QString preWalkRestText(const QString& recoveryTime, const QString& pair, const QString& baseline) {
    const QString recovery = store::trimBlanks(recoveryTime);
    if (recovery == QStringLiteral("*******") || recovery == QStringLiteral("---")) {
        return baseline;
    }
    const QString p = store::trimBlanks(pair);
    if (p.startsWith(QLatin1Char('('))) {
        // Four characters after the bracket are taken and not trimmed, so the pair must keep its
        // fixed columns: "(120 - 150)" gives "120 ".
        return p.mid(1, 4);
    }
    return QString();
}

QString intensityNoteText() {
    return QStringLiteral(
        "※ 各運動強度　：　＊ 激しい運動 （ 70 % 以上 ）　  ＊ ややきつい運動 （ 60 ～ 70 % ）    "
        "＊ 軽い運動 （ 40 ～ 60 % ）");
}

}  // namespace reports
