/*
 * Words the lap-length and walk-stop cells from strings passed in, trimming first so that a
 * caption of blanks alone counts as no stop.
 */
#include "reports/ShownTestText.h"

#include "reports/ReportFieldText.h"
#include "store/TimeText.h"

namespace reports {

QString lapLengthText(const QString& metres) {
    return QStringLiteral("/   ") + store::trimBlanks(metres) + QStringLiteral(" m");
}

QString walkStopAfterColon(const QString& caption, const QString& placeholder) {
    if (store::trimBlanks(caption).isEmpty()) {
        return placeholder;
    }
    return textAfterColon(caption, 20);
}

}  // namespace reports
